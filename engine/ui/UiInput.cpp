/*
 * Appends one sample per current touch; samples already in the vector are kept, not cleared.
 */
#include "engine/ui/UiInput.h"

#include "engine/input/Input.h"

namespace engine {

void UiInput::ReadTouches(std::vector<PointerSample>& out) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        out.push_back({t.fingerId, t.position, t.phase});
    }
}

}  // namespace engine
