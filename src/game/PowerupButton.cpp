/*
 * Shows one powerup's stock and spends from it. The count lives in the preferences, and the button
 * reads it anew through Owned on each press rather than keeping a copy. A press passes the guards,
 * then either opens the purchase popup or raises the powerup's event, lowers the stock and puts
 * the overlay and hint on the game screen. Initialize must come first, since without a screen a
 * press does nothing.
 */
#include "game/PowerupButton.h"

#include "core/PowerupFacts.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/ecs/World.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "systems/GameSystems.h"
#include "systems/PowerupResolutionSystem.h"

#include <string>
#include <type_traits>

namespace Quillaby
{

namespace
{

void Show(Platform::Gui::Image* image, const Platform::Render::Sprite* sprite)
{
    if (!image)
        return;
    // The sprite is set before SetNativeSize, which takes the size from the current sprite.
    image->Sprite = sprite;
    image->SetNativeSize();
}

} // namespace

void PowerupButton::Initialize(GameScreen& screen, const Platform::Render::Sprite* boosterSprite,
                               int amount, bool available)
{
    isAvailable = available;
    gameScreen = &screen;
    if (!available)
    {
        Show(PowerupImage, LockedSprite);
        if (Button)
            Button->SetActive(false);
        return;
    }
    Show(PowerupImage, boosterSprite);
    if (Button)
        Button->SetActive(true);
    // The amount passed in only decides whether the stock is shown; the number comes from the
    // store. An amount of 3 with 5 stored shows 5, and an amount of 0 shows none.
    ShowAmount(amount > 0 ? Owned() : 0);
}

void PowerupButton::OnButtonPressed()
{
    if (!isAvailable || !gameScreen || !gameScreen->AcceptsPlayControls() ||
        !PowerupResolutionSystem::MayStartPowerup(GetServices().Get<Platform::Ecs::World>(),
                                                  GetScene()))
        return;
    // A play-test's powerups are free: none bought, none taken from the stock.
    const bool free = gameScreen->IsPlayTest();
    const int owned = Owned();
    // A play-test goes on even with nothing owned, so the purchase popup is only for normal play.
    if (owned <= 0 && !free)
    {
        ShowAmount(0);
        gameScreen->OpenBuyPowerupsPopup(*this);
        return;
    }
    ResolvePowerup(Type);
    if (!free)
    {
        // With 3 owned, the store and the label both go to 2. Owned was above 0 to get here, so
        // the stock can't fall below 0.
        GetServices().Get<Platform::IPrefs>().SetInt(ProgressKeys::NumBoosters(int(Type)),
                                                     owned - 1);
        ShowAmount(owned - 1);
    }
    gameScreen->EnablePowerupOverlay();
    gameScreen->SetPowerupText(Platform::Tr(FactsOf(Type).Hint));
}

void PowerupButton::UpdateAmount(int newAmount)
{
    // Changes the display only; whoever calls it must store the new count itself.
    ShowAmount(newAmount);
}

void PowerupButton::ResolvePowerup(PowerupType type)
{
    auto& world = GetServices().Get<Platform::Ecs::World>();
    GameSystems::ForEach(
        [&]<class Row>(Row)
        {
            using System = typename Row::Type;
            // The compile-time test keeps systems without a Kind or Event from being instantiated
            // here. The comparison inside it runs for each powerup system, and only a match
            // creates an event.
            if constexpr (std::is_base_of_v<PowerupResolutionSystem, System>)
                if (System::Kind == type)
                    world.CreateEntity(typename System::Event{});
        });
}

int PowerupButton::Owned() const
{
    return GetServices().Get<Platform::IPrefs>().GetInt(ProgressKeys::NumBoosters(int(Type)));
}

// The "more" look and no count with none owned.
void PowerupButton::ShowAmount(int amount)
{
    if (ButtonImage)
        ButtonImage->Sprite = amount > 0 ? AmountSprite : MoreSprite;
    if (!AmountText)
        return;
    // At 0 or less the label is hidden, though its text is still set.
    AmountText->GetGameObject().SetActive(amount > 0);
    AmountText->SetText(std::to_string(amount));
}

} // namespace Quillaby
