#pragma once
// Ref<T>: a weak handle to a scene object. It reads as null once the object is destroyed, so anything that
// may outlive what it points at holds one of these instead of a raw pointer.

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    // From a live object (T may be incomplete at the declaration of a Ref member, not here).
    Ref(T& object) : ptr_(&object), life_(static_cast<const Object&>(object).lifeToken()) {}
    Ref(T* object) {
        if (object) *this = Ref(*object);
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.token() : nullptr) {}

    // Null when empty or when the object was destroyed.
    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    const std::shared_ptr<const LifeToken>& token() const { return life_; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

}  // namespace engine
