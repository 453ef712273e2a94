#include "engine/core/Application.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

namespace {

struct Hooks {
    struct Pause {
        int id;
        std::function<void(bool)> hook;
    };
    struct Quit {
        int id;
        std::function<void()> hook;
    };
    std::vector<Pause> pause;
    std::vector<Quit> quit;
    std::vector<Scene*> scenes;
    int nextId = 1;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

const std::string& Application::version() {
    static const std::string text = ZEDAVAVO_VERSION;
    return text;
}

void Application::NotifyPause(bool paused) {
    paused_ = paused;
    Hooks& s = State();
    const std::vector<Scene*> scenes = s.scenes;
    for (Scene* scene : scenes) scene->DispatchApplicationPause(paused);
    const auto hooks = s.pause;
    for (const auto& h : hooks) h.hook(paused);
}

void Application::NotifyQuit() {
    if (quitNotified_) return;
    quitNotified_ = true;
    Hooks& s = State();
    const std::vector<Scene*> scenes = s.scenes;
    for (Scene* scene : scenes) scene->DispatchApplicationQuit();
    const auto hooks = s.quit;
    for (const auto& h : hooks) h.hook();
}

int Application::AddPauseHook(std::function<void(bool)> hook) {
    Hooks& s = State();
    s.pause.push_back({s.nextId, std::move(hook)});
    return s.nextId++;
}

int Application::AddQuitHook(std::function<void()> hook) {
    Hooks& s = State();
    s.quit.push_back({s.nextId, std::move(hook)});
    return s.nextId++;
}

void Application::RemoveHook(int id) {
    Hooks& s = State();
    std::erase_if(s.pause, [id](const auto& h) { return h.id == id; });
    std::erase_if(s.quit, [id](const auto& h) { return h.id == id; });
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
}

}  // namespace engine
