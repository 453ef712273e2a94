#include "content/DemoScene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Euler.h"

namespace content {

namespace {

// Moves forward at a constant speed and reports its position each frame.
class DemoMover : public engine::Component {
  public:
    float speed = 12.0f;
    void Start() override { engine::Log::Info("mover: start at z={0}", transform().position().z); }
    void Update() override {
        transform().SetPosition(transform().position() +
                                engine::Vectors::forward * speed * engine::Time::deltaTime());
        engine::Log::Info("frame {0}: mover z={1}", engine::Time::frameCount(), transform().position().z);
    }
};

// Turns about the forward axis, as the rider rolls around the tube.
class DemoSpinner : public engine::Component {
  public:
    float degreesPerSecond = 90.0f;
    void FixedUpdate() override {
        const engine::Vector3 e = transform().localEulerAngles();
        transform().SetLocalEulerAngles({e.x, e.y, e.z + degreesPerSecond * engine::Time::deltaTime()});
    }
    void LateUpdate() override {
        engine::Log::Info("frame {0}: spinner roll={1}", engine::Time::frameCount(),
                          transform().localEulerAngles().z);
    }
};

}  // namespace

engine::GameObject& BuildDemoScene(engine::Scene& scene) {
    const engine::Prefab demo("demo", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = s.CreateGameObject("Demo", parent);
        s.CreateGameObject("Mover", &root.transform()).AddComponent<DemoMover>();
        s.CreateGameObject("Spinner", &root.transform()).AddComponent<DemoSpinner>();
        return root;
    });
    return scene.Instantiate(demo);
}

}  // namespace content
