#pragma once
// Animator: plays an AnimatorController on the bones below its object. Each evaluation (the scene's
// Animators, in the loop's Animators phase, once per frame with the scaled frame time) checks the
// transitions, advances the current state (and the crossfade target), and writes the bones' local rotations
// and positions. Bones are found by the clips' paths below this object when the controller is set and on
// Rebind; a bone that is missing is logged once and skipped.
//
// A disabled animator (SetEnabled(false), or an inactive object) writes nothing: the bones are left to
// whatever else moves them (physics, for a ragdoll). It keeps its state and parameters; Rebind returns to
// the default state and parameter values and puts the bones back in the pose they had when first bound.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform;

class Animator : public Component {
  public:
    // The id of a parameter or state name (32-bit FNV-1a), the same in every run and on every platform.
    static constexpr int StringToHash(std::string_view name) {
        std::uint32_t hash = 2166136261u;
        for (char c : name) {
            hash ^= static_cast<std::uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int>(hash);
    }

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // Binds the bones and starts the default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    // Parameters by name or id. Setting a parameter the controller lacks, or of another type, is logged and
    // ignored; getting one answers false / 0.
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    // A trigger stays set until a transition consumes it (or ResetTrigger / Rebind clears it).
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);

    // Default state, default parameters, no crossfade; bones re-bound and back in their first bound pose.
    void Rebind();

    // Advances by `dt` seconds and poses the bones (the scene's Animators call it with the frame's time).
    void Evaluate(float dt);

    // The state being played (the source while a crossfade runs), or "" without a controller.
    const std::string& currentStateName() const;
    bool IsInTransition() const { return next_ >= 0; }
    // The crossfade target, or "" when none runs.
    const std::string& nextStateName() const;
    // Weight of the crossfade target in the pose, in [0, 1]; 0 when no crossfade runs.
    float transitionWeight() const;
    // Seconds the current state has played.
    float currentStateTime() const { return currentTime_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Bone {
        Ref<Transform> transform;
        Vector3 bindPosition{0.0f};
        Quaternion bindRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    float* Value(int id, AnimatorController::ParameterType type, const char* typeName);
    const float* Value(int id, AnimatorController::ParameterType type) const;
    void Bind();
    // Binds the bones again and starts the default state with default parameters.
    void Restart();
    void ResetParameters();
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void ConsumeTriggers(const AnimatorController::Transition& t);
    void CheckTransitions();
    void StartState(int index);
    void Pose();

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<int, float> values_;        // by parameter id; the controller's parameters only
    std::unordered_map<std::string, Bone> bones_;  // by path; bind poses outlive rebinds
    // Per state, per clip track: the bone path's entry in bones_ (null when the bone is missing).
    std::vector<std::vector<Bone*>> trackBones_;
    int current_ = -1;
    int next_ = -1;
    float currentTime_ = 0.0f;
    float nextTime_ = 0.0f;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
};

}  // namespace engine
