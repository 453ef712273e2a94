#pragma once
// Base of everything that lives in a scene: a name, an instance id, and a liveness token that weak handles
// (Ref<T>), channel listeners, tweens and tasks check before they touch the object.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Shared between an object and every handle to it; `alive` turns false when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
  public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Unique per process, increasing in creation order.
    std::int64_t GetInstanceID() const { return instanceId_; }

    // The token handles keep; it outlives the object.
    std::shared_ptr<const LifeToken> lifeToken() const { return life_; }

  protected:
    // Called by the scene when the object is finally destroyed: every handle reads null from now on.
    void MarkDead() { life_->alive = false; }

  private:
    friend class Scene;
    std::string name_;
    std::int64_t instanceId_;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
