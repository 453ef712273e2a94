/*
 * Checks how SDL events and scripted steps become touches, and how window and key events pause or
 * quit the application. The SdlInput tests push events onto SDL's queue; Frame drains it into the
 * translator, advances the held keys and calls Input::BeginFrame, after which the touches are
 * read. The lifecycle tests hand events to an SdlPlatform, directly or through Run, and watch the
 * Application's listeners and quit flag. The scripted tests step a HeadlessPlatform by fixed
 * times. Input and Application are global state, so the fixture and the lifecycle tests reset them
 * before and after use.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/ScopedConnection.h"
#include "engine/input/Input.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlInputTranslator.h"
#include "engine/platform/sdl/SdlPlatform.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Synthetic events go through SDL's own queue (SDL_PushEvent / SDL_PollEvent), as a window would send them.
class SdlInput : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Input is static and outlives a test, so touches left by an earlier one are dropped here,
        // before the first event.
        Input::Reset();
        // A high-DPI window: 270×480 screen units, 540×960 drawable pixels.
        translator.SetSizes(270, 480, 540, 960);
    }
    void TearDown() override {
        Input::Reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on an error, so comparing with 1 catches both ways of losing it. SDL copies the
    // event, so the parameter may go out of scope.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // A frame of `seconds` as the platform runs it: the events, then the held steering keys' slide.
    void Frame(double seconds = 0.0) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) translator.Handle(e);
        // The slide must follow the events, so that a key counts in the frame it arrives in: an A
        // queued before Frame(0.1) while Right is held already cancels that 0.1 s of sliding.
        translator.Advance(seconds);
        Input::BeginFrame();
    }
    // SDL_Event is a union and its motion and button members are laid out differently, so the
    // position has to be written through the member that matches the type. A `which` of
    // SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not in
    // screen units as for the mouse. A `device` of SDL_MOUSE_TOUCHID marks a finger event that SDL
    // made from the mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    engine::SdlInputTranslator translator;
};

TEST_F(SdlInput, TheMouseIsTouchZeroWhileTheLeftButtonIsDownInDrawablePixelsFromTheBottom) {
    Push(Mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is no touch
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 80));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The drawable is twice the window in both directions: x is 100 * 2 = 200, and y is 80 * 2 =
    // 160 from the top, which is 800 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 960 - 160));

    Push(Mouse(SDL_MOUSEMOTION, 110, 70));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (200, 800) to (220, 820): SDL's y fell from 80 to 70, and the flip makes that a rise of
    // 20 pixels.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 20));  // up the screen is +y

    Push(Mouse(SDL_MOUSEBUTTONUP, 110, 70));
    Frame();
    // A lifted touch is still listed for one frame as Ended and is gone in the next, so a reader
    // that polls once a frame can see the end.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInput, OtherButtonsAndSdlsMouseCopiesOfTouchesAreNotTouches) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    // SDL can report one contact both as a touch and as a mouse event. Counting the copies in this
    // line and the next would give two touches for one finger or one click.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInput, FingersAreScaledToTheDrawableAndCountedTogetherWithTheMouse) {
    Push(Finger(SDL_FINGERDOWN, 11, 0.25f, 0.75f));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 11);
    // 0.25 * 540 = 135 across; 0.75 of the height from the top leaves 0.25 * 960 = 240 from the
    // bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(135, 240));
    EXPECT_EQ(Input::GetTouch(1).fingerId, engine::SdlInputTranslator::kMouseFingerId);

    Push(Finger(SDL_FINGERMOTION, 11, 0.5f, 0.75f));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(135, 0));
    // The mouse sent nothing in this frame, yet its touch stays listed while the button is down.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// The steering keys are a finger of their own, sliding at a steady rate while one direction is held.
TEST_F(SdlInput, ArrowKeysAndADSlideAFingerSidewaysAtASteadyRate) {
    // The distance slid in one frame of 0.1 s, the time passed to Frame in the loop below.
    constexpr float kStep = engine::SdlInputTranslator::kKeySlidePixelsPerSecond * 0.1f;
    Push(Key(SDL_KEYDOWN, SDLK_RIGHT));
    // A frame of zero seconds presses the key without sliding, so the finger is still at its
    // starting point, the middle of the 540×960 drawable.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, engine::SdlInputTranslator::kKeyboardFingerId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 480));

    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        float dx;
    };
    // The rows build on one another, as keys stay held from row to row. Held after each row:
    // Right; Right; Right and A; A; A and D; D; D. Opposite directions cancel without lifting the
    // finger, so the touch count stays 1 throughout.
    const Case cases[] = {
        {"right held", {}, kStep},
        {"a key repeat changes nothing", {Key(SDL_KEYDOWN, SDLK_RIGHT, 1)}, kStep},
        {"both directions hold still", {Key(SDL_KEYDOWN, SDLK_a)}, 0.0f},
        {"left alone", {Key(SDL_KEYUP, SDLK_RIGHT)}, -kStep},
        {"D and A together", {Key(SDL_KEYDOWN, SDLK_d)}, 0.0f},
        {"D alone", {Key(SDL_KEYUP, SDLK_a)}, kStep},
        {"other keys are no steering", {Key(SDL_KEYDOWN, SDLK_UP), Key(SDL_KEYDOWN, SDLK_SPACE)}, kStep},
    };
    for (const Case& c : cases) {
        for (const SDL_Event& e : c.events) Push(e);
        Frame(0.1);
        ASSERT_EQ(Input::touchCount(), 1) << c.what;
        EXPECT_FLOAT_EQ(Input::GetTouch(0).deltaPosition.x, c.dx) << c.what;
        EXPECT_EQ(Input::GetTouch(0).deltaPosition.y, 0.0f) << c.what;
    }
    // D is the last steering key still held, so letting it go ends the touch.
    Push(Key(SDL_KEYUP, SDLK_d));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInput, LosingTheWindowLiftsTheKeyboardsFingerAndTheMouseStillSteersFirst) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Push(Key(SDL_KEYDOWN, SDLK_LEFT));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, engine::SdlInputTranslator::kMouseFingerId);
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(lost);
    Frame();
    // Index 1 is the keyboard's finger. The count of zero a frame later shows that the mouse's
    // touch went as well, though no button-up was pushed.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    Frame(0.1);  // released keys slide nothing
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(SdlLifecycle, MinimisePausesRestoreResumesAndClosingQuits) {
    engine::Application::ResetForTests();
    std::vector<bool> pauses;
    engine::ScopedConnection hook =
        engine::Application::AddPauseListener([&](bool paused) { pauses.push_back(paused); });
    engine::SdlPlatform platform;  // not opened: events are handled without a window
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    platform.HandleEvent(e);
    platform.HandleEvent(e);  // a second notice of the same state is not repeated
    // The pause came from a window event and the resume comes from an application event, so both
    // kinds must act on the same paused state.
    e.type = SDL_APP_DIDENTERFOREGROUND;
    platform.HandleEvent(e);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(engine::Application::quitRequested());
    e.type = SDL_QUIT;
    platform.HandleEvent(e);
    EXPECT_TRUE(engine::Application::quitRequested());
    hook.Disconnect();
    engine::Application::ResetForTests();
}

TEST(SdlLifecycle, EscapeQuitsAfterTheQuitNoticeHasRun) {
    engine::Application::ResetForTests();
    int quitNotices = 0;
    engine::Connection hook = engine::Application::AddQuitListener([&] { ++quitNotices; });
    engine::SdlWindowOptions options;
    options.visible = false;
    engine::SdlPlatform platform(options);
    ASSERT_TRUE(platform.Open());
    int frames = 0;
    const engine::ScopedConnection giveUp =
        platform.loop().AddPhaseHandler(engine::Phase::Update, [&](const engine::FrameTime&) {
            if (++frames == 30)
                engine::Application::Quit();  // Esc did nothing: end the test rather than hang
        });
    const auto key = [](SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    };
    SDL_Event space = key(SDLK_SPACE);
    SDL_Event escape = key(SDLK_ESCAPE);
    platform.HandleEvent(space);
    EXPECT_FALSE(engine::Application::quitRequested());
    // Escape goes through SDL's queue rather than HandleEvent, so Run has to read it itself and go
    // through its own way of quitting.
    ASSERT_EQ(SDL_PushEvent(&escape), 1) << SDL_GetError();
    EXPECT_EQ(platform.Run(), 0);
    EXPECT_EQ(frames, 1);  // the frame that read the key was the last
    EXPECT_EQ(quitNotices, 1);
    // The listener refers to the local quitNotices, so it is taken off before the test returns.
    hook.Disconnect();
    engine::Application::ResetForTests();
}

TEST(ScriptedInput, StepsReachInputInTheFrameWhoseTimeTheyFallIn) {
    engine::HeadlessPlatform headless({});
    // Frames end at 0.05, 0.10, 0.15 and so on. The press falls in the first, the move in the
    // second with a delta of 40 - 10 = 30, nothing in the third and the lift in the fourth, where
    // the touch is still counted; the last two frames are empty.
    headless.script().Down(0.05, 1, {10, 10}).Move(0.1, 1, {40, 10}).Up(0.2, 1, {40, 10});
    std::vector<int> counts;
    std::vector<float> deltas;
    for (int frame = 0; frame < 6; ++frame) {
        headless.RunFrame(0.05f);
        counts.push_back(Input::touchCount());
        // -1 stands for a frame without touches, which also keeps GetTouch(0) from being asked for
        // a touch that is not there.
        deltas.push_back(Input::touchCount() ? Input::GetTouch(0).deltaPosition.x : -1.0f);
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(deltas, (std::vector<float>{0, 30, 0, 0, -1, -1}));
    EXPECT_TRUE(headless.script().finished());
}

TEST(ScriptedInput, ARecordedSessionReplaysToTheSameTouches) {
    // Record: events queued by hand, stamped with the time of the frame they arrive in.
    engine::ScriptedInput recorded;
    std::vector<std::vector<engine::Touch>> live, replayed;
    {
        engine::HeadlessPlatform session({});
        Input::SetRecorder([&](const engine::TouchEvent& e) {
            // The widened float is the very step that RunFrame gets. 0.02f is slightly less than
            // 0.02, so a stamp made with the double could lie past the frame's time and replay one
            // frame late.
            recorded.Add(session.clock().Now() + static_cast<double>(0.02f), e);
        });
        // The fourth frame has one finger landing while another lifts, so the order of events
        // within a frame matters too. Finger 3 is never lifted and stays down through the idle
        // frames at the end.
        const std::vector<std::vector<engine::TouchEvent>> frames{
            {{engine::TouchEvent::Kind::Down, 2, {5, 5}}},
            {},
            {{engine::TouchEvent::Kind::Move, 2, {9, 4}}},
            {{engine::TouchEvent::Kind::Down, 3, {1, 1}}, {engine::TouchEvent::Kind::Up, 2, {9, 4}}},
            {},
            {}};
        for (const auto& events : frames) {
            for (const engine::TouchEvent& e : events) Input::QueueEvent(e);
            session.RunFrame(0.02f);
            live.emplace_back();
            for (int i = 0; i < Input::touchCount(); ++i) live.back().push_back(Input::GetTouch(i));
        }
        // The recorder refers to `session`, so it is removed while that still exists. It must also
        // be gone before the replay, or the replayed events would be recorded again.
        Input::SetRecorder({});
    }
    engine::HeadlessPlatform replay({});
    replay.script() = recorded;
    for (std::size_t f = 0; f < live.size(); ++f) {
        replay.RunFrame(0.02f);
        // This has to be an ASSERT: the loop below indexes live[f] by the current touch count.
        ASSERT_EQ(Input::touchCount(), static_cast<int>(live[f].size())) << "frame " << f;
        for (int i = 0; i < Input::touchCount(); ++i) {
            EXPECT_EQ(Input::GetTouch(i).fingerId, live[f][static_cast<std::size_t>(i)].fingerId);
            EXPECT_EQ(Input::GetTouch(i).phase, live[f][static_cast<std::size_t>(i)].phase);
            EXPECT_EQ(Input::GetTouch(i).position, live[f][static_cast<std::size_t>(i)].position);
            EXPECT_EQ(Input::GetTouch(i).deltaPosition, live[f][static_cast<std::size_t>(i)].deltaPosition);
        }
    }
}

}  // namespace
