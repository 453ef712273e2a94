/*
 * Gives lifecycle tests one ordered log: each callback appends "label:callback", so recorders
 * sharing a journal show how their calls interleave.
 */
#pragma once
// A component that writes every lifecycle callback it gets into a shared journal, for lifecycle tests.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testing_support {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // Runs after the note, so whatever the hook sets off is logged behind this "Update". An
        // empty hook is skipped.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::function<void()> onUpdate;

  private:
    void Note(const char* what) { journal_.push_back(label_ + ":" + what); }
    // Held by reference, so the journal must outlive the component, including its OnDestroy.
    Journal& journal_;
    std::string label_;
};

}  // namespace testing_support
