/*
 * Checks animation clips in isolation, without an Animator: how keys added in code are sampled
 * over time, and how a clip is read from JSON. Sampling takes two steps, first ClipTime, which
 * maps elapsed seconds into the clip by looping or holding, and then Sample, which blends between
 * the keys of one track. Reading gives either a clip or nothing plus an error text that points to
 * the offending field by its path.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/math/Euler.h"

using engine::AnimationClip;
using engine::Quaternion;
using engine::Vector3;

// The keys run from x = 0 and yaw 0 at 0 s to x = 2 and yaw 90 at 1 s, so halfway gives 1 and 45.
// Past the end, a looping clip wraps, taking 2.25 s to 0.25 s and thus x = 0.5 and yaw 22.5, while
// a clip played once holds its last key, as at 7 s. Negative time holds the first key.
TEST(AnimationClip, SamplesBetweenKeysLoopingOrHolding) {
    struct Case {
        bool loop;
        float seconds;
        float expectedX;
        float expectedYaw;
    };
    const Case cases[] = {
        {false, 0.0f, 0.0f, 0.0f},  {false, 0.5f, 1.0f, 45.0f}, {false, 1.0f, 2.0f, 90.0f},
        {false, 7.0f, 2.0f, 90.0f}, {true, 1.5f, 1.0f, 45.0f},  {true, 2.25f, 0.5f, 22.5f},
        {false, -1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "loop " : "once ") << c.seconds);
        AnimationClip clip("turn", c.loop);
        // Keys added out of order are sorted.
        clip.AddPositionKey("Hips", 1.0f, Vector3(2.0f, 0.0f, 0.0f));
        clip.AddPositionKey("Hips", 0.0f, Vector3(0.0f));
        clip.AddRotationKey("Hips", 0.0f, engine::kIdentityRotation);
        clip.AddRotationKey("Hips", 1.0f, engine::EulerToQuaternion(Vector3(0.0f, 90.0f, 0.0f)));
        // Position and rotation keys for the same path share one track.
        ASSERT_EQ(clip.tracks().size(), 1u);
        EXPECT_FLOAT_EQ(clip.length(), 1.0f);
        const float t = clip.ClipTime(c.seconds);
        const AnimationClip::Track& track = clip.tracks()[0];
        EXPECT_NEAR(AnimationClip::Sample(track.positions, t).x, c.expectedX, 1e-4f);
        // AngleBetween gives the size of the turn from rest, not its direction.
        EXPECT_NEAR(
            engine::AngleBetween(AnimationClip::Sample(track.rotations, t), engine::kIdentityRotation),
            c.expectedYaw, 0.05f);
    }
}

TEST(AnimationClip, ReadsJson) {
    std::string error;
    const auto clip = AnimationClip::FromJson(R"({
        "name": "dance", "loop": true,
        "bones": [
            {"path": "Hips/Spine",
             "rotations": [{"time": 0, "euler": [0, 0, 0]}, {"time": 0.5, "quaternion": [0, 0.7071068, 0, 0.7071068]}],
             "positions": [{"time": 0.25, "value": [0, 1, 0]}]},
            {"path": "", "positions": [{"time": 1, "value": [1, 2, 3]}]}
        ]})",
                                              &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name(), "dance");
    EXPECT_TRUE(clip->loop());
    // The latest key of any track sets the length: here the second bone's at 1 s, not the first
    // bone's at 0.5 s.
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    ASSERT_EQ(clip->tracks().size(), 2u);
    EXPECT_EQ(clip->tracks()[0].bonePath, "Hips/Spine");
    // The file lists a quaternion as x, y, z, w. With 0.7071068, the sine and cosine of 45
    // degrees, in y and w, it is a turn of 90 degrees about y.
    EXPECT_NEAR(engine::AngleBetween(clip->tracks()[0].rotations[1].value,
                                     engine::EulerToQuaternion(Vector3(0.0f, 90.0f, 0.0f))),
                0.0f, 0.01f);
    EXPECT_EQ(clip->tracks()[1].positions[0].value, Vector3(1.0f, 2.0f, 3.0f));
}

TEST(AnimationClip, MalformedJsonIsRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* error;
    };
    // 3e38 still fits a float, but its square does not, so that quaternion fails on its length,
    // while 1e39 is already too large to be a float. A bone with neither rotations nor positions
    // is accepted, which is why the case with two bones reports bones[1].
    const Case cases[] = {
        {"{", "not valid JSON"},
        {"[1, 2]", "the clip must be a JSON object"},
        {R"({"name": "x"})", "bones is missing"},
        {R"({"bones": {}})", "clip.bones must be an array"},
        {R"({"loop": "yes", "bones": []})", "loop must be true or false"},
        {R"({"bones": [{"rotations": []}]})", "bones[0].path must be a string"},
        {R"({"bones": [{"path": "a", "rotations": [{"euler": [0, 0, 0]}]}]})",
         "bones[0].rotations[0] needs a \"time\""},
        {R"({"bones": [{"path": "a", "rotations": [{"time": -1, "euler": [0, 0, 0]}]}]})",
         "bones[0].rotations[0].time must not be negative"},
        {R"({"bones": [{"path": "a", "rotations": [{"time": 0, "euler": [0, 0]}]}]})",
         "bones[0].rotations[0].euler must be an array of 3 numbers"},
        {R"({"bones": [{"path": "a", "rotations": [{"time": 0, "quaternion": [0, 0, 0, 0]}]}]})",
         "bones[0].rotations[0].quaternion must not be zero"},
        {R"({"bones": [{"path": "a", "rotations": [{"time": 0, "quaternion": [3e38, 3e38, 0, 1]}]}]})",
         "bones[0].rotations[0].quaternion must have a finite length"},
        {R"({"bones": [{"path": "a", "rotations": [{"time": 1e39, "euler": [0, 0, 0]}]}]})",
         "bones[0].rotations[0].time must be finite"},
        {R"({"bones": [{"path": "a", "positions": [{"time": 0, "value": [0, -1e39, 0]}]}]})",
         "bones[0].positions[0].value[1] must be finite"},
        {R"({"bones": [{"path": "a", "rotations": [{"time": 0}]}]})",
         "bones[0].rotations[0] needs \"euler\" or \"quaternion\""},
        {R"({"bones": [{"path": "a"}, {"path": "b", "positions": [{"time": 0, "value": [0, "1", 0]}]}]})",
         "bones[1].positions[0].value[1] must be a number"},
        {R"({"bones": [{"path": "a", "positions": [{"time": 0}]}]})",
         "bones[0].positions[0] needs a \"value\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(c.text, &error));
        // The whole text is compared, so the indexes in the field's path must be right too.
        EXPECT_EQ(error, c.error);
    }
}
