#include "tools/sim/ScenePath.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sim {

namespace {

engine::GameObject* FindBelow(const engine::Transform& node, std::string_view name) {
    for (engine::Transform* child : node.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (engine::GameObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* FindByPath(const engine::Scene& scene, std::string_view path) {
    engine::GameObject* current = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (!current) {
            for (engine::GameObject* root : scene.roots())
                if (root->name() == name) {
                    current = root;
                    break;
                }
        } else {
            current = FindBelow(current->transform(), name);
        }
        if (!current) return nullptr;
    }
    return current;
}

std::optional<engine::Vector2> ScreenCentre(const engine::GameObject& object) {
    const auto* rect = engine::RectTransform::As(object.transform());
    if (!rect) return std::nullopt;
    // The canvas lays itself out when it draws or is hit; a run without pictures may not have done either
    // since the object moved (a list that has just made its cells), so the layout is brought up to date.
    for (engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
        if (auto* canvas = t->gameObject().GetComponent<engine::Canvas>()) canvas->drawList();
    }
    return rect->ScreenRect().center();
}

}  // namespace sim
