/*
 * Builds primitive meshes by sampling parametric surfaces on grids. A shape passes AddGrid a
 * function from (u, v) to position and normal; AddGrid stores the vertices and sends the triangles
 * through AddTriangle, which picks the winding from the normals. So a shape has to get its normals
 * right, but need not care in which direction its u and v run. Extruded polygons use the same path
 * for their walls, while their caps come from ear clipping. Each builder ends in Finish, which
 * sets the bounds and marks the mesh changed.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// One sample of a surface. The normal may have any length, as AddVertex normalizes it, but its
// direction decides which side of the triangles is the front.
struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};
using Surface = std::function<SurfacePoint(float u, float v)>;

// Adds a triangle wound so that its front faces the way its vertex normals point. Degenerate triangles
// (the apex of a cone, the poles of a sphere) are left out.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // The cross product's length is twice the triangle's area, and the test below compares its
    // square. A right triangle with both legs 0.0003 gives 9e-8, squared 8.1e-15, and is dropped,
    // so very small shapes lose triangles.
    const Vector3 face =
        glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::dot(face, face) < 1e-14f) return;
    // The sum of the three normals stands for the side the triangle should face. Swapping b and c
    // reverses the winding when the cross product points the other way.
    const Vector3 normal = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
    if (glm::dot(face, normal) >= 0.0f) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    } else {
        mesh.indices.insert(mesh.indices.end(), {a, c, b});
    }
}

std::uint32_t AddVertex(Mesh& mesh, const SurfacePoint& p, const Vector2& uv) {
    mesh.positions.push_back(p.position);
    // A zero normal is stored as it is, because normalizing it would divide by zero.
    mesh.normals.push_back(glm::length(p.normal) > 0.0f ? glm::normalize(p.normal) : p.normal);
    mesh.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

// A (cols × rows)-quad patch of a parametric surface over u, v in [0, 1].
void AddGrid(Mesh& mesh, int cols, int rows, const Surface& surface) {
    // Indices count from the vertices already present, so several patches can share one mesh. Both
    // cols and rows must be at least 1, as they are divisors below; the builders clamp their
    // segment counts for this.
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (int r = 0; r <= rows; ++r) {
        // Runs to cols inclusive, so a closed shape gets a second column of vertices at its seam.
        // They share positions with the first column but have u = 1 instead of 0, which lets a
        // texture wrap without running backwards.
        for (int c = 0; c <= cols; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(cols);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            AddVertex(mesh, surface(u, v), {u, v});
        }
    }
    const auto stride = static_cast<std::uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Two triangles per quad, split along the diagonal from a. With cols 2 and rows 1
            // there are 6 vertices and the stride is 3, so the first quad gives (0, 1, 4) and (0,
            // 4, 3).
            const std::uint32_t a =
                base + static_cast<std::uint32_t>(r) * stride + static_cast<std::uint32_t>(c);
            AddTriangle(mesh, a, a + 1, a + stride + 1);
            AddTriangle(mesh, a, a + stride + 1, a + stride);
        }
    }
}

// A flat rectangle spanned by two edge vectors from `corner`, facing `normal`.
void AddPlane(Mesh& mesh, const Vector3& corner, const Vector3& edgeU, const Vector3& edgeV,
              const Vector3& normal) {
    // One quad with four vertices of its own. Nothing is shared with neighbouring planes, which
    // keeps the edges between them hard.
    AddGrid(mesh, 1, 1, [&](float u, float v) {
        return SurfacePoint{corner + edgeU * u + edgeV * v, normal};
    });
}

// A flat annulus sector around the z axis at depth z.
void AddAnnulus(Mesh& mesh, float inner, float outer, float z, float arc, int segments,
                const Vector3& normal) {
    // u sweeps the angle from 0 to arc, in radians, and v goes from the inner radius to the outer
    // one.
    AddGrid(mesh, segments, 1, [&](float u, float v) {
        const float a = u * arc;
        const float r = Mathf::LerpUnclamped(inner, outer, v);
        return SurfacePoint{{r * std::cos(a), r * std::sin(a), z}, normal};
    });
}

// A disc around the y axis at height y.
void AddDisc(Mesh& mesh, float radius, float y, int segments, float normalY) {
    // The row at v = 0 collapses into the centre, so one triangle of each quad has no area and is
    // dropped. What remains is a fan of `segments` triangles.
    AddGrid(mesh, segments, 1, [&](float u, float v) {
        const float a = u * 2.0f * Mathf::PI;
        return SurfacePoint{{radius * v * std::cos(a), y, radius * v * std::sin(a)}, {0.0f, normalY, 0.0f}};
    });
}

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
}

// Coordinates along one axis of a rounded box face: dense in the rounded bands, one step across the flat.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
    // Half 1, radius 0.25 and 2 segments give -1, -0.875, -0.75, 0.75, 0.875, 1. With radius 0 the
    // end values repeat, and the zero-width quads they make are dropped by AddTriangle.
    std::vector<float> coords;
    const float inner = half - radius;
    for (int i = 0; i <= segments; ++i) coords.push_back(-half + radius * static_cast<float>(i) / segments);
    // When the radius takes up the whole half there is no flat part, and the first loop already
    // ended at 0; adding inner would repeat it.
    if (inner > 0.0f) coords.push_back(inner);
    for (int i = 1; i <= segments; ++i) coords.push_back(inner + radius * static_cast<float>(i) / segments);
    return coords;
}

// Tests whether corner i of the remaining ring can be cut off: it must be convex and no other ring
// point may lie in its triangle. Multiplying by orientation makes a clockwise outline pass the
// same tests as a counter-clockwise one.
bool IsEar(const std::vector<Vector2>& poly, const std::vector<int>& ring, std::size_t i, float orientation) {
    const std::size_t n = ring.size();
    const Vector2 a = poly[static_cast<std::size_t>(ring[(i + n - 1) % n])];
    const Vector2 b = poly[static_cast<std::size_t>(ring[i])];
    const Vector2 c = poly[static_cast<std::size_t>(ring[(i + 1) % n])];
    const auto cross = [](Vector2 p, Vector2 q, Vector2 r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    // A straight corner gives 0 and is refused as well.
    if (cross(a, b, c) * orientation <= 0.0f) return false;  // reflex corner
    for (std::size_t k = 0; k < n; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        const Vector2 p = poly[static_cast<std::size_t>(ring[k])];
        // A point on the triangle's border counts as inside and blocks the cut.
        if (cross(a, b, p) * orientation >= 0.0f && cross(b, c, p) * orientation >= 0.0f &&
            cross(c, a, p) * orientation >= 0.0f)
            return false;
    }
    return true;
}

// Twice the signed area of a polygon: positive when it winds counter-clockwise.
float SignedArea(const std::vector<Vector2>& poly) {
    // The unit square (0,0), (1,0), (1,1), (0,1) sums to 2; in reverse order it gives -2.
    float area = 0.0f;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector2& p = poly[i];
        const Vector2& q = poly[(i + 1) % poly.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area;
}

// Ear clipping of a simple polygon; returns index triples into `poly`.
std::vector<int> Triangulate(const std::vector<Vector2>& poly) {
    // Each pass cuts one corner, so n points give n - 2 triangles. The unit square first loses
    // corner 0 as (3, 0, 1), which leaves (1, 2, 3). Triples keep the outline's winding, and
    // AddTriangle turns them to face the cap's side.
    const float orientation = SignedArea(poly) >= 0.0f ? 1.0f : -1.0f;
    std::vector<int> ring(poly.size());
    for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<int>(i);
    std::vector<int> triangles;
    while (ring.size() > 3) {
        // ring.size() means no ear found yet; it also ends the search at the first ear.
        std::size_t ear = ring.size();
        for (std::size_t i = 0; i < ring.size() && ear == ring.size(); ++i) {
            if (IsEar(poly, ring, i, orientation)) ear = i;
        }
        if (ear == ring.size()) ear = 0;  // not simple: cut anyway rather than loop forever
        const std::size_t n = ring.size();
        triangles.insert(triangles.end(), {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (ring.size() == 3) triangles.insert(triangles.end(), ring.begin(), ring.end());
    return triangles;
}

}  // namespace

// Six separate planes make 24 vertices and 12 triangles. On the four upright faces the first edge
// runs left to right as seen from outside, so textures there are not mirrored.
std::shared_ptr<Mesh> MeshBuilder::Box(const Vector3& size) {
    auto mesh = std::make_shared<Mesh>("Box");
    const Vector3 h = size * 0.5f;
    AddPlane(*mesh, {-h.x, -h.y, -h.z}, {size.x, 0, 0}, {0, size.y, 0}, {0, 0, -1});
    AddPlane(*mesh, {h.x, -h.y, h.z}, {-size.x, 0, 0}, {0, size.y, 0}, {0, 0, 1});
    AddPlane(*mesh, {-h.x, -h.y, h.z}, {0, 0, -size.z}, {0, size.y, 0}, {-1, 0, 0});
    AddPlane(*mesh, {h.x, -h.y, -h.z}, {0, 0, size.z}, {0, size.y, 0}, {1, 0, 0});
    AddPlane(*mesh, {-h.x, h.y, -h.z}, {size.x, 0, 0}, {0, 0, size.z}, {0, 1, 0});
    AddPlane(*mesh, {-h.x, -h.y, h.z}, {size.x, 0, 0}, {0, 0, -size.z}, {0, -1, 0});
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::RoundedBox(const Vector3& size, float radius, int segments) {
    auto mesh = std::make_shared<Mesh>("RoundedBox");
    const Vector3 h = size * 0.5f;
    // A radius above the smallest half extent would turn the inner box inside out.
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    segments = std::max(segments, 1);
    const Vector3 inner = h - Vector3(radius);
    // Each face: a grid over the face of the full box, pushed onto the rounded surface.
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes that span the face, taken in cyclic order: axis 1 gives 2 and 0.
        const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        const std::vector<float> us = RoundedAxis(h[ua], radius, segments);
        const std::vector<float> vs = RoundedAxis(h[va], radius, segments);
        for (float side : {-1.0f, 1.0f}) {
            const int cols = static_cast<int>(us.size()) - 1, rows = static_cast<int>(vs.size()) - 1;
            AddGrid(*mesh, cols, rows, [&](float u, float v) {
                Vector3 q;
                q[axis] = side * h[axis];
                // Turns u back into its column number to look up the uneven coordinate. Rounding
                // is needed since c / cols * cols may land just below c. The uvs still advance
                // evenly per grid step, whatever the step's width.
                q[ua] = us[static_cast<std::size_t>(std::lround(u * static_cast<float>(cols)))];
                q[va] = vs[static_cast<std::size_t>(std::lround(v * static_cast<float>(rows)))];
                // core is the nearest point of the inner box, and the surface lies one radius away
                // from it. For a 2-unit cube with radius 0.25, q = (1, 0.875, 0.75) has core
                // (0.75, 0.75, 0.75) and lands near (0.974, 0.862, 0.75). Faces that meet at an
                // edge compute the same points and normals there, so the shading runs on smoothly.
                const Vector3 core = glm::clamp(q, -inner, inner);
                Vector3 n = q - core;
                // With radius 0 the point is its own core and gives no direction, so the face's
                // axis is used and the result is a plain box.
                if (glm::length(n) < 1e-6f) n[axis] = side;
                n = glm::normalize(n);
                return SurfacePoint{core + n * radius, n};
            });
        }
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int longitudeSegments, int latitudeSegments) {
    auto mesh = std::make_shared<Mesh>("Sphere");
    AddGrid(*mesh, std::max(longitudeSegments, 3), std::max(latitudeSegments, 2), [&](float u, float v) {
        // theta runs from the bottom pole at v = 0 to the top pole at v = 1, while phi goes once
        // around the y axis.
        const float phi = u * 2.0f * Mathf::PI, theta = v * Mathf::PI;
        const Vector3 n{std::sin(theta) * std::cos(phi), -std::cos(theta), std::sin(theta) * std::sin(phi)};
        return SurfacePoint{n * radius, n};
    });
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>("Capsule");
    segments = std::max(segments, 4);
    // The height includes the caps: radius 0.5 and height 2 give half 0.5, so the tip is at y = 1.
    // A height of at most twice the radius gives a sphere, and the straight wall below is skipped.
    const float half = std::max(height * 0.5f - radius, 0.0f);
    // Two hemispheres, pushed apart by the straight part between them.
    for (const float part : {0.0f, 1.0f}) {
        AddGrid(*mesh, segments, segments / 2, [&](float u, float v) {
            // part 0 covers theta from 0 to a quarter turn below the equator, part 1 the next
            // quarter above it. Each hemisphere has segments / 2 rows, at least 2 after the clamp.
            const float phi = u * 2.0f * Mathf::PI, theta = (v + part) * 0.5f * Mathf::PI;
            const Vector3 n{std::sin(theta) * std::cos(phi), -std::cos(theta),
                            std::sin(theta) * std::sin(phi)};
            return SurfacePoint{n * radius + Vector3{0.0f, part > 0.0f ? half : -half, 0.0f}, n};
        });
    }
    if (half > 0.0f) {
        AddGrid(*mesh, segments, 1, [&](float u, float v) {
            const float phi = u * 2.0f * Mathf::PI;
            const Vector3 n{std::cos(phi), 0.0f, std::sin(phi)};
            return SurfacePoint{n * radius + Vector3{0.0f, Mathf::LerpUnclamped(-half, half, v), 0.0f}, n};
        });
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>("Cylinder");
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    // The wall and the discs have separate vertices at the rim, so the wall's sideways normals do
    // not blend with the caps' upright ones.
    AddGrid(*mesh, segments, 1, [&](float u, float v) {
        const float phi = u * 2.0f * Mathf::PI;
        const Vector3 n{std::cos(phi), 0.0f, std::sin(phi)};
        return SurfacePoint{n * radius + Vector3{0.0f, Mathf::LerpUnclamped(-half, half, v), 0.0f}, n};
    });
    AddDisc(*mesh, radius, half, segments, 1.0f);
    AddDisc(*mesh, radius, -half, segments, -1.0f);
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Cone(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>("Cone");
    segments = std::max(segments, 3);
    const float half = height * 0.5f;
    // The normal's upward share: radial + slope * up is perpendicular to the side line, which goes
    // in by radius while rising by height. Radius 1 and height 2 give slope 0.5 and a normal of
    // about 0.894 outward, 0.447 up. The height must not be 0.
    const float slope = radius / height;
    AddGrid(*mesh, segments, 1, [&](float u, float v) {
        const float phi = u * 2.0f * Mathf::PI;
        const Vector3 radial{std::cos(phi), 0.0f, std::sin(phi)};
        const Vector3 n = glm::normalize(radial + Vector3{0.0f, slope, 0.0f});
        return SurfacePoint{
            radial * radius * (1.0f - v) + Vector3{0.0f, Mathf::LerpUnclamped(-half, half, v), 0.0f}, n};
    });
    AddDisc(*mesh, radius, -half, segments, -1.0f);
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Torus(float majorRadius, float minorRadius, int majorSegments,
                                         int minorSegments) {
    auto mesh = std::make_shared<Mesh>("Torus");
    AddGrid(*mesh, std::max(majorSegments, 3), std::max(minorSegments, 3), [&](float u, float v) {
        // a goes around the ring in the xy plane, b around its cross-section. With radii 1 and
        // 0.25, b = 0 lies 1.25 from the z axis and half a turn later 0.75.
        const float a = u * 2.0f * Mathf::PI, b = v * 2.0f * Mathf::PI;
        const Vector3 radial{std::cos(a), std::sin(a), 0.0f};
        const Vector3 n = radial * std::cos(b) + Vector3{0.0f, 0.0f, std::sin(b)};
        return SurfacePoint{radial * majorRadius + n * minorRadius, n};
    });
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Tube(float innerRadius, float outerRadius, float length, float arcDegrees,
                                        int segments, int rings) {
    auto mesh = std::make_shared<Mesh>("Tube");
    // From here on arc is in radians, while arcDegrees stays in degrees for the test further down.
    const float arc = std::clamp(arcDegrees, 1.0f, 360.0f) * Mathf::Deg2Rad;
    segments = std::max(segments, 1);
    const float half = length * 0.5f;
    // The inner wall faces the z axis and the outer one faces away. Only the inner wall is divided
    // into `rings` rows along its length; the outer wall has a single row.
    for (const auto& [radius, facing, rows] :
         {std::tuple{innerRadius, -1.0f, std::max(rings, 1)}, std::tuple{outerRadius, 1.0f, 1}}) {
        // radius and facing are captured as named copies because lambdas could not capture
        // structured bindings before C++20.
        AddGrid(*mesh, segments, rows, [&, radius = radius, facing = facing](float u, float v) {
            const float a = u * arc;
            const Vector3 radial{std::cos(a), std::sin(a), 0.0f};
            return SurfacePoint{radial * radius + Vector3{0.0f, 0.0f, Mathf::LerpUnclamped(-half, half, v)},
                                radial * facing};
        });
    }
    AddAnnulus(*mesh, innerRadius, outerRadius, -half, arc, segments, {0, 0, -1});
    AddAnnulus(*mesh, innerRadius, outerRadius, half, arc, segments, {0, 0, 1});
    if (arcDegrees < 360.0f) {
        // A partial arc leaves two open ends, closed here by flat planes. The tangent points
        // towards growing angles, so the start faces against it and the end along it: at angle 0
        // the normal is (0, -1, 0), away from the solid.
        for (const auto& [angle, facing] : {std::pair{0.0f, -1.0f}, std::pair{arc, 1.0f}}) {
            const Vector3 radial{std::cos(angle), std::sin(angle), 0.0f};
            const Vector3 tangent{-std::sin(angle), std::cos(angle), 0.0f};
            AddPlane(*mesh, radial * innerRadius + Vector3{0, 0, -half}, radial * (outerRadius - innerRadius),
                     {0, 0, length}, tangent * facing);
        }
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    auto mesh = std::make_shared<Mesh>("Quad");
    // Centred on the origin and facing -z, with u along +x and v along +y.
    AddPlane(*mesh, {-width * 0.5f, -height * 0.5f, 0.0f}, {width, 0, 0}, {0, height, 0}, {0, 0, -1});
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshBuilder::ExtrudedPolygon(const std::vector<Vector2>& outline, float depth) {
    auto mesh = std::make_shared<Mesh>("ExtrudedPolygon");
    // Fewer than three points enclose no area; the result is a mesh without vertices, not null.
    if (outline.size() < 3) return Finish(mesh);
    const float half = depth * 0.5f;
    // Counter-clockwise outlines have outward = right side.
    const float outward = SignedArea(outline) >= 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 p = outline[i];
        const Vector2 q = outline[(i + 1) % outline.size()];
        const Vector2 d = q - p;
        // For a counter-clockwise edge along +x this gives (0, -1, 0), the right-hand side.
        // Neighbouring points must differ, the last and first included, or there is no direction
        // to normalize; so the outline must not repeat its first point at the end.
        const Vector3 n = glm::normalize(Vector3{d.y, -d.x, 0.0f} * outward);
        AddPlane(*mesh, {p.x, p.y, -half}, {d.x, d.y, 0.0f}, {0.0f, 0.0f, depth}, n);
    }
    // Computed once for both caps, whose vertices are added in outline order so that the same
    // triples fit either base.
    const std::vector<int> triangles = Triangulate(outline);
    for (const float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        // The caps use the outline coordinates themselves as uvs, so a texture there scales with
        // the shape's size and is not fitted to 0 to 1.
        for (const Vector2& p : outline)
            AddVertex(*mesh, SurfacePoint{{p.x, p.y, side * half}, {0.0f, 0.0f, side}}, p);
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            AddTriangle(*mesh, base + static_cast<std::uint32_t>(triangles[t]),
                        base + static_cast<std::uint32_t>(triangles[t + 1]),
                        base + static_cast<std::uint32_t>(triangles[t + 2]));
        }
    }
    return Finish(mesh);
}

}  // namespace engine
