#pragma once
// AnimationClip: keyframed bone-local rotations and positions, as data. Bones are named by their path below
// the animator's object ("Hips/Spine"; "" is the animator's own object). Between two keys a rotation turns
// the shortest way and a position moves in a straight line; before the first key and after the last the
// nearest key holds. A looping clip repeats every `length` seconds, a clip that does not loop holds its end.
// Build one in code with the Add* calls, or read one from JSON with FromJson.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class AnimationClip {
  public:
    template <typename T>
    struct Key {
        float time;
        T value;
    };
    struct Track {
        std::string bonePath;
        std::vector<Key<Quaternion>> rotations;  // sorted by time
        std::vector<Key<Vector3>> positions;     // sorted by time
    };

    explicit AnimationClip(std::string name = {}, bool loop = false);

    const std::string& name() const { return name_; }
    bool loop() const { return loop_; }
    void SetLoop(bool value) { loop_ = value; }
    // The time of the last key (0 for an empty clip).
    float length() const { return length_; }

    // Adds a key (a key at the same time on the same curve replaces it). Negative times read as 0.
    void AddRotationKey(std::string_view bonePath, float time, const Quaternion& rotation);
    void AddPositionKey(std::string_view bonePath, float time, const Vector3& position);

    const std::vector<Track>& tracks() const { return tracks_; }

    // Clip time for `seconds` since the clip started: wrapped when it loops, clamped to [0, length]
    // otherwise.
    float ClipTime(float seconds) const;
    static Quaternion Sample(const std::vector<Key<Quaternion>>& keys, float time);
    static Vector3 Sample(const std::vector<Key<Vector3>>& keys, float time);

    // Reads a clip from JSON text:
    //   {"name": "dance", "loop": true, "bones": [
    //     {"path": "Hips/Spine",
    //      "rotations": [{"time": 0, "euler": [0, 10, 0]}, {"time": 0.5, "quaternion": [0, 0, 0, 1]}],
    //      "positions": [{"time": 0, "value": [0, 1, 0]}]}]}
    // Euler angles are degrees in the engine's convention; quaternions are [x, y, z, w]. On malformed input
    // it returns nothing and, when `error` is given, a message naming the field.
    static std::optional<AnimationClip> FromJson(std::string_view text, std::string* error = nullptr);

  private:
    Track& TrackFor(std::string_view bonePath);

    std::string name_;
    bool loop_;
    float length_ = 0.0f;
    std::vector<Track> tracks_;
};

}  // namespace engine
