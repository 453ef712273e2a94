/*
 * Holds the parameters, states and transitions that an Animator plays from. States are referred to
 * by their index, so they have to be added before the transitions and the default state that name
 * them. Parameters are referred to by the hash of their name, which conditions store as well, so a
 * condition may be written before its parameter is added.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"

namespace engine {

// Returns the transition itself so that conditions can be chained; each call adds one more that
// must hold.
AnimatorController::Transition& AnimatorController::Transition::When(std::string_view parameter,
                                                                     ConditionMode mode, float threshold) {
    conditions.push_back(Condition{Animator::StringToHash(parameter), mode, threshold});
    return *this;
}

// Adding a name again replaces its type and default in place, so an id appears once in the list.
int AnimatorController::AddParameter(std::string_view name, ParameterType type, float defaultValue) {
    const int id = Animator::StringToHash(name);
    for (Parameter& p : parameters_) {
        if (p.id == id) {
            p = Parameter{std::string(name), id, type, defaultValue};
            return id;
        }
    }
    parameters_.push_back(Parameter{std::string(name), id, type, defaultValue});
    return id;
}

int AnimatorController::AddBool(std::string_view name, bool defaultValue) {
    return AddParameter(name, ParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

int AnimatorController::AddInt(std::string_view name, int defaultValue) {
    return AddParameter(name, ParameterType::Int, static_cast<float>(defaultValue));
}

int AnimatorController::AddFloat(std::string_view name, float defaultValue) {
    return AddParameter(name, ParameterType::Float, defaultValue);
}

int AnimatorController::AddTrigger(std::string_view name) {
    return AddParameter(name, ParameterType::Trigger, 0.0f);
}

int AnimatorController::AddState(std::string_view name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
    states_.push_back(State{std::string(name), Animator::StringToHash(name), std::move(clip), speed});
    // The result is the new state's index, for use in AddTransition and SetDefaultState. Names are
    // not checked for duplicates; FindState answers with the first match.
    return static_cast<int>(states_.size()) - 1;
}

// The reference points into transitions_ and can be invalidated by the next call, so finish
// setting up one transition before adding another.
AnimatorController::Transition& AnimatorController::AddTransition(int from, int to, float duration) {
    const int count = static_cast<int>(states_.size());
    if ((from != kAnyState && (from < 0 || from >= count)) || to < 0 || to >= count) {
        Log::Error("AnimatorController: transition {0} -> {1} names no state; add the states first", from,
                   to);
        // A refused call still has to return something that can be chained on. This spare object
        // is reset each time and is not in transitions_, so whatever is set on it has no effect on
        // playback.
        refused_ = Transition{};
        return refused_;
    }
    // A negative duration becomes 0, which the Animator treats as an instant switch.
    transitions_.push_back(Transition{from, to, std::max(duration, 0.0f), false, 1.0f, {}});
    return transitions_.back();
}

// An invalid index is logged and the previous default stays in place.
void AnimatorController::SetDefaultState(int index) {
    if (index < 0 || index >= static_cast<int>(states_.size())) {
        Log::Error("AnimatorController: no state {0} to be the default", index);
        return;
    }
    defaultState_ = index;
}

int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer refers to an element of parameters_, so adding a parameter can invalidate it. Null
// means the id is unknown.
const AnimatorController::Parameter* AnimatorController::FindParameter(int id) const {
    for (const Parameter& p : parameters_) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

}  // namespace engine
