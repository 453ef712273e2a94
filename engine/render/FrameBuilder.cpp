#include "engine/render/FrameBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/Lanes.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

// The six planes of a view frustum from its view-projection matrix, pointing inwards.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    // glm indexes column first, so these are the rows. A point is inside when -w <= x <= w, and
    // likewise for y and z; the left side, for example, becomes dot(r3 + r0, p) >= 0.
    const Vector4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vector4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vector4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vector4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<Vector4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // A unit normal turns the plane's dot product into a distance that can be compared with a
    // radius.
    for (Vector4& p : planes) p /= glm::length(Vector3(p));
    return planes;
}

// The frustum's planes four at a time, one lane each (the last two lanes hold planes nothing is behind), so
// that a sphere is tested against four in one go, with the same numbers as one plane at a time.
struct FrustumLanes {
    std::array<Lanes, 2> x{}, y{}, z{}, w{};

    explicit FrustumLanes(const std::array<Vector4, 6>& planes) {
        const float never = std::numeric_limits<float>::infinity();
        for (std::size_t group = 0; group < 2; ++group) {
            for (std::size_t lane = 0; lane < 4; ++lane) {
                const std::size_t i = group * 4 + lane;
                const Vector4 p = i < planes.size() ? planes[i] : Vector4(0.0f, 0.0f, 0.0f, never);
                x[group][lane] = p.x;
                y[group][lane] = p.y;
                z[group][lane] = p.z;
                w[group][lane] = p.w;
            }
        }
    }

    // Whether the sphere lies wholly behind one of the planes.
    bool Outside(const Vector3& c, float radius) const {
        const Lanes below = Lanes{0.0f, 0.0f, 0.0f, 0.0f} - radius;
        for (std::size_t g = 0; g < 2; ++g) {
            if (AnyBelow(x[g] * c.x + y[g] * c.y + z[g] * c.z + w[g], below)) return true;
        }
        return false;
    }
};

// The model matrix applied to a point, in the order glm's product takes its terms.
Vector3 TransformPoint(const Matrix4& m, const Vector3& p) {
    const Lanes sum = (LanesOf(m[0]) * p.x + LanesOf(m[1]) * p.y) + (LanesOf(m[2]) * p.z + LanesOf(m[3]));
    return Vector3(Vector4Of(sum));
}

// The lit shader mixes the fog in fully past the fog's end; the dissolve's glowing edge comes after the fog.
bool FogFlattens(const Material& material) {
    return !material.transparent() && material.shader() == ShaderKind::Standard &&
           material.GetFloat("_DissolveAmount") <= 0.0f;
}

// The part of a look the batch key leaves out, ordered blend mode first.
std::uint8_t StateOf(const Material& m) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(m.blendMode) * 4u + (m.cullBackFaces ? 2u : 0u) +
                                     (m.lightPerVertex ? 1u : 0u));
}

// The longest axis's length: one square root of the largest square, the same number as the largest root.
float MaxScale(const Matrix4& model) {
    const auto square = [&model](int axis) {
        const Vector3 v(model[axis]);
        return glm::dot(v, v);
    };
    return std::sqrt(std::max({square(0), square(1), square(2)}));
}

}  // namespace

FrameBuilder::Entry::Entry(const DrawItem& drawn, const Mesh* mesh_, std::uint32_t index, float depth_,
                           bool encloses_)
    : look(drawn.material->batchKey()),
      meshId(mesh_->id()),
      mesh(mesh_),
      bones(drawn.bones),
      item(index),
      subMesh(drawn.subMesh),
      sortingOrder(drawn.sortingOrder),
      depth(depth_),
      state(StateOf(*drawn.material)),
      encloses(encloses_),
      kind(0) {}

std::uint32_t FrameBuilder::KindOf(const Entry& entry) {
    const auto same = [&entry](const Kind& k) {
        return k.look == entry.look && k.meshId == entry.meshId && k.subMesh == entry.subMesh &&
               k.state == entry.state;
    };
    // Neighbouring items are mostly of one kind (a renderer's parts, a row of lamps): the last kind first.
    if (lastKind_ < kinds_.size() && same(kinds_[lastKind_])) return lastKind_;
    const auto at = std::find_if(kinds_.begin(), kinds_.end(), same);
    lastKind_ = static_cast<std::uint32_t>(at - kinds_.begin());
    if (at == kinds_.end()) kinds_.push_back({entry.look, entry.meshId, entry.subMesh, entry.state, 0, 0});
    return lastKind_;
}

// Opaque: grouped by look, mesh and part (in that order of keys), nearest first inside a group, ties in the
// items' order.
void FrameBuilder::OrderOpaque() {
    kinds_.clear();
    for (Entry& e : opaque_) {
        e.kind = KindOf(e);
        ++kinds_[e.kind].count;
    }
    kindOrder_.resize(kinds_.size());
    for (std::uint32_t k = 0; k < kindOrder_.size(); ++k) kindOrder_[k] = k;
    std::sort(kindOrder_.begin(), kindOrder_.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Kind& x = kinds_[a];
        const Kind& y = kinds_[b];
        if (x.look != y.look) return x.look < y.look;
        if (x.state != y.state) return x.state < y.state;
        if (x.meshId != y.meshId) return x.meshId < y.meshId;
        return x.subMesh < y.subMesh;
    });
    std::uint32_t place = 0;
    for (std::uint32_t k : kindOrder_) {
        kinds_[k].place = place;
        place += kinds_[k].count;
    }
    ordered_.resize(opaque_.size());
    for (const Entry& e : opaque_) ordered_[kinds_[e.kind].place++] = e;
    opaque_.swap(ordered_);
    const auto nearer = [](const Entry& x, const Entry& y) {
        return x.depth != y.depth ? x.depth < y.depth : x.item < y.item;
    };
    // Items come in about the order they lie in, so a run is often in depth order already.
    for (auto begin = opaque_.begin(); begin != opaque_.end();) {
        const auto end = begin + kinds_[begin->kind].count;
        if (!std::is_sorted(begin, end, nearer)) std::sort(begin, end, nearer);
        begin = end;
    }
}

void FrameBuilder::Build(const CameraView& view, const std::vector<DrawItem>& items, FramePlan& plan) {
    plan.Clear();
    opaque_.clear();
    transparent_.clear();
    groups_.clear();
    const FrustumLanes frustum(FrustumPlanes(view.viewProjection));
    // Whether the fog paints a material flat past its end, asked once for a run of items sharing it or
    // alternating with one other (a bar's body and glow).
    std::array<const Material*, 2> fogAsked{};
    std::array<bool, 2> fogFlattens{};
    const auto fogHides = [&](const Material& material, float distance) {
        if (distance <= fullFogDistance) return false;
        if (&material == fogAsked[0]) return fogFlattens[0];
        if (&material == fogAsked[1]) return fogFlattens[1];
        fogAsked = {&material, fogAsked[0]};
        fogFlattens = {FogFlattens(material), fogFlattens[0]};
        return fogFlattens[0];
    };
    // Where the last item looked at lies, and whether it is outside the frustum.
    Vector3 center{0.0f};
    float radius = 0.0f;
    float distance = 0.0f;
    bool outsideFrustum = false;
    bool placed = false;  // those hold the previous item's
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (item.layer < 0 || item.layer > 31 || !(view.cullingMask & (1u << item.layer))) {
            placed = false;
            continue;
        }
        if (!item.samePlace || !placed) {
            const Bounds& b = item.mesh->bounds();
            center = TransformPoint(item.model, b.center);
            radius = item.cull ? b.radius() * MaxScale(item.model) : 0.0f;
            distance = glm::distance(center, view.position);
            outsideFrustum = item.cull && frustum.Outside(center, radius);
            placed = true;
        }
        if (item.cull) {
            const bool outside = outsideFrustum || fogHides(*item.material, distance - radius);
            if (outside) {
                ++plan.culledItems;
                continue;
            }
        }
        const Mesh* mesh = item.cull ? &item.mesh->DrawnAt(distance - radius) : item.mesh;
        (item.material->transparent() ? transparent_ : opaque_)
            .emplace_back(item, mesh, i, glm::dot(center - view.position, view.forward), distance < radius);
    }

    OrderOpaque();
    // Drawn as one batch: the same mesh part and look (the same batch key, every property but the main
    // colour, and the same state) and the same bones.
    const auto sameBatch = [](const Entry& x, const Entry& y) {
        return x.mesh == y.mesh && x.subMesh == y.subMesh && x.look == y.look && x.state == y.state &&
               x.bones == y.bones;
    };
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const Entry& first = opaque_[groups_.empty() ? 0 : groups_.back().begin];
        const bool joins = instancing && !groups_.empty() && sameBatch(first, opaque_[i]);
        if (joins) {
            groups_.back().end = i + 1;
            groups_.back().enclosing = groups_.back().enclosing || opaque_[i].encloses;
        } else {
            groups_.push_back({i, i + 1, opaque_[i].depth, opaque_[i].encloses});
        }
    }
    // Groups around the camera last: whatever else is in view is in front of them, so the depth test spares
    // their hidden fragments. Ties fall back to the order the groups were made in (what a stable sort keeps,
    // without its buffer).
    std::sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) {
        if (a.enclosing != b.enclosing) return b.enclosing;
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.begin < b.begin;
    });
    // Neighbouring instances often share one material (a row of coins, the bars' glow): its colour is read
    // once for them.
    const Material* colored = nullptr;
    Color color;
    const auto addInstance = [&](const Entry& entry) {
        const DrawItem& item = items[entry.item];
        if (item.material != colored) {
            colored = item.material;
            color = item.material->color();
        }
        plan.instances.emplace_back(item.model, color);
    };
    const auto emit = [&](const Entry* entries, std::size_t count) {
        const Entry& entry = entries[0];
        const DrawItem& first = items[entry.item];
        DrawBatch batch{entry.mesh,
                        first.subMesh,
                        first.material,
                        static_cast<std::uint32_t>(plan.instances.size()),
                        static_cast<std::uint32_t>(count),
                        first.bones,
                        first.boneCount};
        for (std::size_t k = 0; k < count; ++k) addInstance(entries[k]);
        plan.batches.push_back(batch);
    };
    for (const Group& g : groups_) {
        emit(&opaque_[g.begin], g.end - g.begin);
    }
    plan.opaqueBatchCount = plan.batches.size();

    // Transparent: sorting order, then farthest first, then submission order.
    std::sort(transparent_.begin(), transparent_.end(), [](const Entry& x, const Entry& y) {
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        if (x.depth != y.depth) return x.depth > y.depth;
        return x.item < y.item;
    });
    for (std::size_t i = 0; i < transparent_.size();) {
        std::size_t j = i + 1;
        while (instancing && j < transparent_.size() && sameBatch(transparent_[i], transparent_[j])) ++j;
        emit(&transparent_[i], j - i);
        i = j;
    }
}

}  // namespace engine
