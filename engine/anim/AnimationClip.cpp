/*
 * Builds keyframe tracks and samples them at a given time. The Add calls find or create the bone's
 * track, insert the key in time order and stretch the clip's length to cover it. For playback, a
 * caller turns elapsed seconds into clip time with ClipTime, then passes a track's key list to
 * Sample, which finds the surrounding pair through Segment and blends it. Segment relies on the
 * sorted order that InsertKey maintains.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Euler.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Finds the first key not earlier than `time`, then overwrites it on an exact match or inserts
// before it. Times in a list therefore stay sorted and distinct.
template <typename T>
void InsertKey(std::vector<AnimationClip::Key<T>>& keys, float time, const T& value) {
    auto at = std::lower_bound(keys.begin(), keys.end(), time,
                               [](const AnimationClip::Key<T>& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == time) {
        at->value = value;
    } else {
        keys.insert(at, AnimationClip::Key<T>{time, value});
    }
}

// The two keys around `time` and the fraction between them.
template <typename T>
const AnimationClip::Key<T>* Segment(const std::vector<AnimationClip::Key<T>>& keys, float time, float& t) {
    // The search is for a strictly later key, so a time exactly on a key yields that key with t =
    // 0. With keys at 0, 1 and 3, time 2 gives the key at 1 and t = (2 - 1) / (3 - 1) = 0.5.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float tm, const AnimationClip::Key<T>& k) { return tm < k.time; });
    // Outside the keys t stays 0, which tells Sample not to read the element after the returned
    // one; after the last key there is none.
    if (next == keys.begin() || next == keys.end()) {
        t = 0.0f;
        return next == keys.begin() ? &keys.front() : &keys.back();
    }
    const auto& before = *(next - 1);
    const float span = next->time - before.time;
    t = span > 0.0f ? (time - before.time) / span : 0.0f;
    return &before;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, bool loop) : name_(std::move(name)), loop_(loop) {}

// The reference points into tracks_, so adding another track can invalidate it; use it at once.
AnimationClip::Track& AnimationClip::TrackFor(std::string_view bonePath) {
    for (Track& track : tracks_) {
        if (track.bonePath == bonePath) return track;
    }
    tracks_.push_back(Track{std::string(bonePath), {}, {}});
    return tracks_.back();
}

void AnimationClip::AddRotationKey(std::string_view bonePath, float time, const Quaternion& rotation) {
    time = std::max(time, 0.0f);
    InsertKey(TrackFor(bonePath).rotations, time, glm::normalize(rotation));
    length_ = std::max(length_, time);
}

void AnimationClip::AddPositionKey(std::string_view bonePath, float time, const Vector3& position) {
    time = std::max(time, 0.0f);
    InsertKey(TrackFor(bonePath).positions, time, position);
    length_ = std::max(length_, time);
}

float AnimationClip::ClipTime(float seconds) const {
    if (length_ <= 0.0f) return 0.0f;
    // With length 2, second 5 becomes 1 in a looping clip and 2 in one that holds its end.
    return loop_ ? Mathf::Repeat(seconds, length_) : Mathf::Clamp(seconds, 0.0f, length_);
}

Quaternion AnimationClip::Sample(const std::vector<Key<Quaternion>>& keys, float time) {
    if (keys.empty()) return kIdentityRotation;
    float t = 0.0f;
    const Key<Quaternion>* before = Segment(keys, time, t);
    if (t <= 0.0f) return before->value;
    return SlerpShortest(before->value, (before + 1)->value, t);
}

Vector3 AnimationClip::Sample(const std::vector<Key<Vector3>>& keys, float time) {
    if (keys.empty()) return Vector3(0.0f);
    float t = 0.0f;
    const Key<Vector3>* before = Segment(keys, time, t);
    if (t <= 0.0f) return before->value;
    return glm::mix(before->value, (before + 1)->value, t);
}

}  // namespace engine
