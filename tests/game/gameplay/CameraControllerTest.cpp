/*
 * Drives a camera through static channels over fixed-length frames and checks its three ways of
 * moving: direct placement, a timed flight with an arrival action, and following a target. The rig
 * holds one camera and one target, and its log records the arrival actions, so a test can tell
 * whether an action ran, how often and when. Requests overlap on purpose: one made in mid-flight
 * has to finish that flight before it takes effect.
 */
#include "game/gameplay/CameraController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/math/Euler.h"
#include "tests/support/FrameLoop.h"

using engine::Vector3;
using game::CameraController;

namespace {

class CameraRig : public ::testing::Test {
  public:
    CameraRig() {
        camera = &f.scene.CreateGameObject("Camera").AddComponent<CameraController>();
        target = &f.scene.CreateGameObject("Target").transform();
        target->SetPosition(Vector3(0.0f, 2.0f, 10.0f));
        target->SetEulerAngles(Vector3(20.0f, 0.0f, 0.0f));
    }
    // The frame loop is a member and is destroyed only after this body, so the scene is cleared
    // here: the camera's channel subscriptions must be gone before the listeners are counted.
    ~CameraRig() override {
        f.scene.Clear();
        EXPECT_EQ(engine::ChannelBase::TotalListenerCount(), 0u);
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses none: 0.52 s is 26 frames and 1.52 s is 76.
    void Seconds(float s) { f.Run(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
    Vector3 Position() const { return camera->transform().position(); }

    testing_support::FrameLoop f;
    CameraController* camera = nullptr;
    engine::Transform* target = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(CameraRig, AFlightTakesItsDurationsThenRunsTheArrivalActionAndEnds) {
    CameraController::SetTweenCameraPositionAction.Raise(
        Vector3(0.0f, 0.0f, 15.0f), Vector3(0.0f, 90.0f, 0.0f), [this] { log.push_back("arrived"); });
    EXPECT_TRUE(camera->IsFlying());
    Seconds(1.0f);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 90.0f, 0.01f);  // the turn is done after 1 s
    EXPECT_LT(Position().z, 15.0f);
    EXPECT_TRUE(log.empty());
    // With the first second this makes 76 frames, enough for the move, which outlasts the turn, to
    // end.
    Seconds(0.52f);
    EXPECT_EQ(log, (std::vector<std::string>{"arrived"}));
    EXPECT_EQ(Position(), Vector3(0.0f, 0.0f, 15.0f));
    EXPECT_FALSE(camera->IsFlying());
}

TEST_F(CameraRig, AFlightToWhereTheCameraIsStillTakesItsFullDuration) {
    // The goal equals the current position, so there is no distance to cover, yet the action must
    // wait out the time: it is due between 1.4 s and 1.52 s.
    CameraController::SetTweenCameraPositionAction.Raise(Position(), Vector3(0.0f),
                                                         [this] { log.push_back("arrived"); });
    Seconds(1.4f);
    EXPECT_TRUE(log.empty());
    Seconds(0.12f);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(CameraRig, EveryRequestDuringAFlightFirstLandsItAndRunsItsAction) {
    struct Case {
        const char* name;
        std::function<void(CameraRig&)> request;
        Vector3 afterwards;  // where the camera is right after the request
    };
    const Case cases[] = {
        {"placement",
         [](CameraRig&) {
             CameraController::SetCameraPositionAction.Raise(Vector3(7.0f, 0.0f, 0.0f), Vector3(0.0f));
         },
         Vector3(7.0f, 0.0f, 0.0f)},
        {"follow", [](CameraRig& r) { CameraController::SetTargetAction.Raise(*r.target); },
         Vector3(0.0f, 0.0f, 15.0f)},
        {"another flight",
         [](CameraRig&) {
             CameraController::SetTweenCameraPositionAction.Raise(Vector3(-5.0f, 0.0f, 0.0f), Vector3(0.0f),
                                                                  nullptr);
         },
         Vector3(0.0f, 0.0f, 15.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        camera->SetCameraPosition(Vector3(0.0f), Vector3(0.0f));
        // The action logs the camera's z while it runs, which shows that the camera is put on the
        // goal first and the action called second.
        CameraController::SetTweenCameraPositionAction.Raise(
            Vector3(0.0f, 0.0f, 15.0f), Vector3(0.0f),
            [this] { log.push_back("arrived " + std::to_string(Position().z)); });
        Seconds(0.5f);
        c.request(*this);
        EXPECT_EQ(log, (std::vector<std::string>{"arrived 15.000000"}));
        // A placement is applied after the landing and decides the position at once. A follow and
        // a new flight move the camera only in later frames, so it still stands at z 15.
        EXPECT_EQ(Position(), c.afterwards);
        // Two more seconds pass so that a leftover of the landed flight would show up as a second
        // entry.
        Seconds(2.0f);
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(CameraRig, TheStartFlightsArrivalHandsOverToTheFollow) {
    // The rider's begin-moving action only sets a target: that completes nothing more.
    CameraController::SetTweenCameraPositionAction.Raise(target->position() + Vector3(0.0f, 0.0f, 5.0f),
                                                         target->eulerAngles(), [this] {
                                                             log.push_back("arrived");
                                                             // Raised while the flight is completing: setting the
                                                             // target here must not land the same flight again,
                                                             // or "arrived" would be logged twice.
                                                             CameraController::SetTargetAction.Raise(*target);
                                                         });
    Seconds(1.52f);
    EXPECT_EQ(log, (std::vector<std::string>{"arrived"}));
    EXPECT_EQ(camera->Target(), target);
    EXPECT_FALSE(camera->IsFlying());
    // Following: each 20 ms frame closes 10 × 0.02 = a fifth of the gap.
    const Vector3 before = Position();
    f.Run(1, 0.02f);
    EXPECT_NEAR(glm::length(Position() - target->position()), 0.8f * glm::length(before - target->position()),
                1e-3f);
    // A hundred frames each leave 0.8 of the gap, so practically nothing of it remains.
    Seconds(2.0f);
    EXPECT_LT(glm::length(Position() - target->position()), 1e-3f);
    EXPECT_LT(engine::AngleBetween(camera->transform().rotation(), target->rotation()), 0.05f);
    // The followed object goes: the camera stays where it is.
    target->SetPosition(Vector3(50.0f));
    f.scene.Destroy(target->gameObject());  // at the end of this frame
    f.Run(1, 0.02f);
    // Read after the frame in which the target moved and went, as the camera may still have closed
    // part of the gap in it.
    const Vector3 left = Position();
    EXPECT_NE(left, Vector3(50.0f));
    Seconds(0.5f);
    EXPECT_EQ(Position(), left);
    EXPECT_EQ(camera->Target(), nullptr);
}
