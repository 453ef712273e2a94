#include "engine/ui/RectMask.h"

#include "engine/ui/Canvas.h"

namespace engine {

void RectMask::OnEnable() {
    Canvas::NotifyChanged();
}
void RectMask::OnDisable() {
    Canvas::NotifyChanged();
}

}  // namespace engine
