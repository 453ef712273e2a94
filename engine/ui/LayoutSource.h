#pragma once
// LayoutSource: a component that tells layout groups how big its object wants to be along an axis (0 =
// horizontal, 1 = vertical). Negative values mean "no opinion". LayoutElement speaks with a higher priority
// than what the content reports (text extent, sprite size, a nested group's children).

namespace engine {

struct LayoutSizes {
    float min = -1.0f;
    float preferred = -1.0f;
    float flexible = -1.0f;
};

class LayoutSource {
  public:
    virtual ~LayoutSource() = default;
    virtual LayoutSizes GetLayoutSizes(int axis) const = 0;
    virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
