#pragma once
// VectorSprites: the UI's own art, drawn with Cairo in white (tinted by the Image colour) unless a sprite
// needs its own colours (the coin). Each entry draws into a size×size (or w×h) transparent square; panels,
// buttons and bars carry nine-slice borders.

#include <string>
#include <vector>

#include "engine/math/Vector.h"

typedef struct _cairo cairo_t;  // NOLINT(bugprone-reserved-identifier): Cairo's own name for it

namespace engine {

struct VectorSprite {
    std::string name;
    int width;
    int height;
    Vector4 border;  // nine-slice borders in pixels: left, bottom, right, top
    void (*draw)(cairo_t* cr, double width, double height);
};

class VectorSprites {
  public:
    // panel, panel_frame, button, bar, circle, coin, gear, hand, lock, check, star, arrow_left, arrow_right,
    // arrow_up, arrow_down.
    static const std::vector<VectorSprite>& All();
};

}  // namespace engine
