#pragma once
// Procedural meshes, centred on the origin. Round solids of revolution (cylinder, cone, capsule) stand on the
// y axis; rings (torus, tube segment) and the extruded polygon run along the z axis, the direction of travel;
// the quad lies in the xy plane and faces -z (towards a camera behind it). Every mesh has normals, uvs and
// bounds, and front faces wound as Mesh documents.

#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
  public:
    static std::shared_ptr<Mesh> Box(const Vector3& size);
    // A box whose edges are rounded with `radius` (clamped to half the smallest side), `segments` per edge.
    static std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius, int segments = 4);
    static std::shared_ptr<Mesh> Sphere(float radius, int longitudeSegments = 24, int latitudeSegments = 16);
    // Total height along y, hemispherical ends of `radius`.
    static std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 16);
    static std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24);
    static std::shared_ptr<Mesh> Cone(float radius, float height, int segments = 24);
    // A ring around the z axis.
    static std::shared_ptr<Mesh> Torus(float majorRadius, float minorRadius, int majorSegments = 32,
                                       int minorSegments = 12);
    // A thick ring segment around the z axis from angle 0 (+x) over `arcDegrees` (towards +y), `length` long
    // along z. Its inner face is what a camera inside the tube sees, in `rings` rows along its length (more
    // than one where the light is worked out at the vertices).
    static std::shared_ptr<Mesh> Tube(float innerRadius, float outerRadius, float length,
                                      float arcDegrees = 360.0f, int segments = 32, int rings = 1);
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // A simple polygon outline in the xy plane (either winding, convex or not) extruded `depth` along z.
    static std::shared_ptr<Mesh> ExtrudedPolygon(const std::vector<Vector2>& outline, float depth);
};

}  // namespace engine
