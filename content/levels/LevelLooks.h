#pragma once
// The meshes and materials one level copy draws with, made once per copy so that its objects of one kind
// share them (and are drawn as one batch). Renderers that change their look at run time (a dissolving wall,
// a lamp of the chase, a tube's drawn colour) ask for their own material instance, as the renderer allows.

#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

class LevelLooks {
  public:
    LevelLooks();

    std::shared_ptr<engine::Material> obstacle;
    std::shared_ptr<engine::Material> obstacleGlow;
    std::shared_ptr<engine::Material> wall;
    std::shared_ptr<engine::Material> coin;
    std::shared_ptr<engine::Material> finishGate;
    std::shared_ptr<engine::Material> reactionRing;
    std::shared_ptr<engine::Material> lamp;

    std::shared_ptr<engine::Mesh> coinBody;
    std::shared_ptr<engine::Mesh> lampBody;

    // A tube segment of that length and radius: sub-mesh 0 the wall, 1 the trim (rings around the wall every
    // 12 units or so and four stripes along it), with coarser rings far off. Shared between segments of the
    // same size.
    std::shared_ptr<engine::Mesh> TubeSegment(float length, float radius);
    // A wall's glass panel of that size (rounded edges, bevelled far off), shared between walls of one size
    // so that neighbours in the transparent order are drawn as one batch.
    std::shared_ptr<engine::Mesh> GlassPanel(const engine::Vector3& size);
    // The mesh of an obstacle part of that size (ObstaclePartMesh), shared between parts of the same size so
    // that they are drawn as one batch.
    std::shared_ptr<engine::Mesh> ObstaclePart(const engine::Vector3& size);
    // A lit material of one colour for decorations, shared per colour.
    std::shared_ptr<engine::Material> Painted(const engine::Color& color);

    // The parts moved by their matrices into one mesh of one sub-mesh.
    static std::shared_ptr<engine::Mesh> Combine(
        const std::vector<std::pair<std::shared_ptr<engine::Mesh>, engine::Matrix4>>& parts);
    static engine::Matrix4 Pose(const engine::Vector3& position, const engine::Quaternion& rotation);

  private:
    std::map<std::pair<float, float>, std::shared_ptr<engine::Mesh>> tubeSegments_;
    std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Mesh>> obstacleParts_;
    std::map<std::tuple<float, float, float>, std::shared_ptr<engine::Mesh>> glassPanels_;
    std::vector<std::pair<engine::Color, std::shared_ptr<engine::Material>>> painted_;
};

}  // namespace content
