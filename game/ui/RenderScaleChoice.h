#pragma once
// The render scale the player chose in the settings: automatic (the platform's RenderScaleGovernor follows
// the frame time; the browser runs one) or one fixed fraction of the screen's resolution for the 3D scene.
// The profile's save text has no place for it, so it is kept in the preferences store under its own key,
// as "auto" or the percentage ("50"), and saved with the profile's next save.

#include <string>

namespace game {

class RenderScaleChoice {
  public:
    static constexpr const char* kPrefsKey = "renderScale";
    // The fixed scales the settings offer, after the automatic one.
    static constexpr float kFixedScales[] = {1.0f, 0.75f, 0.5f, 0.25f};

    static RenderScaleChoice Automatic() { return RenderScaleChoice(0.0f); }
    // The stored choice; automatic when none is stored or the stored text is not one of the choices.
    static RenderScaleChoice Load();

    bool automatic() const { return fixed_ == 0.0f; }
    // The fixed fraction; 0 when automatic.
    float fixed() const { return fixed_; }
    bool operator==(const RenderScaleChoice&) const = default;

    // The next choice in the settings' cycle: automatic, then each fixed scale from the largest, then
    // automatic again.
    RenderScaleChoice Next() const;
    // What the settings show: "AUTO 50%" (with the scale the governor has reached) or "75%".
    std::string Label() const;
    // Puts the choice in the preferences (kept durably by the next Prefs::Save).
    void Store() const;
    // Makes it the renderer's: a fixed scale at once; automatic from the full scale when it was fixed
    // before (lowering to what holds is quicker than raising in small steps), else from where the governor
    // has it.
    void Apply() const;

  private:
    explicit RenderScaleChoice(float fixed) : fixed_(fixed) {}
    float fixed_;
};

}  // namespace game
