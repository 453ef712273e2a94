#pragma once
// AnimatorController: the state machine an Animator plays, as data shared by every animator that uses it.
// Parameters (bool, int, float, trigger) with their defaults, states that each play a clip, and transitions
// that fire when all their conditions hold:
//   - the current state's transitions and the any-state ones are checked every evaluation while no
//     crossfade runs: any-state transitions first, then the state's own, in the order they were added; the
//     first that holds wins (an any-state transition never restarts the state it would go to);
//   - a transition with an exit time also waits until the source state has played that many clip lengths
//     (normalised time: 1 = once through);
//   - firing consumes the triggers its conditions read, and crossfades to the target over `duration`
//     seconds (0: at once).
// The first state added is the default state.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController {
  public:
    enum class ParameterType { Bool, Int, Float, Trigger };
    struct Parameter {
        std::string name;
        int id = 0;  // Animator::StringToHash(name)
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0.0f;  // bools and triggers: 0 or 1; ints: whole numbers
    };

    enum class ConditionMode {
        If,        // bool or trigger is set
        IfNot,     // bool is clear
        Greater,   // int or float > threshold
        Less,      // int or float < threshold
        Equals,    // int == threshold
        NotEqual,  // int != threshold
    };
    struct Condition {
        int parameterId = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };

    static constexpr int kAnyState = -1;
    struct Transition {
        int from = kAnyState;  // a state index, or kAnyState
        int to = 0;
        float duration = 0.25f;  // seconds of crossfade
        bool hasExitTime = false;
        float exitTime = 1.0f;  // normalised time of the source state
        std::vector<Condition> conditions;

        // Adds a condition on a parameter by name (builder style).
        Transition& When(std::string_view parameter, ConditionMode mode, float threshold = 0.0f);
    };

    struct State {
        std::string name;
        int nameHash = 0;
        std::shared_ptr<const AnimationClip> clip;  // may be null: the state poses nothing
        float speed = 1.0f;
    };

    // Each returns the parameter's id. A second parameter of the same name replaces the first.
    int AddBool(std::string_view name, bool defaultValue = false);
    int AddInt(std::string_view name, int defaultValue = 0);
    int AddFloat(std::string_view name, float defaultValue = 0.0f);
    int AddTrigger(std::string_view name);

    // Returns the state's index.
    int AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
    // A transition between two states (or from kAnyState); returns it for conditions (valid until the next
    // AddTransition). Indices out of range
    // are refused (logged): the returned transition is then not part of the controller.
    Transition& AddTransition(int from, int to, float duration = 0.25f);

    void SetDefaultState(int index);
    int defaultState() const { return defaultState_; }

    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& transitions() const { return transitions_; }
    // Index of the state with that name, or -1.
    int FindState(std::string_view name) const;
    const Parameter* FindParameter(int id) const;

  private:
    int AddParameter(std::string_view name, ParameterType type, float defaultValue);

    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    Transition refused_;
    int defaultState_ = 0;
};

}  // namespace engine
