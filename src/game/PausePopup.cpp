/*
 * Holds the board's input lock while the popup is open and carries out the player's choice. Start
 * records whether the input was already locked and then locks it; continue gives back that earlier
 * state, while an accepted restart unlocks regardless. Restart and quit both go through Confirm,
 * which opens a second popup on the same parent screen and runs the matching Accept method only
 * when the player agrees.
 */
#include "game/PausePopup.h"

#include "game/GameScreen.h"
#include "platform/ecs/World.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "sound/SoundSwitches.h"
#include "sound/SoundSystem.h"
#include "systems/PlayerInputSystem.h"
#include "ui/BaseScreen.h"
#include "ui/ConfirmationPopup.h"
#include "ui/ScreenTransition.h"
#include "ui/SpriteSwapper.h"

#include <string_view>

namespace Quillaby
{

namespace
{

// A switch stored as off shows the button's other look.
void ShowSwitch(SpriteSwapper* swapper, const Platform::IPrefs& prefs, std::string_view key)
{
    if (swapper && prefs.GetInt(key) == 0)
        swapper->SwapSprite();
}

} // namespace

void PausePopup::Start()
{
    Popup::Start();
    inputSystem = GetServices().Get<Platform::Ecs::World>().FindSystem<PlayerInputSystem>();
    if (inputSystem)
    {
        // Read before LockInput, or the popup would see its own lock and continue would leave the
        // board locked.
        wasInputLocked = inputSystem->IsInputLocked();
        inputSystem->LockInput();
    }
    const auto& prefs = GetServices().Get<Platform::IPrefs>();
    ShowSwitch(musicButton, prefs, SoundSystem::MusicEnabledKey);
    ShowSwitch(soundButton, prefs, SoundSystem::SoundEnabledKey);
}

void PausePopup::OnContinueButtonPressed()
{
    // A lock that was there before the popup belongs to someone else and is left in place.
    if (inputSystem && !wasInputLocked)
        inputSystem->UnlockInput();
    Close();
}

void PausePopup::OnRestartButtonPressed()
{
    Confirm(Platform::Tr(RestartTitle),
            Platform::Tr(IsPlayTest() ? PlayTestRestartQuestion : RestartQuestion),
            [this] { AcceptRestart(); });
}

void PausePopup::OnQuitButtonPressed()
{
    Confirm(Platform::Tr(QuitTitle),
            Platform::Tr(IsPlayTest() ? PlayTestQuitQuestion : QuitQuestion),
            [this] { AcceptQuit(); });
}

bool PausePopup::IsPlayTest() const
{
    // Under a parent that is not a GameScreen this is false, so the questions that mention a life
    // are asked.
    const auto* screen = dynamic_cast<const GameScreen*>(ParentScreen);
    return screen && screen->IsPlayTest();
}

void PausePopup::Confirm(std::string title, std::string question, std::function<void()> onAccept)
{
    if (!ParentScreen)
        return;
    // The strings and the callback are moved into the lambda, so they don't depend on this call's
    // locals. The callback holds this popup's pointer, so the popup must still exist when the
    // player accepts.
    ParentScreen->OpenPopup<ConfirmationPopup>(
        std::string(ResourceFolder) + ConfirmationPopup::Name,
        [title = std::move(title), question = std::move(question), onAccept = std::move(onAccept)](
            ConfirmationPopup& popup) { popup.SetInfo(title, question, onAccept); });
}

// The restart stops the old play, so the new board starts unlocked.
void PausePopup::AcceptRestart()
{
    if (auto* screen = dynamic_cast<GameScreen*>(ParentScreen))
    {
        screen->PenalizePlayer();
        screen->RestartGame();
    }
    if (inputSystem)
        inputSystem->UnlockInput();
    // The confirmation lies on top, so it is closed first and the pause popup after it.
    if (ParentScreen)
        ParentScreen->CloseCurrentPopup();
    Close();
}

void PausePopup::AcceptQuit()
{
    if (auto* screen = dynamic_cast<GameScreen*>(ParentScreen))
        screen->PenalizePlayer();
    // Neither popup is closed and the input stays locked: leaving is up to the ScreenTransition on
    // this popup's own object.
    if (auto* transition = GetComponent<ScreenTransition>())
        transition->PerformTransition();
}

void PausePopup::OnMusicButtonPressed()
{
    SoundSwitches::ToggleMusic(GetServices().Get<Platform::IPrefs>());
}

void PausePopup::OnSoundButtonPressed()
{
    SoundSwitches::ToggleSound(GetServices().Get<Platform::IPrefs>());
}

} // namespace Quillaby
