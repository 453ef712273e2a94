#pragma once
// TrailRenderer: a camera-facing ribbon behind a moving object. While emitting, each LateUpdate adds the
// object's position once it has moved minVertexDistance from the last point; a point lives `time` seconds
// (scaled game time). Width (widthCurve × widthMultiplier) and colour (colorGradient) go from the head, at
// 0, to the oldest point, at 1. Clear drops every point; disabling the component stops adding and drawing.
// Draws with its first shared material (a Trail material).

#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

class TrailRenderer : public Renderer {
  public:
    TrailRenderer();
    ~TrailRenderer() override;

    float time = 1.0f;
    Curve widthCurve{1.0f};
    float widthMultiplier = 0.5f;
    Gradient colorGradient;
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)).position; }

    // Makes room for `time` seconds of points at 60 frames a second (a point a frame at most), so that a
    // trail allocates nothing as it starts. Awake calls it; a builder calls it for a trail that first wakes
    // when it moves.
    void ReserveForSettings();

    // Drops expired points and adds the object's position at game time `now`; LateUpdate calls it.
    void Advance(float now);

    void Awake() override;
    void LateUpdate() override;
    void CollectDraws(std::vector<DrawItem>& out) const override;

  private:
    struct Point {
        Vector3 position;
        float born;
        // The way the trail runs through the point: from the point before it to the one after (the point
        // itself at an end), normalised. It changes only when a neighbour comes or goes, at the trail's ends.
        Vector3 axis{0.0f, 0.0f, 1.0f};
    };
    // What the mesh's widths, colours and triangles were written for: they follow from the number of points
    // and these settings alone, so while those stay the same a rebuild moves the vertices and nothing else.
    struct Shape {
        std::size_t points = 0;  // 0: nothing written
        float widthMultiplier = 0.0f;
        Curve widthCurve;
        Gradient colorGradient;
    };
    void RebuildMesh();
    void WriteShape(std::size_t points);
    void Aim(std::size_t point);

    std::vector<Point> points_;  // oldest first
    std::unique_ptr<Mesh> mesh_;
    Shape shape_;
};

}  // namespace engine
