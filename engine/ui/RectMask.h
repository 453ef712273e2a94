#pragma once
// RectMask: clips everything below its object to its rectangle (the viewport of a scroll view). Clipping is
// a scissor rectangle in screen pixels: drawing and raycasts both stop at it. Nested masks intersect.

#include "engine/core/Component.h"

namespace engine {

class RectMask : public Component {
  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
