#pragma once
// Builds one smooth skinned mesh out of rounded parts: tapered capsules along bones, ellipsoids and bands,
// each part skinned to its bone and blended with its neighbours near the joints so that a bend stays smooth.
// Parts go into one of two layers (sub-meshes): the body and the glowing trim.

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace content {

class SkinnedShapeBuilder {
  public:
    enum Layer { Body = 0, Glow = 1 };

    // Who moves a part: its own bone, and the bones it blends into at its start and end (-1: none).
    struct Skin {
        int bone = 0;
        int startBlend = -1;
        int endBlend = -1;
    };

    // A capsule from a to b whose radius goes from ra to rb; `flatten` squeezes it across the `across`
    // direction (a chest deeper than wide, a foot flatter than wide).
    void AddLimb(Layer layer, const engine::Vector3& a, const engine::Vector3& b, float ra, float rb,
                 const Skin& skin, const engine::Color& color, float flatten = 1.0f,
                 const engine::Vector3& across = engine::Vector3(0.0f, 0.0f, 1.0f));
    // An ellipsoid with its radii along x, y and z.
    void AddBlob(Layer layer, const engine::Vector3& center, const engine::Vector3& radii, int bone,
                 const engine::Color& color);
    // An open ring around the segment a→b from fraction t0 to t1 of its length.
    void AddBand(Layer layer, const engine::Vector3& a, const engine::Vector3& b, float t0, float t1,
                 float radius, int bone, const engine::Color& color, float flatten = 1.0f,
                 const engine::Vector3& across = engine::Vector3(0.0f, 0.0f, 1.0f));

    // The mesh: sub-mesh 0 the body, 1 the glow; bounds recalculated.
    std::shared_ptr<engine::Mesh> Build(const char* name) const;

  private:
    struct Vertex {
        engine::Vector3 position, normal;
        engine::Color color;
        engine::BoneWeights weights;
    };
    // Rings of vertices around an axis; each ring is (distance along the axis, radius, axial normal part).
    struct Ring {
        float along, radius, normalAlong;
    };
    void AddRings(Layer layer, const engine::Vector3& a, const engine::Vector3& axis, float length,
                  const std::vector<Ring>& rings, const Skin& skin, const engine::Color& color, float flatten,
                  const engine::Vector3& across);
    void AddTriangle(Layer layer, std::uint32_t a, std::uint32_t b, std::uint32_t c);
    static engine::BoneWeights Blend(const Skin& skin, float t);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_[2];
};

}  // namespace content
