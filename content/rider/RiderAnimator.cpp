/*
 * Reads six JSON clips from disk and wires them into one shared, read-only state machine for the
 * rider. Parameters come first, then states, then the transitions that use the state numbers
 * AddState returned. A clip that fails to load stops the build with an exception, so a caller gets
 * a complete controller or none.
 */
#include "content/rider/RiderAnimator.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

namespace {

using Mode = engine::AnimatorController::ConditionMode;

// Both failures throw with the file's path in front: one when the file cannot be opened, the other
// carrying the parser's own message.
std::shared_ptr<const engine::AnimationClip> ReadClip(const std::string& directory, const std::string& name) {
    const std::string file = directory + "/" + name + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    std::optional<engine::AnimationClip> clip = engine::AnimationClip::FromJson(text.str(), &error);
    if (!clip) throw std::runtime_error(file + ": " + error);
    return std::make_shared<const engine::AnimationClip>(std::move(*clip));
}

}  // namespace

std::string RiderClipDirectory() {
    return ZEDAVAVO_RIDER_CLIP_DIR;
}

std::shared_ptr<const engine::AnimatorController> LoadRiderAnimator(const std::string& directory) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddBool("board_idle");
    controller->AddInt("incline");
    controller->AddBool("dance");
    controller->AddBool("jump_exit");

    const int stand = controller->AddState("stand", ReadClip(directory, "stand"));
    const int idle = controller->AddState("board_idle", ReadClip(directory, "board_idle"));
    const int left = controller->AddState("lean_left", ReadClip(directory, "lean_left"));
    const int right = controller->AddState("lean_right", ReadClip(directory, "lean_right"));
    const int jump = controller->AddState("jump_exit", ReadClip(directory, "jump_exit"));
    const int dance = controller->AddState("dance", ReadClip(directory, "dance"));
    controller->SetDefaultState(stand);

    // The only way from standing to a lean is through the idle state, so "incline" has no effect
    // until "board_idle" is set.
    controller->AddTransition(stand, idle, 0.3f).When("board_idle", Mode::If);
    // Leaning follows the finger within a few frames and lets go a little slower.
    for (int from : {idle, right})
        controller->AddTransition(from, left, 0.12f).When("incline", Mode::Equals, 1.0f);
    // Each lean can also start from the opposite one, so a quick change of direction blends
    // straight across without a stop in idle.
    for (int from : {idle, left})
        controller->AddTransition(from, right, 0.12f).When("incline", Mode::Equals, 2.0f);
    for (int from : {left, right})
        controller->AddTransition(from, idle, 0.2f).When("incline", Mode::Equals, 0.0f);
    // Not an any-state transition: "jump_exit" stays set through the dance, which must not hop again.
    for (int from : {stand, idle, left, right})
        controller->AddTransition(from, jump, 0.1f).When("jump_exit", Mode::If);
    // Both conditions are needed: the hop plays to its end, and "dance" must be set. With "dance"
    // unset the rider stays in the jump state.
    auto& toDance = controller->AddTransition(jump, dance, 0.2f);
    toDance.hasExitTime = true;
    toDance.exitTime = 1.0f;
    toDance.When("dance", Mode::If);
    return controller;
}

}  // namespace content
