#pragma once
// ContentSizeFitter: resizes its own rectangle to what its content reports (a layout group's children, a
// text's extent), per axis. The scrolling list's content uses it to grow with its cells.

#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Called by the layout pass.
    void Fit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
