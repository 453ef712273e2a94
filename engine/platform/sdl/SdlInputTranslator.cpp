/*
 * Turns pointer and key events into touches queued on Input. Handle picks the branch by event type
 * and passes keys to HandleKey, while Advance runs apart from events and moves the finger
 * HandleKey put down. The held flags are shared by all three and decide whether an event becomes a
 * Down, Move, Up, Cancel or nothing. SetSizes has to run before the first event and after a
 * resize, because positions are scaled with the sizes it stored.
 */
#include "engine/platform/sdl/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

void SdlInputTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
    // At least 1, because Handle divides by the window size and a window can be reported as 0 wide
    // or high.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
}

bool SdlInputTranslator::Handle(const SDL_Event& event) {
    // Scales first, then flips y. With a 540x960 window and a 1080x1920 drawable, the mouse at
    // (100, 200) becomes (200, 1920 - 400) = (200, 1520).
    const auto mouseAt = [this](int x, int y) {
        const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
        const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
        return Vector2{static_cast<float>(x) * sx,
                       static_cast<float>(drawableHeight_) - static_cast<float>(y) * sy};
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            const TouchEvent::Kind kind = event.type == SDL_FINGERDOWN ? TouchEvent::Kind::Down
                                          : event.type == SDL_FINGERUP ? TouchEvent::Kind::Up
                                                                       : TouchEvent::Kind::Move;
            // SDL gives 0 to 1 from the top, so y = 0.25 on a drawable 1920 high becomes 0.75 *
            // 1920 = 1440.
            const Vector2 position{event.tfinger.x * static_cast<float>(drawableWidth_),
                                   (1.0f - event.tfinger.y) * static_cast<float>(drawableHeight_)};
            Input::QueueEvent(TouchEvent{kind, static_cast<std::int64_t>(event.tfinger.fingerId), position});
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            // Other buttons leave mouseDown_ alone, so a right click during a drag does not end
            // it.
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (down == mouseDown_) return true;  // a repeated press or a release we never saw pressed
            mouseDown_ = down;
            Input::QueueEvent(TouchEvent{down ? TouchEvent::Kind::Down : TouchEvent::Kind::Up, kMouseFingerId,
                                         mouseAt(event.button.x, event.button.y)});
            return true;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Moving with no button held is hovering, which has no touch counterpart.
            if (!mouseDown_) return false;
            Input::QueueEvent(
                TouchEvent{TouchEvent::Kind::Move, kMouseFingerId, mouseAt(event.motion.x, event.motion.y)});
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
        case SDL_WINDOWEVENT:
            // Losing the window while dragging: the drag is cancelled rather than left held forever.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Only fingers that are down get a Cancel. With the flags cleared below, a button
                // or key release that arrives later queues no extra Up.
                if (mouseDown_)
                    Input::QueueEvent(TouchEvent{TouchEvent::Kind::Cancel, kMouseFingerId, Vector2{0.0f}});
                if (leftHeld_ || rightHeld_)
                    Input::QueueEvent(TouchEvent{TouchEvent::Kind::Cancel, kKeyboardFingerId, keyFinger_});
                mouseDown_ = leftHeld_ = rightHeld_ = false;
            }
            // False even after cancelling, so the caller still sees window events such as resizes.
            return false;
        default:
            return false;
    }
}

bool SdlInputTranslator::HandleKey(int key, bool down) {
    bool* held = nullptr;
    if (key == SDLK_LEFT || key == SDLK_a) held = &leftHeld_;
    if (key == SDLK_RIGHT || key == SDLK_d) held = &rightHeld_;
    if (!held) return false;
    const bool wasDown = leftHeld_ || rightHeld_;
    *held = down;
    const bool isDown = leftHeld_ || rightHeld_;
    // Only the step between no direction held and some direction held puts the finger down or
    // lifts it. Key repeats, or pressing Right while Left is held, change a flag at most and queue
    // nothing here.
    if (isDown && !wasDown) {
        keyFinger_ =
            Vector2{static_cast<float>(drawableWidth_) * 0.5f, static_cast<float>(drawableHeight_) * 0.5f};
        Input::QueueEvent(TouchEvent{TouchEvent::Kind::Down, kKeyboardFingerId, keyFinger_});
    } else if (wasDown && !isDown) {
        Input::QueueEvent(TouchEvent{TouchEvent::Kind::Up, kKeyboardFingerId, keyFinger_});
    }
    return true;
}

void SdlInputTranslator::Advance(double seconds) {
    // Both held give 1 - 1 = 0 and no Move. Right alone for 0.02 s moves the finger 0.02 * 900 =
    // 18 pixels.
    const int direction = (rightHeld_ ? 1 : 0) - (leftHeld_ ? 1 : 0);
    if (direction == 0 || seconds <= 0.0) return;
    keyFinger_.x += static_cast<float>(direction * seconds) * kKeySlidePixelsPerSecond;
    Input::QueueEvent(TouchEvent{TouchEvent::Kind::Move, kKeyboardFingerId, keyFinger_});
}

}  // namespace engine
