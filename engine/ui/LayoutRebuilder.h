#pragma once
// LayoutRebuilder: the layout pass of a canvas. Walks the active tree top-down; on each object the size
// fitter runs first, then the layout group arranges the children, before the children's own turn.

#ifndef ZEDAVAVO_INSIDE_ENGINE_UI
#error "engine/ui/LayoutRebuilder.h is private to engine/ui"
#endif

namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void Rebuild(RectTransform& root);
};

}  // namespace engine
