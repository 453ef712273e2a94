#pragma once
// Component: a behaviour attached to a GameObject. Every callback is empty by default; the frame loop calls a
// per-frame callback (Update, LateUpdate, FixedUpdate) only on components whose class overrides it, so
// passive components cost nothing per frame. Override the callbacks as public members.
//
// Lifecycle (tests pin it): building or instantiating walks the new tree in pre-order and gives each
// component of an active object Awake, then at once OnEnable when it is enabled. Start runs once, in the next
// start phase, before the first Update. SetActive(false) / disabling calls OnDisable; Destroy is deferred to
// the end of the frame and then calls OnDisable (when it was enabled) and OnDestroy.

#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class Scene;
class Transform;

// One bit per engine callback, used to dispatch only what a class overrides.
enum CallbackBits : std::uint32_t {
    kAwakeBit = 1u << 0,
    kOnEnableBit = 1u << 1,
    kStartBit = 1u << 2,
    kUpdateBit = 1u << 3,
    kLateUpdateBit = 1u << 4,
    kFixedUpdateBit = 1u << 5,
    kOnDisableBit = 1u << 6,
    kOnDestroyBit = 1u << 7,
    kOnTriggerEnterBit = 1u << 8,
    kOnApplicationPauseBit = 1u << 9,
    kOnApplicationQuitBit = 1u << 10,
};

class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    Scene& scene() const;

    bool enabled() const { return enabled_; }
    // Enabling calls OnEnable (and queues Start the first time), disabling calls OnDisable, when the object
    // is active in the hierarchy.
    void SetEnabled(bool value);
    // Enabled, awoken and on an object that is active in the hierarchy: OnEnable ran and OnDisable did not.
    bool isActiveAndEnabled() const { return enableDispatched_; }

    // Counts how often the component's object left the active hierarchy; routines stop when it changes.
    std::uint32_t deactivationCount() const { return deactivations_; }

    template <typename T>
    T* GetComponent() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

    // Which callbacks class T overrides (a member declared in T or a base between it and Component).
    template <typename T>
    static constexpr std::uint32_t OverriddenCallbacks();

    std::uint32_t callbackMask() const { return callbacks_; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class CallbackReceivers;

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here: renderers and movers read it every frame
    std::uint32_t callbacks_ = 0;
    std::uint32_t deactivations_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    bool enableDispatched_ = false;
    bool pendingDestroy_ = false;
};

template <typename T>
constexpr std::uint32_t Component::OverriddenCallbacks() {
    static_assert(std::is_base_of_v<Component, T>);
    using Plain = void (Component::*)();
    std::uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Awake), Plain>) mask |= kAwakeBit;
    if constexpr (!std::is_same_v<decltype(&T::OnEnable), Plain>) mask |= kOnEnableBit;
    if constexpr (!std::is_same_v<decltype(&T::Start), Plain>) mask |= kStartBit;
    if constexpr (!std::is_same_v<decltype(&T::Update), Plain>) mask |= kUpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Plain>) mask |= kLateUpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Plain>) mask |= kFixedUpdateBit;
    if constexpr (!std::is_same_v<decltype(&T::OnDisable), Plain>) mask |= kOnDisableBit;
    if constexpr (!std::is_same_v<decltype(&T::OnDestroy), Plain>) mask |= kOnDestroyBit;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>)
        mask |= kOnTriggerEnterBit;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>)
        mask |= kOnApplicationPauseBit;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationQuit), Plain>) mask |= kOnApplicationQuitBit;
    return mask;
}

}  // namespace engine
