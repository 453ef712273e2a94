#pragma once
// EventTrigger: pointer events of an object as configurable entries (the main menu's play area starts a level
// on pointer-down). Drags pass through it to the objects above.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
  public:
    struct Entry {
        EventTriggerType eventID;
        Event<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // Adds a listener to the entry of that event (made when there is none).
    void AddListener(EventTriggerType type, std::function<void(PointerEventData&)> listener);

    void OnPointerDown(PointerEventData& e) override { Raise(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Raise(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Raise(EventTriggerType::PointerClick, e); }

  private:
    void Raise(EventTriggerType type, PointerEventData& e);
};

}  // namespace engine
