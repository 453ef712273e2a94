// The rider's content: the clips move the skeleton's own bones and the animator goes where the rider's
// parameters lead it; the five boards are complete, dissolvable and told apart.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include "content/rider/BoardModels.h"
#include "content/rider/RiderAnimator.h"
#include "content/rider/RiderBody.h"
#include "content/rider/RiderSkeleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "game/core/StoreStorage.h"
#include "game/gameplay/ZedavavoObject.h"
#include "tests/support/FrameLoop.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::AnimatorController;

// A track whose bone is missing is only logged and skipped by the Animator, so a misspelt path in
// a clip would leave a bone still without any failure. Each track's path is therefore looked up
// among the paths the skeleton itself gives.
TEST(RiderClipsTest, EveryClipMovesBonesOfTheSkeletonAndTheDanceLoopsForTwoToFourSeconds) {
    const auto controller = content::LoadRiderAnimator();
    std::set<std::string> paths;
    // The cast relies on the bones being numbered from 0 to kRiderBoneCount - 1 without gaps.
    for (int b = 0; b < content::kRiderBoneCount; ++b)
        paths.insert(content::BonePath(static_cast<content::RiderBone>(b)));
    for (const char* name : {"stand", "board_idle", "lean_left", "lean_right", "jump_exit", "dance"}) {
        const int index = controller->FindState(name);
        // A state that is not found gives a negative index, which the cast to size_t below would
        // turn into a huge one, so the test has to stop here.
        ASSERT_GE(index, 0) << name;
        const auto& clip = controller->states()[static_cast<std::size_t>(index)].clip;
        ASSERT_TRUE(clip) << name;
        // A clip without tracks would pass the loop below with nothing checked.
        EXPECT_FALSE(clip->tracks().empty()) << name;
        for (const auto& track : clip->tracks())
            EXPECT_TRUE(paths.count(track.bonePath)) << name << ": " << track.bonePath;
    }
    // FindState needs no check here, because the loop above has already ended the test if "dance"
    // or its clip is missing.
    const auto& dance = *controller->states()[static_cast<std::size_t>(controller->FindState("dance"))].clip;
    EXPECT_TRUE(dance.loop());
    EXPECT_GE(dance.length(), 2.0f);
    EXPECT_LE(dance.length(), 4.0f);
    EXPECT_FALSE(
        controller->states()[static_cast<std::size_t>(controller->FindState("jump_exit"))].clip->loop());
    EXPECT_EQ(controller->states()[static_cast<std::size_t>(controller->defaultState())].name, "stand");
}

// First an empty directory, where the refusal has to name stand.json, then a directory in which
// just one of the six clips is malformed.
TEST(RiderClipsTest, AMissingOrMalformedClipIsRefusedNamingTheFile) {
    testing_support::TempDirectory dir;
    EXPECT_THROW(
        {
            try {
                content::LoadRiderAnimator(dir.path().string());
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("stand.json"), std::string::npos) << e.what();
                // Rethrown so that EXPECT_THROW still sees the exception after its message has
                // been examined.
                throw;
            }
        },
        std::runtime_error);
    // The real clips are copied in first, so that the file spoiled below is the only reason left
    // for a refusal.
    for (const char* name : {"stand", "board_idle", "lean_left", "lean_right", "jump_exit", "dance"}) {
        std::ifstream in(content::RiderClipDirectory() + "/" + name + ".json");
        // The temporary stream is closed at the end of the statement, so the copy is fully written
        // before the loader opens it.
        std::ofstream(dir.path().string() + "/" + name + ".json") << in.rdbuf();
    }
    // Opening for output empties the good copy. The new text is valid JSON with a number where the
    // bone's path should be a string, so the refusal has to name the field as well as the file.
    std::ofstream(dir.path().string() + "/lean_left.json")
        << R"({"name": "lean_left", "bones": [{"path": 3}]})";
    try {
        content::LoadRiderAnimator(dir.path().string());
        ADD_FAILURE() << "a malformed clip was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("lean_left.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("path"), std::string::npos) << e.what();
    }
}

// The parameters as the rider sets them through a run, and the state the body is in after each step.
TEST(RiderAnimatorTest, TheRidersParametersLeadThroughRidingLeaningTheHopAndTheDance) {
    testing_support::FrameLoop frames;
    frames.AddAnimators();
    content::RiderBody body = content::BuildRiderBody(frames.scene, nullptr, 0.0f, engine::Color::White());
    body.animator->SetController(content::LoadRiderAnimator());
    engine::Animator& animator = *body.animator;

    // The lambdas capture nothing, which lets them convert to plain function pointers. seconds is
    // how long the frames run after set, before the state is compared.
    struct Step {
        const char* what;
        void (*set)(engine::Animator&);
        float seconds;
        const char* state;
    };
    // The steps share one animator and build on each other: parameters stay as an earlier step
    // left them until Rebind, so the order matters.
    const Step steps[] = {
        {"menu", [](engine::Animator&) {}, 1.0f, "stand"},
        {"level start", [](engine::Animator& a) { a.SetBool("board_idle", true); }, 0.5f, "board_idle"},
        {"finger left", [](engine::Animator& a) { a.SetInteger("incline", 1); }, 0.3f, "lean_left"},
        {"finger right", [](engine::Animator& a) { a.SetInteger("incline", 2); }, 0.3f, "lean_right"},
        {"finger still", [](engine::Animator& a) { a.SetInteger("incline", 0); }, 0.4f, "board_idle"},
        {"win",
         [](engine::Animator& a) {
             // All three are set between two frames, so the animator never evaluates a
             // half-changed mix of them.
             a.SetBool("jump_exit", true);
             a.SetBool("board_idle", false);
             a.SetBool("dance", true);
         },
         0.15f, "jump_exit"},
        {"after the hop", [](engine::Animator&) {}, 1.0f, "dance"},
        // "jump_exit" stays set: the dance goes on without hopping again.
        {"dancing on", [](engine::Animator&) {}, 8.0f, "dance"},
        {"next level", [](engine::Animator& a) { a.Rebind(); }, 0.1f, "stand"},
    };
    for (const Step& step : steps) {
        step.set(animator);
        // Time is rounded up to whole frames of 0.02 s: the 0.15 s of "win" take 8 frames, or 0.16
        // s, which must be enough to reach the hop but not to leave it.
        for (float t = 0.0f; t < step.seconds; t += 0.02f) {
            frames.loop.RunFrame(0.02f);
            if (std::string(step.what) == "dancing on") {
                // Looked at after each frame, since a second hop could start and finish within the
                // 8 seconds and go unseen by the check at the end of the step.
                ASSERT_NE(animator.currentStateName(), "jump_exit");
            }
        }
        EXPECT_EQ(animator.currentStateName(), step.state) << step.what;
        // A step must also outlast the crossfade it starts; a shorter one would fail here even
        // with the right state.
        EXPECT_FALSE(animator.IsInTransition()) << step.what;
    }
}

TEST(BoardModelsTest, EveryBoardOfTheStoreGetsItsOwnDissolvingModelWithTrailsInItsOwnColour) {
    testing_support::FrameLoop frames;
    game::StoreStorage store;
    // The boards start with default-constructed prefabs, and FillBoardModels has to supply the
    // models instantiated below.
    for (int b = 0; b < 5; ++b)
        store.boards.emplace_back(static_cast<game::BoardType>(b), engine::SpriteHandle(), engine::Prefab());
    content::FillBoardModels(store);

    std::set<std::string> names;
    // The total vertex count stands in for a board's shape: two boards with equal totals count as
    // the same shape.
    std::set<std::size_t> vertexCounts;
    std::set<std::tuple<float, float, float>> colours;
    for (const game::Board& board : store.Boards()) {
        ASSERT_TRUE(board.PrefabBoard().valid());
        engine::GameObject& model = frames.scene.Instantiate(board.PrefabBoard());
        names.insert(model.name());
        const auto* object = model.GetComponent<game::ZedavavoObject>();
        ASSERT_NE(object, nullptr) << model.name();
        ASSERT_GE(object->BoardRenderrers().size(), 2u) << model.name();
        std::size_t vertices = 0;
        for (engine::MeshRenderer* renderer : object->BoardRenderrers()) {
            EXPECT_TRUE(renderer->material().HasProperty("_DissolveAmount")) << model.name();
            vertices += renderer->mesh->positions.size();
        }
        vertexCounts.insert(vertices);
        // With no trails the colour loop below would pass without comparing anything.
        ASSERT_FALSE(object->Trails().empty()) << model.name();
        for (engine::TrailRenderer* trail : object->Trails())
            EXPECT_EQ(trail->sharedMaterials().at(0)->color(), content::BoardTrailColor(board.BoardType()));
        const engine::Color c = content::BoardTrailColor(board.BoardType());
        colours.insert({c.r, c.g, c.b});
    }
    // A set drops duplicates, so five entries from five boards mean that no two share a name, and
    // likewise for the shapes and colours below.
    EXPECT_EQ(names.size(), 5u);
    EXPECT_EQ(vertexCounts.size(), 5u) << "two boards share a shape";
    EXPECT_EQ(colours.size(), 5u) << "two boards share a trail colour";
}

}  // namespace
