/*
 * Records where a moving object has been and turns those points into a ribbon mesh with two
 * vertices per point. LateUpdate calls Advance, which drops old points, may add one and rebuilds
 * the mesh; CollectDraws then hands that mesh out. Positions and axes are rewritten at each
 * rebuild, while widths, colours and triangles are kept as long as shape_ still matches the
 * settings and the point count.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"

namespace engine {

TrailRenderer::TrailRenderer() : mesh_(std::make_unique<Mesh>("Trail")) {}
// Defined here because destroying mesh_ needs the complete Mesh type, which the header only
// declares.
TrailRenderer::~TrailRenderer() = default;

void TrailRenderer::Clear() {
    points_.clear();
    RebuildMesh();
}

void TrailRenderer::Advance(float now) {
    // Points are stored oldest first, so the expired ones form a run at the front. With time 1 and
    // now 5, a point born at 3.9 goes and one born at 4.0 stays.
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
    // A time of 1 gives 62 points, hence room for 124 vertices and 372 indices.
    const auto points = static_cast<std::size_t>(std::max(time, 0.0f) * kFramesPerSecond) + 2;
    points_.reserve(points);
    mesh_->Reserve(2 * points, 6 * points);
    // The settings' copies, made now, so that taking them at the first rebuild allocates nothing.
    shape_.widthCurve = widthCurve;
    shape_.colorGradient = colorGradient;
}

void TrailRenderer::Awake() {
    ReserveForSettings();
}

void TrailRenderer::LateUpdate() {
    Advance(Time::time());
}

void TrailRenderer::RebuildMesh() {
    Mesh& m = *mesh_;
    const std::size_t n = points_.size();
    if (n < 2) {
        if (!m.positions.empty()) m.Clear();
        // The mesh is empty now, so the next ribbon must write its shape anew even if it has the
        // old number of points.
        shape_.points = 0;
        m.SetBounds(Bounds{});
        return;
    }
    m.MarkChanged();
    // When one point expires as another is added, the count stays the same and the shape is kept.
    if (n != shape_.points || widthMultiplier != shape_.widthMultiplier || widthCurve != shape_.widthCurve ||
        colorGradient != shape_.colorGradient)
        WriteShape(n);
    // Points come only at the head and go only at the tail: the axes of the points next to either end are the
    // only ones that can have changed.
    Aim(0);
    Aim(n - 2);
    Aim(n - 1);
    // Every element of these is written below, so they are resized rather than cleared and filled twice.
    m.positions.resize(2 * n);
    m.normals.resize(2 * n);
    Vector3 lo = points_.front().position, hi = lo;
    for (std::size_t k = 0; k < n; ++k) {
        const Point& point = points_[n - 1 - k];  // head first
        lo = glm::min(lo, point.position);
        hi = glm::max(hi, point.position);
        m.positions[2 * k] = m.positions[2 * k + 1] = point.position;
        m.normals[2 * k] = m.normals[2 * k + 1] = point.axis;
    }
    m.SetBounds(Bounds::FromMinMax(lo, hi));
}

void TrailRenderer::Aim(std::size_t point) {
    const std::size_t n = points_.size();
    const Vector3 prev = points_[point > 0 ? point - 1 : point].position;
    const Vector3 next = points_[point + 1 < n ? point + 1 : point].position;
    const Vector3 tangent = next - prev;
    // Points that coincide give no direction, and normalising a zero vector would give NaN, so a
    // fixed axis stands in.
    points_[point].axis = glm::length(tangent) > 0.0f ? glm::normalize(tangent) : Vector3{0, 0, 1};
}

void TrailRenderer::WriteShape(std::size_t points) {
    Mesh& m = *mesh_;
    m.uvs.resize(2 * points);
    m.colors.resize(2 * points);
    m.indices.resize(6 * (points - 1));
    for (std::size_t k = 0; k < points; ++k) {
        // There are at least two points here, since RebuildMesh returns earlier for fewer, so the
        // divisor is never zero.
        const float along = static_cast<float>(k) / static_cast<float>(points - 1);
        const float half = 0.5f * widthCurve.Evaluate(along) * widthMultiplier;
        const Color color = colorGradient.Evaluate(along);
        m.uvs[2 * k] = {along, -half};  // the shader offsets by v across the view
        m.uvs[2 * k + 1] = {along, half};
        m.colors[2 * k] = m.colors[2 * k + 1] = color;
        if (k > 0) {
            const auto b = static_cast<std::uint32_t>(2 * k);
            // Two triangles join this pair of vertices to the previous one: for k = 1 they are 0,
            // 1, 3 and 0, 3, 2.
            const std::uint32_t quad[6] = {b - 2, b - 1, b + 1, b - 2, b + 1, b};
            std::copy(std::begin(quad), std::end(quad),
                      m.indices.begin() + static_cast<std::ptrdiff_t>(6 * (k - 1)));
        }
    }
    shape_.points = points;
    shape_.widthMultiplier = widthMultiplier;
    shape_.widthCurve = widthCurve;
    shape_.colorGradient = colorGradient;
}

void TrailRenderer::CollectDraws(std::vector<DrawItem>& out) const {
    if (mesh_->indices.empty() || !sharedMaterial()) return;
    // The vertices are already in world space, so the model matrix is the identity.
    out.emplace_back(mesh_.get(), 0, sharedMaterial(), Matrix4(1.0f), sortingOrder, false, layer);
}

}  // namespace engine
