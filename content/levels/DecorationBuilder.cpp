/*
 * Adds a pipe or a ring against the tube's wall, sized from the tube's radius at the decoration's
 * depth. Neither gets a collider, so they are scenery only.
 */
#include "content/levels/LevelLooks.h"
#include "content/levels/LevelObjects.h"
#include "content/levels/LevelPlacement.h"
#include "engine/math/Euler.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject& BuildDecoration(LevelBuild& build, const DecorationData& decoration) {
    const float radius = build.level.RadiusAt(decoration.depth);
    engine::GameObject& object = build.scene.CreateGameObject(
        decoration.kind == DecorationKind::Pipe ? "Pipe" : "DecorationRing", &build.root);
    std::shared_ptr<engine::Mesh> mesh;
    // A pipe's depth is its start, hence the half length added; a ring's is its centre. The
    // right-hand rotation acts first, laying the cylinder down before it is rolled. In a tube of
    // radius 5, a pipe of radius 0.3 sits at 4.65, leaving 0.05 to the wall.
    if (decoration.kind == DecorationKind::Pipe) {
        // A cylinder stands on y: turned to lie along the tube, on the wall.
        object.transform().SetLocalPositionAndRotation(
            TubePoint(decoration.depth + decoration.length * 0.5f, decoration.angle,
                      radius - decoration.radius - 0.05f),
            TubeRoll(decoration.angle) * engine::EulerToQuaternion({90.0f, 0.0f, 0.0f}));
        mesh = engine::MeshBuilder::Cylinder(decoration.radius, decoration.length, 12);
    } else {
        object.transform().SetLocalPosition(AxisPoint(decoration.depth));
        // Taking the ring's thickness off the main radius makes its outer edge just touch the
        // wall.
        mesh = engine::MeshBuilder::Torus(radius - decoration.radius, decoration.radius, 48, 8);
    }
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), build.looks.Painted(decoration.color));
    return object;
}

}  // namespace content
