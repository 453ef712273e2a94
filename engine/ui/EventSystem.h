#pragma once
// EventSystem: routes touches and the mouse to the UI. Each frame it takes the pointer samples and, per
// pointer:
// - press: the topmost raycast target under it (over every active canvas, highest sorting order first) is
//   hit; pointer-down goes to the first handler up from the hit, which becomes the pressed object (the click
//   handler when nothing there takes pointer-down);
// - move: enter/exit follow the object under the pointer; past dragThreshold pixels a drag begins on the
//   first drag handler up from the hit. When that is not the pressed object (a list scrolled by a finger that
//   landed on a cell's button), the pressed object gets pointer-up at once and no click;
// - release: pointer-up to the pressed object, then a click when the pointer is released over it (leaving
//   and coming back before the release still clicks), and the end of the drag.
// Objects that are inactive, or whose handler component is disabled, get nothing, also when that happens
// during a press.

#include <functional>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;
struct FrameTime;

class EventSystem {
  public:
    using PointerSource = std::function<void(std::vector<PointerSample>& out)>;

    // Routes pointers to the canvases of `scene`; `source` fills each frame's pointer samples
    // (engine::UiInput::ReadTouches: fingers and the mouse).
    explicit EventSystem(const Scene& scene, PointerSource source = {});
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Pixels a pointer must travel from its press before a drag begins.
    float dragThreshold = 10.0f;

    // Handles one frame of pointer samples.
    void Process(const std::vector<PointerSample>& samples);
    // The topmost raycast target under a screen point over the scene's active canvases, or null.
    Graphic* Raycast(Vector2 screenPoint);

    // The UIEvents phase: fills the samples from the source and processes them.
    //   loop.AddPhaseHandler(engine::Phase::UIEvents, events, &engine::EventSystem::Update);
    void Update(const FrameTime& time);

    // Whether a pointer is down and over any raycast target now (the game can ignore such touches).
    bool IsPointerOverGameObject(std::int64_t pointerId) const;

  private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    Pointer& Find(std::int64_t pointerId);
    void Press(Pointer& p);
    void Move(Pointer& p);
    void Release(Pointer& p, bool canceled);
    void UpdateEnter(Pointer& p, GameObject* hit);

    const Scene& scene_;
    PointerSource source_;
    std::vector<Canvas*> canvases_;  // reused: raycasting allocates nothing once it has grown
    std::vector<Pointer> pointers_;
    std::vector<PointerSample> samples_;
};

}  // namespace engine
