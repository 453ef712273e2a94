/*
 * Folds each frame into one running 64-bit value, so the result depends on the order of calls as
 * well as the data. AddFrame feeds in the frame number, the scene's trees with parents before
 * children, two run fields and the profile text; hex only reads the value.
 */
#include "tools/sim/StateHash.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/DependencyContainer.h"
#include "game/profile/Player.h"

namespace sim {

namespace {
template <typename Visit>
void Walk(const engine::Transform& node, const Visit& visit) {
    visit(node.gameObject());
    for (const engine::Transform* child : node.children()) Walk(*child, visit);
}
}  // namespace

void StateHash::Add(const void* bytes, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < size; ++i) {
        // XOR comes before the multiply, as FNV-1a requires; the product wraps modulo 2^64.
        hash_ ^= p[i];
        hash_ *= 1099511628211ull;
    }
}

void StateHash::AddFrame(std::int64_t frame, const engine::Scene& scene, const game::DependencyContainer& run,
                         const game::Player& profile) {
    AddValue(frame);
    for (const engine::GameObject* root : scene.roots()) {
        Walk(root->transform(), [this](const engine::GameObject& object) {
            const bool active = object.activeInHierarchy();
            AddValue(active);
            // An inactive object adds only its flag, but Walk still visits its children.
            if (!active) return;
            const engine::Vector3 p = object.transform().position();
            const float xyz[3] = {p.x, p.y, p.z};
            Add(xyz, sizeof xyz);
        });
    }
    AddValue(run.InGame);
    AddValue(run.RewardedCoins);
    const std::string text = profile.ToJson();
    Add(text.data(), text.size());
}

std::string StateHash::hex() const {
    // Sixteen digits plus the terminating zero.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash_));
    return digits;
}

}  // namespace sim
