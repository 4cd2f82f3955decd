#pragma once

#include "platform/util/Translation.h"
#include "ui/Popup.h"

#include <functional>
#include <string>

namespace Quillaby
{

class PlayerInputSystem;
class SpriteSwapper;

// The game paused: continue, restart or quit (each of the last two asked
// again and paid with a life, but for a play-test's), and the music and sound
// switches. The board takes no input while it is open.
class PausePopup : public Popup
{
public:
    static constexpr const char* Name = "PausePopup";
    static constexpr const char* RestartTitle = Platform::TrNoop("Restart game");
    static constexpr const char* RestartQuestion =
        Platform::TrNoop("Do you really want to restart the game? (You will lose a life)");
    static constexpr const char* QuitTitle = Platform::TrNoop("Quit game");
    static constexpr const char* QuitQuestion =
        Platform::TrNoop("Do you really want to quit the game? (You will lose a life)");
    // A play-test costs no life, so its questions speak of none.
    static constexpr const char* PlayTestRestartQuestion =
        Platform::TrNoop("Do you really want to restart the game?");
    static constexpr const char* PlayTestQuitQuestion =
        Platform::TrNoop("Do you really want to quit the game?");

    // The swappers of the music and sound buttons; set by the popup's template.
    SpriteSwapper* musicButton = nullptr;
    SpriteSwapper* soundButton = nullptr;

    void OnContinueButtonPressed();
    void OnRestartButtonPressed();
    void OnQuitButtonPressed();
    void OnMusicButtonPressed();
    void OnSoundButtonPressed();

    const char* ClassName() const override { return Name; }

protected:
    void Start() override;

private:
    void Confirm(std::string title, std::string question, std::function<void()> onAccept);
    void AcceptRestart();
    void AcceptQuit();
    bool IsPlayTest() const;

    PlayerInputSystem* inputSystem = nullptr;
    // The board's lock when the popup opened: a cascade still falling keeps
    // its lock after continue, and its end of fall unlocks as usual.
    bool wasInputLocked = false;
};

} // namespace Quillaby
