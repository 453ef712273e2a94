/*
 * Turns pointer samples into handler calls on the objects under them. Update collects the samples
 * and Process feeds each to Press, Move or Release by its phase, using a per-pointer record that
 * carries the pressed, dragged and hovered objects from one sample to the next. Canvas raycasts
 * find the object hit, and the handler searches walk up from it through its parents. A pointer
 * must be pressed before moves and releases have an effect.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/FrameTime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

template <typename Handler>
bool HasHandler(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const auto& c : object.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    }
    return false;
}

// The first object from `start` up through its parents that handles the event.
template <typename Handler>
GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent()) {
        if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
    }
    return nullptr;
}

// Calls `call` on every enabled component of an active object that implements the handler.
template <typename Handler, typename Call>
void Execute(GameObject* object, Call call) {
    if (!object || !object->activeInHierarchy()) return;
    // Index loop: a handler may add components to its object.
    for (std::size_t i = 0; i < object->components().size(); ++i) {
        // Fetched anew by index, as the component array may have moved while the previous handler
        // ran.
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
    }
}

GameObject* ObjectOf(Graphic* g) {
    return g ? &g->gameObject() : nullptr;
}

}  // namespace

EventSystem::EventSystem(const Scene& scene, PointerSource source)
    : scene_(scene), source_(std::move(source)) {}
EventSystem::~EventSystem() = default;

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
    Canvas::SortedActive(scene_, canvases_);
    // The canvases are walked from the back of the sorted list, so the last one, drawn on top, is
    // asked first and the first hit wins.
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it) {
        if (Graphic* hit = (*it)->Raycast(screenPoint)) return hit;
    }
    return nullptr;
}

void EventSystem::Update(const FrameTime&) {
    samples_.clear();
    if (source_) source_(samples_);
    Process(samples_);
}

bool EventSystem::IsPointerOverGameObject(std::int64_t pointerId) const {
    for (const Pointer& p : pointers_) {
        // The hovered object is the one found by the latest press or move; an id without a record
        // gives false.
        if (p.data.pointerId == pointerId) return p.down && p.data.pointerEnter;
    }
    return false;
}

EventSystem::Pointer& EventSystem::Find(std::int64_t pointerId) {
    for (Pointer& p : pointers_) {
        if (p.data.pointerId == pointerId) return p;
    }
    // A record stays after its release, so a later press with the same id reuses it.
    pointers_.emplace_back();
    pointers_.back().data.pointerId = pointerId;
    return pointers_.back();
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
    for (const PointerSample& s : samples) {
        Pointer& p = Find(s.pointerId);
        // Taken before the position is overwritten. A pointer that is not down has no meaningful
        // previous position, so its delta is zero.
        p.data.delta = p.down ? s.position - p.data.position : Vector2{0.0f, 0.0f};
        p.data.position = s.position;
        switch (s.phase) {
            case TouchPhase::Began:
                if (p.down) Release(p, true);  // a lost release: finish the old press first
                Press(p);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (p.down) Move(p);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (p.down) Release(p, s.phase == TouchPhase::Canceled);
                break;
        }
    }
}

void EventSystem::UpdateEnter(Pointer& p, GameObject* hit) {
    GameObject* previous = p.data.pointerEnter.get();
    if (previous == hit) return;
    // Exit the old chain up to the common ancestor, enter the new one below it (as hover works).
    auto common = [](GameObject* a, GameObject* b) -> Transform* {
        for (Transform* t = a ? &a->transform() : nullptr; t; t = t->parent()) {
            if (b && b->transform().IsChildOf(*t)) return t;
        }
        return nullptr;
    };
    // Moving from a button's label to its icon stops at the button: the label exits, the icon
    // enters and the button hears nothing. With no common ancestor both chains are walked to their
    // roots.
    Transform* stop = common(previous, hit);
    for (Transform* t = previous ? &previous->transform() : nullptr; t && t != stop; t = t->parent())
        Execute<IPointerExitHandler>(&t->gameObject(),
                                     [&](IPointerExitHandler& h) { h.OnPointerExit(p.data); });
    // Changed between the two walks: exit handlers still see the old object in the event data,
    // enter handlers the new one.
    p.data.pointerEnter = hit;
    for (Transform* t = hit ? &hit->transform() : nullptr; t && t != stop; t = t->parent())
        Execute<IPointerEnterHandler>(&t->gameObject(),
                                      [&](IPointerEnterHandler& h) { h.OnPointerEnter(p.data); });
}

void EventSystem::Press(Pointer& p) {
    PointerEventData& d = p.data;
    p.down = true;
    // The drag threshold is measured from here, so it must be reset for each press.
    d.pressPosition = d.position;
    d.delta = {0.0f, 0.0f};
    d.dragging = false;
    d.eligibleForClick = true;
    GameObject* hit = ObjectOf(Raycast(d.position));
    UpdateEnter(p, hit);
    d.rawPointerPress = hit;
    // Without a pointer-down handler, the nearest click handler becomes the pressed object, so a
    // click-only object can still be clicked.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    d.pointerPress = press;
    // Chosen now and kept for the whole press, even if the pointer later leaves the object.
    d.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Move(Pointer& p) {
    PointerEventData& d = p.data;
    UpdateEnter(p, ObjectOf(Raycast(d.position)));
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    // Measured in a straight line from the press: with a threshold of 10, an offset of (6, 8) has
    // length 10 and starts the drag.
    if (!d.dragging && glm::length(d.position - d.pressPosition) >= dragThreshold) {
        d.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        GameObject* press = d.pointerPress.get();
        // A different object takes over the gesture. Clearing pointerPress keeps Release from
        // sending a second pointer-up. When one object is both pressed and dragged it stays
        // pressed, and a release over it can still click.
        if (press && press != drag) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // Also runs in the move that begins the drag, so OnDrag follows OnBeginDrag at once. Its delta
    // covers the last step, not the whole way from the press.
    if (d.dragging && d.delta != Vector2{0.0f, 0.0f}) {
        Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::Release(Pointer& p, bool canceled) {
    PointerEventData& d = p.data;
    GameObject* press = d.pointerPress.get();
    if (press) Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Cast after pointer-up has run, so the click test sees whatever that handler changed.
    GameObject* over = ObjectOf(Raycast(d.position));
    // The nearest click handler under the release point must be the pressed object itself; one
    // that takes pointer-down but no click gets none. A cancelled press skips this but still
    // receives pointer-up and the end of its drag.
    if (!canceled && press && d.eligibleForClick && FindHandler<IPointerClickHandler>(over) == press) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    }
    if (d.dragging) {
        if (GameObject* drag = d.pointerDrag.get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Exit handlers run before the fields below are cleared, so they can still read the press and
    // drag objects.
    UpdateEnter(p, nullptr);  // a touch ends: it is over nothing any more
    p.down = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

}  // namespace engine
