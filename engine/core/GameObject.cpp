/*
 * Builds an object around its Transform, takes in further components and works out whether it is
 * active. That takes its own flag and those of all its ancestors, and the scene is told only when
 * a flag change alters the result.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform)
    : Object(std::move(name)), scene_(&scene), transform_(transform.get()) {
    transform->gameObject_ = this;
    transform->transform_ = transform_;
    transform->awoken_ = true;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Runs before components_ is destroyed, so every component is marked dead before the first one
    // is freed.
    for (auto& c : components_) c->MarkDead();
    MarkDead();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        if (!t->gameObject().activeSelf_) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    // Under an inactive parent both readings are false: the flag is stored, but the scene hears
    // nothing.
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    const bool now = activeInHierarchy();
    if (was != now) scene_->OnActiveInHierarchyChanged(*this, now);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t callbacks) {
    Component& c = *component;
    c.gameObject_ = this;
    c.transform_ = transform_;
    c.callbacks_ = callbacks;
    // Stored before the scene is told, so that callbacks run from there can already find it with
    // GetComponent.
    components_.push_back(std::move(component));
    scene_->OnComponentAdded(c);
}

void GameObject::SendTriggerEnter(Collider& other) {
    // Index loop: a handler may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if ((c.callbacks_ & kOnTriggerEnterBit) && !c.pendingDestroy_) c.OnTriggerEnter(other);
    }
}

}  // namespace engine
