/*
 * Passes the platform's pause and quit notices to the registered scenes and then to the listeners,
 * and keeps a few process-wide flags. The listener lists and scene pointers share one
 * function-local static, reached through State(), while the flags are static class members. Scenes
 * are held as raw pointers, so each must unregister before it is destroyed.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

struct Listeners {
    ListenerList<bool> pause;
    ListenerList<> quit;
    std::vector<Scene*> scenes;
};

Listeners& State() {
    static Listeners listeners;
    return listeners;
}

}  // namespace

const std::string& Application::version() {
    static const std::string text = ZEDAVAVO_VERSION;
    return text;
}

void Application::NotifyPause(bool paused) {
    paused_ = paused;
    Listeners& s = State();
    // Walks a copy, since a component's callback may register or unregister a scene and so change
    // the vector under the loop.
    const std::vector<Scene*> scenes = s.scenes;
    for (Scene* scene : scenes) scene->DispatchApplicationPause(paused);
    s.pause.Raise(paused);
}

void Application::NotifyQuit() {
    if (quitNotified_) return;
    // Set before dispatching, so that a NotifyQuit made from inside a callback returns at once.
    quitNotified_ = true;
    Listeners& s = State();
    const std::vector<Scene*> scenes = s.scenes;
    for (Scene* scene : scenes) scene->DispatchApplicationQuit();
    s.quit.Raise();
}

void Application::SetRefreshesPerFrame(int refreshes) {
    refreshesPerFrame_ = std::clamp(refreshes, 1, kMaxRefreshesPerFrame);
}

Connection Application::AddPauseListener(std::function<void(bool)> listener) {
    return State().pause.Add(std::move(listener));
}

Connection Application::AddQuitListener(std::function<void()> listener) {
    return State().quit.Add(std::move(listener));
}

void Application::RegisterScene(Scene& scene) {
    State().scenes.push_back(&scene);
}

void Application::UnregisterScene(Scene& scene) {
    std::erase(State().scenes, &scene);
}

void Application::ResetForTests() {
    paused_ = false;
    quitRequested_ = false;
    quitNotified_ = false;
    refreshesPerFrame_ = 1;
}

}  // namespace engine
