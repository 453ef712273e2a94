/*
 * Builds skinned meshes out of rounded limbs, ellipsoids and open bands. Each shape is described
 * as a list of rings along an axis, which AddRings turns into vertices, normals, bone weights and
 * triangles. All shapes append to one vertex list, while the triangle indices are kept apart by
 * layer. Build then copies everything into a mesh with one sub-mesh for each layer.
 */
#include "content/rider/SkinnedShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace content {

namespace {

using engine::Vector3;

constexpr int kAround = 16;   // vertices around a ring
constexpr int kCapRings = 5;  // rings of a rounded end
constexpr int kBodyRings = 6;
// The share of a part, from each end, that blends into the neighbouring bone.
constexpr float kBlendShare = 0.3f;

// Two unit vectors perpendicular to `axis` and to each other; `side` lies in the plane of axis and `hint`.
void Frame(const Vector3& axis, const Vector3& hint, Vector3& side, Vector3& other) {
    // A hint almost parallel to the axis would leave next to nothing after the projection below,
    // so the x axis replaces it.
    Vector3 h = std::abs(glm::dot(axis, hint)) > 0.95f ? Vector3(1.0f, 0.0f, 0.0f) : hint;
    other = glm::normalize(h - axis * glm::dot(axis, h));
    side = glm::cross(axis, other);
}

}  // namespace

// Shares a vertex between its own bone and the neighbours at either end, with weights that add up
// to 1. At t = 0 the split is half and half, at 0.15 it is 0.75 to 0.25, and from 0.3 on the bone
// is alone. Two limbs that name each other as neighbours thus get equal weights where they meet.
engine::BoneWeights SkinnedShapeBuilder::Blend(const Skin& skin, float t) {
    engine::BoneWeights w;
    float own = 1.0f, start = 0.0f, end = 0.0f;
    if (skin.startBlend >= 0 && t < kBlendShare) start = 0.5f * (1.0f - t / kBlendShare);
    if (skin.endBlend >= 0 && t > 1.0f - kBlendShare) end = 0.5f * (t - (1.0f - kBlendShare)) / kBlendShare;
    own -= start + end;
    w.bones[0] = static_cast<std::uint8_t>(skin.bone);
    // A missing neighbour is -1, which does not fit an unsigned byte. Bone 0 stands in, and its
    // weight is 0.
    w.bones[1] = static_cast<std::uint8_t>(std::max(skin.startBlend, 0));
    w.bones[2] = static_cast<std::uint8_t>(std::max(skin.endBlend, 0));
    w.weights = engine::Vector4(own, start, end, 0.0f);
    return w;
}

void SkinnedShapeBuilder::AddTriangle(Layer layer, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Clockwise seen from outside: the face's normal agrees with the vertices' normals.
    const Vector3 face = glm::cross(vertices_[b].position - vertices_[a].position,
                                    vertices_[c].position - vertices_[a].position);
    const Vector3 outward = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    // Callers may pass corners in either order, but the three vertices must already have their
    // normals.
    if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
    indices_[layer].insert(indices_[layer].end(), {a, b, c});
}

void SkinnedShapeBuilder::AddRings(Layer layer, const Vector3& a, const Vector3& axis, float length,
                                   const std::vector<Ring>& rings, const Skin& skin,
                                   const engine::Color& color, float flatten, const Vector3& across) {
    Vector3 side, deep;
    Frame(axis, across, side, deep);
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    for (const Ring& ring : rings) {
        // The rounded ends lie outside 0..1 and are clamped, so a cap keeps the weights of its
        // joint. A zero length, as AddBlob passes, gives the middle, where nothing blends.
        const float t = length > 0.0f ? engine::Mathf::Clamp01(ring.along / length) : 0.5f;
        const float radial = std::sqrt(std::max(0.0f, 1.0f - ring.normalAlong * ring.normalAlong));
        for (int k = 0; k < kAround; ++k) {
            const float angle = 2.0f * engine::Mathf::PI * static_cast<float>(k) / kAround;
            const Vector3 out = side * std::cos(angle) + deep * (std::sin(angle) * flatten);
            // Flattening squeezes the ring into an ellipse, whose normals tilt the other way,
            // hence the division where the position multiplies. `flatten` must not be zero.
            const Vector3 normalOut = side * std::cos(angle) + deep * (std::sin(angle) / flatten);
            Vertex v;
            v.position = a + axis * ring.along + out * ring.radius;
            v.normal = glm::normalize(glm::normalize(normalOut) * radial + axis * ring.normalAlong);
            v.color = color;
            v.weights = Blend(skin, t);
            vertices_.push_back(v);
        }
    }
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int k = 0; k < kAround; ++k) {
            const auto i0 = first + static_cast<std::uint32_t>(r * kAround + k);
            // The remainder closes the ring by joining vertex 15 back to vertex 0.
            const auto i1 = first + static_cast<std::uint32_t>(r * kAround + (k + 1) % kAround);
            const auto j0 = i0 + kAround, j1 = i1 + kAround;
            // Each quad is two triangles. At a tip the ring shrinks to a point, and the triangle
            // with two corners there is left out. The radius is compared with a small number
            // because a computed cosine may miss zero slightly.
            if (rings[r].radius > 1e-5f) AddTriangle(layer, i0, j0, i1);
            if (rings[r + 1].radius > 1e-5f) AddTriangle(layer, i1, j0, j1);
        }
    }
}

void SkinnedShapeBuilder::AddLimb(Layer layer, const Vector3& a, const Vector3& b, float ra, float rb,
                                  const Skin& skin, const engine::Color& color, float flatten,
                                  const Vector3& across) {
    const float length = glm::length(b - a);
    // Coinciding ends have no direction, so the limb then points up.
    const Vector3 axis = length > 1e-6f ? (b - a) / length : Vector3(0.0f, 1.0f, 0.0f);
    std::vector<Ring> rings;
    for (int k = 0; k <= kCapRings; ++k) {  // the rounded start, from its tip
        // The angle runs from -90 degrees to 0: the first ring is a point `ra` before `a`, the
        // last has the full radius at `a`. The limb therefore reaches past both of its end points.
        const float phi = -0.5f * engine::Mathf::PI * (1.0f - static_cast<float>(k) / kCapRings);
        rings.push_back({ra * std::sin(phi), ra * std::cos(phi), std::sin(phi)});
    }
    // A limb that narrows has normals leaning towards its thin end: from 0.062 to 0.052 over 0.28
    // the lean is about 0.036.
    const float slope = length > 0.0f ? (ra - rb) / length : 0.0f;
    // Starts at 1 and stops before kBodyRings because the two caps already supply the rings at the
    // ends.
    for (int k = 1; k < kBodyRings; ++k) {
        const float t = static_cast<float>(k) / kBodyRings;
        rings.push_back({length * t, ra + (rb - ra) * t, slope});
    }
    for (int k = 0; k <= kCapRings; ++k) {  // the rounded end, to its tip
        const float phi = 0.5f * engine::Mathf::PI * static_cast<float>(k) / kCapRings;
        rings.push_back({length + rb * std::sin(phi), rb * std::cos(phi), std::sin(phi)});
    }
    AddRings(layer, a, axis, length, rings, skin, color, flatten, across);
}

void SkinnedShapeBuilder::AddBlob(Layer layer, const Vector3& center, const Vector3& radii, int bone,
                                  const engine::Color& color) {
    // A unit sphere's rings along y, then scaled; normals scaled by the inverse radii.
    std::vector<Ring> rings;
    for (int k = 0; k <= 2 * kCapRings; ++k) {
        const float phi =
            -0.5f * engine::Mathf::PI + engine::Mathf::PI * static_cast<float>(k) / (2 * kCapRings);
        rings.push_back({std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    // Taken before AddRings appends, so that the scaling below touches this blob's vertices alone.
    const auto first = vertices_.size();
    AddRings(layer, Vector3(0.0f), Vector3(0.0f, 1.0f, 0.0f), 0.0f, rings, Skin{bone}, color, 1.0f,
             Vector3(0.0f, 0.0f, 1.0f));
    for (std::size_t i = first; i < vertices_.size(); ++i) {
        vertices_[i].position = center + vertices_[i].position * radii;
        // Dividing by the radii keeps normals perpendicular to the stretched surface. No radius
        // may be zero.
        vertices_[i].normal = glm::normalize(vertices_[i].normal / radii);
    }
}

void SkinnedShapeBuilder::AddBand(Layer layer, const Vector3& a, const Vector3& b, float t0, float t1,
                                  float radius, int bone, const engine::Color& color, float flatten,
                                  const Vector3& across) {
    // `a` and `b` must be different points, since the axis is divided by their distance.
    const float length = glm::length(b - a);
    const Vector3 axis = (b - a) / length;
    // Two rings make a plain tube, open at both ends. `t0` and `t1` are shares of the way from `a`
    // to `b`, and `radius` has to exceed the limb's for the band to show.
    const std::vector<Ring> rings = {{length * t0, radius, 0.0f}, {length * t1, radius, 0.0f}};
    AddRings(layer, a, axis, length, rings, Skin{bone}, color, flatten, across);
}

std::shared_ptr<engine::Mesh> SkinnedShapeBuilder::Build(const char* name) const {
    auto mesh = std::make_shared<engine::Mesh>(name);
    for (const Vertex& v : vertices_) {
        mesh->positions.push_back(v.position);
        mesh->normals.push_back(v.normal);
        mesh->colors.push_back(v.color);
        mesh->boneWeights.push_back(v.weights);
    }
    // Both layers index the same vertex list, so the glow indices can follow the body's without an
    // offset.
    mesh->indices = indices_[Body];
    mesh->indices.insert(mesh->indices.end(), indices_[Glow].begin(), indices_[Glow].end());
    const auto bodyCount = static_cast<std::uint32_t>(indices_[Body].size());
    // Each pair is a start and a count in the joined index list. Body comes first, matching the
    // suit and trim order of the materials in BuildRiderBody.
    mesh->SetSubMeshes({{0, bodyCount}, {bodyCount, static_cast<std::uint32_t>(indices_[Glow].size())}});
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace content
