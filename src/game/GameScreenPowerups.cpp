/*
 * Shows and hides the overlay that is up while a powerup waits for its target, and cancels such a
 * powerup. SetPowerupOverlay stores the canvas, the dimming and the hint text; unless all three
 * are set, showing and hiding do nothing. Cancelling first asks the powerup systems to drop what
 * waits, then puts it back in the stored stock and on its button, and last fades the overlay out.
 */
#include "core/ProgressKeys.h"
#include "game/BuyPowerupsWidget.h"
#include "game/GameScreen.h"
#include "game/PowerupButton.h"
#include "platform/ecs/World.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiTweens.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"
#include "systems/GameSystems.h"
#include "systems/PowerupResolutionSystem.h"

#include <optional>
#include <type_traits>

namespace Quillaby
{

namespace
{

constexpr float OverlayInSeconds = 0.4f;
constexpr float OverlayOutSeconds = 0.3f;

// The waiting powerup, dropped; none when nothing waits.
std::optional<PowerupType> DropWaitingPowerup(Platform::Ecs::World& world)
{
    std::optional<PowerupType> dropped;
    GameSystems::ForEach(
        [&]<class Row>(Row)
        {
            using System = typename Row::Type;
            // Other systems need not have CancelPowerup or Kind, so the check is made at compile
            // time. A true result from CancelPowerup marks the kind to give back.
            if constexpr (std::is_base_of_v<PowerupResolutionSystem, System>)
                if (auto* system = world.FindSystem<System>(); system && system->CancelPowerup())
                    dropped = System::Kind;
        });
    return dropped;
}

} // namespace

// A fade still running from the last powerup would end after this one's
// and hide it: the new fades replace it.
void GameScreen::EnablePowerupOverlay()
{
    if (!powerupCanvas || !powerupDim || !powerupText)
        return;
    auto& tweener = GetServices().Get<Platform::Tweener>();
    tweener.Kill(powerupDim->GetGameObject());
    tweener.Kill(powerupText->GetGameObject());
    powerupCanvas->SetActive(true);
    powerupDim->BlocksPointer = true;
    Platform::Gui::UiTweens::Fade(tweener, *powerupDim, 1.0f, OverlayInSeconds);
    Platform::Gui::UiTweens::Fade(tweener, *powerupText, 1.0f, OverlayInSeconds);
}

void GameScreen::SetPowerupText(std::string text)
{
    if (powerupText)
        powerupText->SetText(std::move(text));
}

// The fading dim lets the pointer through at once, so the bar can start the
// next powerup while it fades.
void GameScreen::DisablePowerupOverlay()
{
    if (!powerupCanvas || !powerupDim || !powerupText)
        return;
    auto& tweener = GetServices().Get<Platform::Tweener>();
    powerupDim->BlocksPointer = false;
    Platform::Gui::UiTweens::Fade(tweener, *powerupDim, 0.0f, OverlayOutSeconds);
    Platform::GameObject* canvas = powerupCanvas;
    // The canvas is switched off only when the text's fade ends, since switching it off at once
    // would cut both fades short.
    Platform::Gui::UiTweens::Fade(tweener, *powerupText, 0.0f, OverlayOutSeconds)
        .OnComplete([canvas] { canvas->SetActive(false); });
}

void GameScreen::CancelPowerup()
{
    const std::optional<PowerupType> dropped =
        DropWaitingPowerup(GetServices().Get<Platform::Ecs::World>());
    // With nothing waiting, the stock, the button and the overlay stay as they are.
    if (!dropped)
        return;
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    const std::string key = ProgressKeys::NumBoosters(int(*dropped));
    // A play-test took none from the stock.
    const int owned = prefs.GetInt(key) + (playTest ? 0 : 1);
    // With 2 in the stock a cancel stores 3; in a play-test it stores the same 2 again.
    prefs.SetInt(key, owned);
    // Buttons is indexed by the powerup type, and an entry may be null.
    if (buyPowerupsWidget)
        if (PowerupButton* button = buyPowerupsWidget->Buttons[std::size_t(*dropped)])
            button->UpdateAmount(owned);
    DisablePowerupOverlay();
}

void GameScreen::SetPowerupOverlay(Platform::GameObject* canvas, Platform::Gui::CanvasGroup* dim,
                                   Platform::Gui::Label* text)
{
    powerupCanvas = canvas;
    powerupDim = dim;
    powerupText = text;
}

} // namespace Quillaby
