// AnimationClip::FromJson: the clip reader, kept apart so that only it sees the JSON library.

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Euler.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads fields and remembers the first problem, naming the field it was found in.
class Reader {
  public:
    // Later messages are dropped, so the caller sees the problem met first. Returning false lets a
    // check end with `return Fail(...)`.
    bool Fail(const std::string& message) {
        if (error.empty()) error = message;
        return false;
    }

    bool Number(const Json& j, const std::string& where, float& out) {
        if (!j.is_number()) return Fail(where + " must be a number");
        out = j.get<float>();
        // JSON has no literal for infinity, but a number such as 1e39 fits a double and turns
        // infinite as a float. The test therefore looks at the converted value.
        return std::isfinite(out) || Fail(where + " must be finite");
    }

    template <std::size_t N>
    bool Numbers(const Json& j, const std::string& where, std::array<float, N>& out) {
        // The size must match exactly, so an array with extra elements is refused as well as a
        // short one. On failure `out` may be partly filled.
        if (!j.is_array() || j.size() != N)
            return Fail(where + " must be an array of " + std::to_string(N) + " numbers");
        for (std::size_t i = 0; i < N; ++i) {
            if (!Number(j[i], where + "[" + std::to_string(i) + "]", out[i])) return false;
        }
        return true;
    }

    bool KeyTime(const Json& key, const std::string& where, float& time) {
        // The contains check has to come before key["time"], because indexing a const JSON object
        // with an absent key is undefined behaviour in this library.
        if (!key.is_object() || !key.contains("time")) return Fail(where + " needs a \"time\"");
        if (!Number(key["time"], where + ".time", time)) return false;
        // The Add calls would raise a negative time to 0; in a JSON clip it is reported as an
        // error instead.
        return time >= 0.0f || Fail(where + ".time must not be negative");
    }

    // Null when the field is absent; an error when it is there but not an array.
    const Json* OptionalArray(const Json& object, const char* field, const std::string& where) {
        // Null covers both an absent field and a wrong type. Callers tell the two apart by whether
        // `error` has been set.
        if (!object.contains(field)) return nullptr;
        const Json& value = object[field];
        if (value.is_array()) return &value;
        Fail(where + "." + field + " must be an array");
        return nullptr;
    }

    // Adds one key to the clip once its time and value have passed every check. When a key has
    // both forms, "euler" is used and "quaternion" is not looked at.
    bool RotationKey(const Json& key, const std::string& at, const std::string& path, AnimationClip& clip) {
        float time = 0.0f;
        if (!KeyTime(key, at, time)) return false;
        if (key.contains("euler")) {
            std::array<float, 3> e{};
            if (!Numbers(key["euler"], at + ".euler", e)) return false;
            clip.AddRotationKey(path, time, EulerToQuaternion(Vector3(e[0], e[1], e[2])));
            return true;
        }
        if (key.contains("quaternion")) {
            std::array<float, 4> q{};
            if (!Numbers(key["quaternion"], at + ".quaternion", q)) return false;
            // The constructor takes w first while the file stores it last, so [0, 0, 0, 1] becomes
            // w = 1 with a zero vector part, the identity.
            const Quaternion rotation(q[3], q[0], q[1], q[2]);
            // Finite components can still square past the largest float.
            const float length = glm::length(rotation);
            if (!std::isfinite(length)) return Fail(at + ".quaternion must have a finite length");
            // AddRotationKey normalises what it is given, and a length this close to zero leaves
            // no meaningful rotation to scale up. Other lengths are accepted, so the file need not
            // hold unit quaternions.
            if (length < 1e-6f) return Fail(at + ".quaternion must not be zero");
            clip.AddRotationKey(path, time, rotation);
            return true;
        }
        return Fail(at + " needs \"euler\" or \"quaternion\"");
    }

    bool PositionKey(const Json& key, const std::string& at, const std::string& path, AnimationClip& clip) {
        float time = 0.0f;
        if (!KeyTime(key, at, time)) return false;
        if (!key.contains("value")) return Fail(at + " needs a \"value\"");
        std::array<float, 3> v{};
        if (!Numbers(key["value"], at + ".value", v)) return false;
        clip.AddPositionKey(path, time, Vector3(v[0], v[1], v[2]));
        return true;
    }

    // Reads one bone's keys into the clip. Tracks are created by the first key added, so a bone
    // with no keys leaves no track, and two entries with the same path add to one track.
    bool Bone(const Json& bone, const std::string& where, AnimationClip& clip) {
        if (!bone.is_object() || !bone.contains("path") || !bone["path"].is_string())
            return Fail(where + ".path must be a string");
        const std::string path = bone["path"].get<std::string>();
        if (const Json* keys = OptionalArray(bone, "rotations", where)) {
            for (std::size_t k = 0; k < keys->size(); ++k) {
                if (!RotationKey((*keys)[k], where + ".rotations[" + std::to_string(k) + "]", path, clip))
                    return false;
            }
        }
        if (const Json* keys = OptionalArray(bone, "positions", where)) {
            for (std::size_t k = 0; k < keys->size(); ++k) {
                if (!PositionKey((*keys)[k], where + ".positions[" + std::to_string(k) + "]", path, clip))
                    return false;
            }
        }
        // A "rotations" or "positions" field of the wrong type looks like an absent one above,
        // skipping its loop. This final look at `error` turns that case into a failure.
        return error.empty();
    }

    // Validates from the top down and stops at the first problem. The partly filled clip is a
    // local, so a failure discards it whole. "name" and "loop" are optional and default to an
    // empty name and false.
    std::optional<AnimationClip> Clip(const Json& root) {
        if (!root.is_object()) return Missing("the clip must be a JSON object");
        std::string name;
        if (root.contains("name")) {
            if (!root["name"].is_string()) return Missing("name must be a string");
            name = root["name"].get<std::string>();
        }
        bool loop = false;
        if (root.contains("loop")) {
            if (!root["loop"].is_boolean()) return Missing("loop must be true or false");
            loop = root["loop"].get<bool>();
        }
        AnimationClip clip(name, loop);
        // Absence is tested separately because OptionalArray reports nothing for it. An empty
        // array is accepted and gives a clip of length 0.
        if (!root.contains("bones")) return Missing("bones is missing");
        const Json* bones = OptionalArray(root, "bones", "clip");
        if (!bones) return std::nullopt;
        for (std::size_t b = 0; b < bones->size(); ++b) {
            if (!Bone((*bones)[b], "bones[" + std::to_string(b) + "]", clip)) return std::nullopt;
        }
        return clip;
    }

    std::string error;

  private:
    std::optional<AnimationClip> Missing(const std::string& message) {
        Fail(message);
        return std::nullopt;
    }
};

}  // namespace

std::optional<AnimationClip> AnimationClip::FromJson(std::string_view text, std::string* error) {
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value that
    // is tested below.
    const Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    Reader reader;
    std::optional<AnimationClip> clip;
    if (root.is_discarded()) {
        reader.Fail("not valid JSON");
    } else {
        clip = reader.Clip(root);
    }
    // Each path that yields no clip has recorded a message first, so the text is not empty here.
    // On success the caller's string is left as it was.
    if (!clip && error) *error = reader.error;
    return clip;
}

}  // namespace engine
