#pragma once
// A level's worth of trigger pickups for physics tests and benchmarks: 500 static trigger boxes in three
// lanes along 1,000 units of the z axis, and a kinematic trigger (the rider) riding the middle lane through
// them at 30 units per second, wrapping round at the end.

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace testing_support {

class TriggerField {
  public:
    static constexpr int kTriggers = 500;
    static constexpr float kSpeed = 30.0f;
    static constexpr float kLength = 1000.0f;

    explicit TriggerField(engine::Scene& scene) {
        for (int i = 0; i < kTriggers; ++i) {
            engine::GameObject& coin = scene.CreateGameObject("coin");
            coin.transform().SetPosition(
                engine::Vector3(static_cast<float>(i % 3 - 1) * 1.5f, 0.0f, 2.0f * static_cast<float>(i)));
            coin.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
        }
        rider_ = &scene.CreateGameObject("rider");
        auto& box = rider_->AddComponent<engine::BoxCollider>();
        box.SetSize(engine::Vector3(1.0f, 2.0f, 1.0f));
        box.SetIsTrigger(true);
        rider_->AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    }

    engine::GameObject& rider() const { return *rider_; }

    // Moves the rider on by one step of `dt` seconds.
    void Advance(float dt) {
        z_ = z_ > kLength ? 0.0f : z_ + kSpeed * dt;
        rider_->transform().SetPosition(engine::Vector3(0.0f, 0.0f, z_));
    }

  private:
    engine::GameObject* rider_ = nullptr;
    float z_ = 0.0f;
};

}  // namespace testing_support
