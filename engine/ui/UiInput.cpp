#include "engine/ui/UiInput.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
PointerPhase PhaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return PointerPhase::Began;
        case TouchPhase::Moved:
            return PointerPhase::Moved;
        case TouchPhase::Stationary:
            return PointerPhase::Stationary;
        case TouchPhase::Ended:
            return PointerPhase::Ended;
        case TouchPhase::Canceled:
            return PointerPhase::Canceled;
    }
    return PointerPhase::Canceled;
}
}  // namespace

void UiInput::ReadTouches(std::vector<PointerSample>& out) {
    for (int i = 0; i < Input::touchCount(); ++i) {
        const Touch t = Input::GetTouch(i);
        out.push_back({t.fingerId, t.position, PhaseOf(t.phase)});
    }
}

}  // namespace engine
