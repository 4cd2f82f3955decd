#pragma once

#include "platform/gui/Button.h"

namespace Quillaby::Platform::Anim
{
class Animator;
}

namespace Quillaby
{

// The game's button. A tap plays the "Pressed" trigger and runs OnClick a
// tenth of a second later, so the press is seen; the button then ignores taps
// for half a second (each button blocks only itself). Only the primary
// pointer reaches buttons. An action that falls due while a scene change runs
// is dropped: the old scene is on its way out.
class AnimatedButton : public Platform::Gui::Button
{
public:
    static constexpr const char* PressedTrigger = "Pressed";
    static constexpr float ActionDelay = 0.1f;
    static constexpr float BlockSeconds = 0.5f;

    // Plays the press and schedules the action, when the button is active and enabled.
    void Press();
    bool IsBlocked() const { return blockInput; }

protected:
    void Start() override;
    void Click() override;

private:
    Platform::Anim::Animator* animator = nullptr;
    bool blockInput = false;
};

} // namespace Quillaby
