#pragma once
// A prefab is a builder: a function that constructs a tree under a given parent and returns its root.
// Instantiating it (Scene::Instantiate) is building it, then waking the new objects; there is no deep copy.

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Transform;

class Prefab {
  public:
    using Builder = std::function<GameObject&(Scene& scene, Transform* parent)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool valid() const { return static_cast<bool>(builder_); }

  private:
    friend class Scene;
    std::string name_;
    Builder builder_;
};

}  // namespace engine
