#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

TrailRenderer::TrailRenderer() : mesh_(std::make_unique<Mesh>("Trail")) {}
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Clear() {
    points_.clear();
    RebuildMesh();
}

void TrailRenderer::Advance(float now) {
    std::size_t expired = 0;
    while (expired < points_.size() && now - points_[expired].born > time) ++expired;
    points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
    if (emitting) {
        const Vector3 here = transform().position();
        if (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)
            points_.push_back({here, now});
    }
    RebuildMesh();
}

void TrailRenderer::ReserveForSettings() {
    constexpr float kFramesPerSecond = 60.0f;
    const auto points = static_cast<std::size_t>(std::max(time, 0.0f) * kFramesPerSecond) + 2;
    points_.reserve(points);
    mesh_->Reserve(2 * points, 6 * points);
}

void TrailRenderer::Awake() {
    ReserveForSettings();
}

void TrailRenderer::LateUpdate() {
    Advance(Time::time());
}

void TrailRenderer::RebuildMesh() {
    Mesh& m = *mesh_;
    m.Clear();
    const std::size_t n = points_.size();
    if (n < 2) {
        m.SetBounds(Bounds{});
        return;
    }
    Vector3 lo = points_.front().position, hi = lo;
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = n - 1 - k;  // head first
        const Vector3 here = points_[i].position;
        lo = glm::min(lo, here);
        hi = glm::max(hi, here);
        const float along = static_cast<float>(k) / static_cast<float>(n - 1);
        const Vector3 prev = points_[i > 0 ? i - 1 : i].position;
        const Vector3 next = points_[i + 1 < n ? i + 1 : i].position;
        const Vector3 tangent = next - prev;
        const Vector3 axis = glm::length(tangent) > 0.0f ? glm::normalize(tangent) : Vector3{0, 0, 1};
        const float half = 0.5f * widthCurve.Evaluate(along) * widthMultiplier;
        const Color color = colorGradient.Evaluate(along);
        for (const float side : {-1.0f, 1.0f}) {
            m.positions.push_back(here);
            m.normals.push_back(axis);
            m.uvs.push_back({along, side * half});  // the shader offsets by v across the view
            m.colors.push_back(color);
        }
        if (k > 0) {
            const auto b = static_cast<std::uint32_t>(2 * k);
            m.indices.insert(m.indices.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
        }
    }
    m.SetBounds(Bounds::FromMinMax(lo, hi));
}

void TrailRenderer::CollectDraws(std::vector<DrawItem>& out) const {
    if (mesh_->indices.empty() || !sharedMaterial()) return;
    out.push_back(DrawItem{mesh_.get(), 0, sharedMaterial(), Matrix4(1.0f), sortingOrder, false, layer});
}

}  // namespace engine
