/*
 * Runs a state machine over animation clips and writes the resulting pose to transforms. Setting a
 * controller or rebinding resolves each clip track to a bone, resets the parameters and enters the
 * default state. From then on Evaluate picks a transition, advances the clocks and calls Pose,
 * which samples the current state and blends in the target while a crossfade runs. Bind keeps
 * trackBones_ parallel to the controller's states and their tracks, and Pose indexes it on that
 * basis.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/Animators.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

using Type = AnimatorController::ParameterType;

const char* TypeName(Type type) {
    switch (type) {
        case Type::Bool:
            return "bool";
        case Type::Int:
            return "int";
        case Type::Float:
            return "float";
        case Type::Trigger:
            return "trigger";
    }
    return "?";
}

// The flags separate a channel without keys from one that happens to hold the default value; Pose
// handles the two differently.
struct Sample {
    bool hasPosition = false;
    bool hasRotation = false;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Wrapping or clamping happens here, so state clocks can run past the clip's length and still
// count completed loops.
Sample SampleTrack(const AnimationClip& clip, const AnimationClip::Track& track, float seconds) {
    const float t = clip.ClipTime(seconds);
    Sample s;
    s.hasPosition = !track.positions.empty();
    s.hasRotation = !track.rotations.empty();
    if (s.hasPosition) s.position = AnimationClip::Sample(track.positions, t);
    if (s.hasRotation) s.rotation = AnimationClip::Sample(track.rotations, t);
    return s;
}

// The state name getters return references, so the empty answer needs an object that outlives the
// call.
const std::string& NoName() {
    static const std::string none;
    return none;
}

}  // namespace

void Animator::OnEnable() {
    Animators::Of(scene()).Add(*this);
}

void Animator::OnDisable() {
    Animators::Of(scene()).Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Dropping the bones makes Bind record new bind poses from where the transforms stand now. The
    // pointers in trackBones_ dangle from here until Restart rebuilds that table.
    bones_.clear();
    Restart();
}

void Animator::Bind() {
    trackBones_.clear();
    if (!controller_) return;
    for (const AnimatorController::State& state : controller_->states()) {
        // A state without a clip still gets an empty row, so that row i belongs to state i.
        std::vector<Bone*>& bones = trackBones_.emplace_back();
        if (!state.clip) continue;
        for (const AnimationClip::Track& track : state.clip->tracks()) {
            Transform* found = track.bonePath.empty() ? &transform() : transform().Find(track.bonePath);
            if (!found) {
                Log::Warning("Animator on '{0}': state '{1}' animates '{2}', which is not below it",
                             gameObject().name(), state.name, track.bonePath);
                // The null entry holds the track's place; without it later tracks would drive the
                // wrong bones.
                bones.push_back(nullptr);
                continue;
            }
            // Pointers to elements of an unordered_map survive rehashing, so those stored in
            // trackBones_ stay valid while more bones are added. Tracks with the same path in
            // different clips share one entry and one bind pose.
            Bone& bone = bones_[track.bonePath];
            if (bone.transform.get() != found) {
                // First bound (or a different object now): its present pose is the one Rebind returns to.
                bone.transform = found;
                bone.bindPosition = found->localPosition();
                bone.bindRotation = found->localRotation();
            }
            bones.push_back(&bone);
        }
    }
}

// Restores the recorded pose before binding again. Bones whose transform no longer exists are
// skipped.
void Animator::Rebind() {
    for (auto& [path, bone] : bones_) {
        if (Transform* t = bone.transform.get())
            t->SetLocalPositionAndRotation(bone.bindPosition, bone.bindRotation);
    }
    Restart();
}

void Animator::Restart() {
    Bind();
    ResetParameters();
    // Index -1 means nothing plays, and Evaluate then returns before it touches the state list.
    StartState(controller_ && !controller_->states().empty() ? controller_->defaultState() : -1);
}

void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorController::Parameter& p : controller_->parameters()) values_[p.id] = p.defaultValue;
}

// Enters a state at time 0 and drops any crossfade. Parameters are left alone, so an instant
// transition keeps their values.
void Animator::StartState(int index) {
    current_ = index;
    next_ = -1;
    currentTime_ = 0.0f;
    nextTime_ = 0.0f;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = 0.0f;
}

// Resolves a parameter for writing, checking id and type against the controller first. A rejected
// id therefore never creates an entry in values_.
float* Animator::Value(int id, Type type, const char* action) {
    const AnimatorController::Parameter* p = controller_ ? controller_->FindParameter(id) : nullptr;
    if (!p || p->type != type) {
        Log::Warning("Animator on '{0}': {1} of a {2} parameter with id {3}, which the controller lacks",
                     gameObject().name(), action, TypeName(type), id);
        return nullptr;
    }
    return &values_[id];
}

// The read-only lookup gives null without logging, and the getters turn that into false or 0.
const float* Animator::Value(int id, Type type) const {
    const AnimatorController::Parameter* p = controller_ ? controller_->FindParameter(id) : nullptr;
    if (!p || p->type != type) return nullptr;
    auto at = values_.find(id);
    return at == values_.end() ? nullptr : &at->second;
}

void Animator::SetBool(int id, bool value) {
    if (float* v = Value(id, Type::Bool, "setting")) *v = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int id) const {
    const float* v = Value(id, Type::Bool);
    return v && *v != 0.0f;
}

void Animator::SetInteger(int id, int value) {
    // Values of every type are stored as floats, which hold integers exactly up to 16,777,216 in
    // magnitude.
    if (float* v = Value(id, Type::Int, "setting")) *v = static_cast<float>(value);
}

int Animator::GetInteger(int id) const {
    const float* v = Value(id, Type::Int);
    return v ? static_cast<int>(*v) : 0;
}

void Animator::SetFloat(int id, float value) {
    if (float* v = Value(id, Type::Float, "setting")) *v = value;
}

float Animator::GetFloat(int id) const {
    const float* v = Value(id, Type::Float);
    return v ? *v : 0.0f;
}

void Animator::SetTrigger(int id) {
    if (float* v = Value(id, Type::Trigger, "setting")) *v = 1.0f;
}

void Animator::ResetTrigger(int id) {
    if (float* v = Value(id, Type::Trigger, "resetting")) *v = 0.0f;
}

// All conditions must hold, so a transition with none passes at once and depends on its exit time
// alone.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    using Mode = AnimatorController::ConditionMode;
    for (const AnimatorController::Condition& c : t.conditions) {
        auto at = values_.find(c.parameterId);
        if (at == values_.end()) return false;  // a condition on a parameter the controller lacks never holds
        const float v = at->second;
        bool holds = false;
        switch (c.mode) {
            case Mode::If:
                holds = v != 0.0f;
                break;
            case Mode::IfNot:
                holds = v == 0.0f;
                break;
            case Mode::Greater:
                holds = v > c.threshold;
                break;
            case Mode::Less:
                holds = v < c.threshold;
                break;
            case Mode::Equals:
                holds = v == c.threshold;
                break;
            case Mode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Resets only triggers; a bool or number used in the same transition keeps its value. It must run
// after ConditionsHold has succeeded, otherwise a trigger would be spent on a transition that is
// not taken.
void Animator::ConsumeTriggers(const AnimatorController::Transition& t) {
    for (const AnimatorController::Condition& c : t.conditions) {
        const AnimatorController::Parameter* p = controller_->FindParameter(c.parameterId);
        if (p && p->type == Type::Trigger) values_[c.parameterId] = 0.0f;
    }
}

// Takes at most one transition. Those from any state are tried before the current state's own, and
// within each group the order of adding decides.
void Animator::CheckTransitions() {
    const AnimatorController::State& state = controller_->states()[current_];
    const float length = state.clip ? state.clip->length() : 0.0f;
    // The value keeps growing over loops: 3 seconds into a 2 second clip is 1.5, so an exit time
    // of 1 is met once the first pass is complete. A state with no clip, or one of length 0,
    // counts as exactly one pass.
    const float normalised = length > 0.0f ? currentTime_ / length : 1.0f;
    for (bool anyState : {true, false}) {
        for (const AnimatorController::Transition& t : controller_->transitions()) {
            if (anyState ? t.from != AnimatorController::kAnyState : t.from != current_) continue;
            // Without this, an any-state transition whose condition stays true would restart its
            // own target on each evaluation.
            if (anyState && t.to == current_) continue;
            if (t.hasExitTime && normalised < t.exitTime) continue;
            if (!ConditionsHold(t)) continue;
            ConsumeTriggers(t);
            if (t.duration <= 0.0f) {
                StartState(t.to);
            } else {
                next_ = t.to;
                nextTime_ = 0.0f;
                fadeElapsed_ = 0.0f;
                fadeDuration_ = t.duration;
            }
            return;
        }
    }
}

// Transitions are checked before time advances, and not at all while a crossfade runs, so a fade
// cannot be interrupted by another. A state entered by an instant transition already advances by
// this `dt`.
void Animator::Evaluate(float dt) {
    if (!controller_ || current_ < 0) return;
    if (next_ < 0) CheckTransitions();
    const auto& states = controller_->states();
    currentTime_ += dt * states[current_].speed;
    if (next_ >= 0) {
        nextTime_ += dt * states[next_].speed;
        // The fade runs on plain `dt`, unaffected by either state's speed. With a duration of 0.25
        // and steps of 0.1 it ends on the third evaluation, at about 0.3.
        fadeElapsed_ += dt;
        if (fadeElapsed_ >= fadeDuration_) {
            current_ = next_;
            // The target's clock is carried over, so its clip continues from where the fade
            // brought it.
            currentTime_ = nextTime_;
            next_ = -1;
        }
    }
    Pose();
}

// Writes each bone once: first those of the current state, then those only the crossfade target
// animates. Needs a valid current_ and a table built by Bind for this controller.
void Animator::Pose() {
    const auto& states = controller_->states();
    const AnimatorController::State& a = states[current_];
    const AnimatorController::State* b = next_ >= 0 ? &states[next_] : nullptr;
    const float w = transitionWeight();
    // The crossfade target's sample of a bone (its tracks are looked up by bone).
    const auto sampleOfNext = [&](const Bone* bone) {
        if (b && b->clip) {
            const auto& bones = trackBones_[static_cast<std::size_t>(next_)];
            for (std::size_t i = 0; i < bones.size(); ++i) {
                if (bones[i] == bone) return SampleTrack(*b->clip, b->clip->tracks()[i], nextTime_);
            }
        }
        return Sample{};
    };
    // Every bone either state animates; a channel only one of them animates blends with the bind pose.
    const auto apply = [&](Bone* bone, const Sample& sa) {
        Transform* t = bone ? bone->transform.get() : nullptr;
        if (!t) return;
        const Sample sb = sampleOfNext(bone);
        // Starting from the present local values means a channel that neither state animates is
        // written back unchanged.
        Vector3 position = t->localPosition();
        Quaternion rotation = t->localRotation();
        if (sa.hasPosition || sb.hasPosition) {
            const Vector3 pa = sa.hasPosition ? sa.position : bone->bindPosition;
            // If only the current state moves the bone, to x = 2, and its bind position is x = 0,
            // a weight of 0.25 gives 1.5.
            position = b ? glm::mix(pa, sb.hasPosition ? sb.position : bone->bindPosition, w) : pa;
        }
        if (sa.hasRotation || sb.hasRotation) {
            const Quaternion ra = sa.hasRotation ? sa.rotation : bone->bindRotation;
            rotation = b ? SlerpShortest(ra, sb.hasRotation ? sb.rotation : bone->bindRotation, w) : ra;
        }
        t->SetLocalPositionAndRotation(position, rotation);
    };
    // The current state's bones are its tracks, in order.
    const auto& ownBones = trackBones_[static_cast<std::size_t>(current_)];
    for (std::size_t i = 0; i < ownBones.size(); ++i) {
        if (ownBones[i]) apply(ownBones[i], SampleTrack(*a.clip, a.clip->tracks()[i], currentTime_));
    }
    if (!b) return;
    for (Bone* bone : trackBones_[static_cast<std::size_t>(next_)]) {
        // Bones shared with the current state were blended above. Applying them again with an
        // empty source sample would replace that result with a blend from the bind pose.
        if (std::find(ownBones.begin(), ownBones.end(), bone) == ownBones.end()) apply(bone, Sample{});
    }
}

const std::string& Animator::currentStateName() const {
    return controller_ && current_ >= 0 ? controller_->states()[current_].name : NoName();
}

const std::string& Animator::nextStateName() const {
    return controller_ && next_ >= 0 ? controller_->states()[next_].name : NoName();
}

float Animator::transitionWeight() const {
    // The duration test also keeps the division below from dividing by zero.
    if (next_ < 0 || fadeDuration_ <= 0.0f) return 0.0f;
    return Mathf::Clamp01(fadeElapsed_ / fadeDuration_);
}

}  // namespace engine
