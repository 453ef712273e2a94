#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

Scene::Scene() {
    Application::RegisterScene(*this);
    // The two start queues trade places each frame: room in both, so that an object switched on for the
    // first time (a wall's bullet) queues its components without allocating.
    startQueue_.reserve(kStartRoom);
    starting_.reserve(kStartRoom);
}

Scene::~Scene() {
    Clear();
    Application::UnregisterScene(*this);
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> owned, Transform* parent) {
    GameObject& object = *owned;
    object.sceneIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (buildDepth_ > 0) {
        object.building_ = true;
        built_.push_back(&object);
    }
    Transform& t = object.transform();
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
        t.Changed();  // a RectTransform lays itself out in its new parent's rectangle
    } else {
        roots_.push_back(&object);
    }
    return object;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    if (!prefab.valid()) {
        Log::Error("Instantiate: prefab '{0}' has no builder; an empty object stands in for it",
                   prefab.name());
        return CreateGameObject(prefab.name(), parent);
    }
    ++buildDepth_;
    GameObject& root = prefab.builder_(*this, parent);
    if (--buildDepth_ > 0) return root;

    std::vector<GameObject*> batch;
    batch.swap(built_);
    std::vector<GameObject*> tops;
    for (GameObject* object : batch) {
        const Transform* p = object->transform().parent();
        if (!p || !p->gameObject().building_) tops.push_back(object);
    }
    for (GameObject* object : batch) object->building_ = false;
    std::vector<Ref<GameObject>> live(tops.begin(), tops.end());
    for (const Ref<GameObject>& top : live) {
        if (top && top->activeInHierarchy()) Activate(*top);
    }
    return root;
}

void Scene::OnComponentAdded(Component& component) {
    GameObject& object = component.gameObject();
    if (object.dying_) component.pendingDestroy_ = true;
    if (object.building_ || object.dying_ || !object.activeInHierarchy()) return;
    WakeComponent(component);
    if (component.enabled_) EnableComponent(component);
}

void Scene::OnComponentEnabledChanged(Component& component) {
    GameObject& object = component.gameObject();
    if (object.building_ || !component.awoken_ || component.pendingDestroy_ || !object.activeInHierarchy())
        return;
    if (component.enabled_) {
        EnableComponent(component);
    } else {
        DisableComponent(component);
    }
}

void Scene::OnActiveInHierarchyChanged(GameObject& object, bool nowActive) {
    if (nowActive) {
        Activate(object);
    } else {
        Deactivate(object);
    }
}

void Scene::OnParentChanged(GameObject& object) {
    auto at = std::find(roots_.begin(), roots_.end(), &object);
    if (object.transform().parent()) {
        if (at != roots_.end()) roots_.erase(at);
    } else if (at == roots_.end()) {
        roots_.push_back(&object);
    }
    // Judged by where the object is now rather than by what changed: a callback may move an object while its
    // old parent is being switched on or off, before its components have followed.
    OnActiveInHierarchyChanged(object, object.activeInHierarchy());
}

int Scene::RootIndex(const GameObject& object) const {
    auto at = std::find(roots_.begin(), roots_.end(), &object);
    return at == roots_.end() ? -1 : static_cast<int>(at - roots_.begin());
}

template <typename Visit>
void Scene::ForEachChildAsItWas(GameObject& object, Visit visit) {
    const std::size_t from = walkStack_.size();
    const std::vector<Transform*>& children = object.transform().children();
    walkStack_.insert(walkStack_.end(), children.begin(), children.end());
    const std::size_t to = walkStack_.size();
    // By index: nested walks push above `to` (and may move the storage) and pop back before returning.
    for (std::size_t i = from; i < to; ++i) visit(walkStack_[i]->gameObject());
    walkStack_.resize(from);
}

void Scene::Activate(GameObject& object) {
    if (object.building_ || object.dying_) return;
    // Index loops: callbacks may add components and children; waking and enabling are idempotent.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!object.activeInHierarchy()) return;  // a callback deactivated it again
        Component& c = *object.components_[i];
        if (c.pendingDestroy_) continue;
        WakeComponent(c);
        if (c.enabled_) EnableComponent(c);
    }
    // The callbacks may have moved children: each is judged where it is now.
    ForEachChildAsItWas(object, [this](GameObject& go) {
        if (go.activeInHierarchy()) Activate(go);
    });
}

void Scene::Deactivate(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (object.activeInHierarchy()) return;  // a callback activated it again
        Component& c = *object.components_[i];
        ++c.deactivations_;
        DisableComponent(c);
    }
    // Inactive children too: a callback may have switched one off while its components were still enabled
    // (its own switch then changes nothing it can see).
    ForEachChildAsItWas(object, [this](GameObject& go) {
        if (!go.activeInHierarchy()) Deactivate(go);
    });
}

void Scene::WakeComponent(Component& c) {
    if (c.awoken_) return;
    c.awoken_ = true;
    if (c.callbacks_ & kAwakeBit) c.Awake();
}

void Scene::EnableComponent(Component& c) {
    if (c.enableDispatched_ || c.gameObject().dying_) return;
    c.enableDispatched_ = true;
    if (c.callbacks_ & kOnEnableBit) c.OnEnable();
    if (c.enableDispatched_) JoinLists(c);
}

void Scene::DisableComponent(Component& c) {
    if (!c.enableDispatched_) return;
    c.enableDispatched_ = false;
    LeaveLists(c);
    if (c.callbacks_ & kOnDisableBit) c.OnDisable();
}

void Scene::JoinLists(Component& c) {
    if (c.callbacks_ & kOnApplicationPauseBit) pause_.Add(c);
    if (c.callbacks_ & kOnApplicationQuitBit) quit_.Add(c);
    if (!c.started_) {
        if (!c.queuedForStart_) {
            c.queuedForStart_ = true;
            startQueue_.emplace_back(c);
        }
        return;
    }
    if (c.callbacks_ & kUpdateBit) update_.Add(c);
    if (c.callbacks_ & kLateUpdateBit) lateUpdate_.Add(c);
    if (c.callbacks_ & kFixedUpdateBit) fixedUpdate_.Add(c);
}

void Scene::LeaveLists(Component& c) {
    if (c.callbacks_ & kOnApplicationPauseBit) pause_.Remove(c);
    if (c.callbacks_ & kOnApplicationQuitBit) quit_.Remove(c);
    if (c.callbacks_ & kUpdateBit) update_.Remove(c);
    if (c.callbacks_ & kLateUpdateBit) lateUpdate_.Remove(c);
    if (c.callbacks_ & kFixedUpdateBit) fixedUpdate_.Remove(c);
}

void Scene::RunStart() {
    starting_.swap(startQueue_);
    for (std::size_t i = 0; i < starting_.size(); ++i) {
        Component* c = starting_[i].get();
        if (!c) continue;
        c->queuedForStart_ = false;
        if (!c->enableDispatched_ || c->started_) continue;
        c->started_ = true;
        if (c->callbacks_ & kStartBit) c->Start();
        if (!c->enableDispatched_) continue;
        if (c->callbacks_ & kUpdateBit) update_.Add(*c);
        if (c->callbacks_ & kLateUpdateBit) lateUpdate_.Add(*c);
        if (c->callbacks_ & kFixedUpdateBit) fixedUpdate_.Add(*c);
    }
    starting_.clear();
}

void Scene::RunUpdate() {
    update_.ForEach([](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    lateUpdate_.ForEach([](Component& c) { c.LateUpdate(); });
}

void Scene::RunFixedUpdate() {
    fixedUpdate_.ForEach([](Component& c) { c.FixedUpdate(); });
}

void Scene::DispatchApplicationPause(bool paused) {
    pause_.ForEach([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::DispatchApplicationQuit() {
    quit_.ForEach([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::Destroy(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->pendingDestroy_) return;
        go->pendingDestroy_ = true;
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Warning("Destroy: a Transform cannot be destroyed on its own; destroy '{0}' instead",
                         c->gameObject().name());
            return;
        }
        if (c->pendingDestroy_) return;
        c->pendingDestroy_ = true;
    }
    destroyQueue_.emplace_back(object);
}

void Scene::DestroyImmediate(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObjectNow(*go);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        DestroyComponentNow(*c);
    }
}

void Scene::RunDestroys() {
    // Index loop: OnDestroy may destroy more, and those go in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* object = destroyQueue_[i].get();
        if (!object) continue;
        DestroyImmediate(*object);
    }
    destroyQueue_.clear();
}

void Scene::DestroyGameObjectNow(GameObject& object) {
    if (object.dying_) return;  // already in a destroy walk, which frees it
    // Every object of the subtree is marked before the first callback. The callbacks may then move objects
    // in: after each round of OnDisable and OnDestroy, whatever now hangs below a dying object is marked in
    // turn and has its own round.
    std::vector<Ref<GameObject>> dying;
    MarkDying(object, dying);
    for (std::size_t done = 0; done < dying.size();) {
        const std::size_t end = dying.size();
        for (std::size_t i = done; i < end; ++i) {
            GameObject* go = dying[i].get();
            if (!go) continue;
            for (std::size_t k = 0; k < go->components_.size(); ++k) {
                Component& c = *go->components_[k];
                ++c.deactivations_;
                DisableComponent(c);
            }
        }
        // Only awoken components hear OnDestroy; marked first so nothing re-enters them.
        for (std::size_t i = done; i < end; ++i) {
            if (GameObject* go = dying[i].get()) {
                go->pendingDestroy_ = true;
                for (const auto& c : go->components_) c->pendingDestroy_ = true;
            }
        }
        for (std::size_t i = done; i < end; ++i) {
            GameObject* go = dying[i].get();
            for (std::size_t k = 0; go && k < go->components_.size(); ++k) {
                Component& c = *go->components_[k];
                if (c.awoken_ && (c.callbacks_ & kOnDestroyBit)) c.OnDestroy();
                go = dying[i].get();
            }
        }
        done = end;
        for (std::size_t i = 0; i < end; ++i) {
            if (GameObject* go = dying[i].get()) {
                for (Transform* child : go->transform().children()) MarkDying(child->gameObject(), dying);
            }
        }
    }
    // Taken from wherever the callbacks left them (a parent that lives on, or the roots), then freed. The
    // callbacks may have hung a dying object below one marked after it, so nothing dying is looked at once
    // the first is freed.
    for (const Ref<GameObject>& ref : dying) {
        GameObject* go = ref.get();
        if (!go) continue;
        if (Transform* parent = go->transform().parent()) {
            if (parent->gameObject().dying_) continue;
            auto& siblings = parent->children_;
            siblings.erase(std::find(siblings.begin(), siblings.end(), &go->transform()));
        } else if (auto at = std::find(roots_.begin(), roots_.end(), go); at != roots_.end()) {
            roots_.erase(at);
        }
    }
    for (const Ref<GameObject>& ref : dying) {
        if (GameObject* go = ref.get()) Free(*go);
    }
}

void Scene::MarkDying(GameObject& object, std::vector<Ref<GameObject>>& dying) {
    if (object.dying_) return;
    object.dying_ = true;
    dying.emplace_back(object);  // in pre-order, the order the callbacks run in
    for (Transform* child : object.transform().children()) MarkDying(child->gameObject(), dying);
}

void Scene::Free(GameObject& object) {
    const std::size_t index = object.sceneIndex_;
    if (index + 1 != objects_.size()) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->sceneIndex_ = index;
    }
    objects_.pop_back();  // frees the object and its components; every Ref reads null from now on
}

void Scene::DestroyComponentNow(Component& c) {
    if (dynamic_cast<Transform*>(&c)) return;
    c.pendingDestroy_ = true;
    DisableComponent(c);
    if (c.awoken_ && (c.callbacks_ & kOnDestroyBit)) c.OnDestroy();
    auto& owned = c.gameObject().components_;
    auto at = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; });
    if (at != owned.end()) owned.erase(at);
}

void Scene::Clear() {
    while (!roots_.empty()) DestroyGameObjectNow(*roots_.back());
    destroyQueue_.clear();
    startQueue_.clear();
}

GameObject* Scene::Find(std::string_view name) const {
    GameObject* best = nullptr;
    for (const auto& object : objects_) {
        if (object->name() == name && (!best || object->GetInstanceID() < best->GetInstanceID())) {
            best = object.get();
        }
    }
    return best;
}

}  // namespace engine
