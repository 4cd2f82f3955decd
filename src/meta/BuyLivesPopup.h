#pragma once

#include "core/PlatformParts.h"
#include "ui/Popup.h"

#include <functional>
#include <string>

namespace Quillaby
{

struct GameConfiguration;
class AnimatedButton;
class UiParticles;

// Refills every life at once for LivesRefillCost coins. With too few coins it
// sends the player to the coin shop, and comes back when the shop closes.
class BuyLivesPopup : public Popup
{
public:
    static constexpr const char* Name = "BuyLivesPopup";
    static std::string Path() { return std::string(ResourceFolder) + Name; }

    const GameConfiguration* gameConfig = nullptr;
    Platform::Gui::Label* refillCostText = nullptr;
    AnimatedButton* refillButton = nullptr;
    Platform::Gui::Image* refillButtonImage = nullptr;
    const Platform::Render::Sprite* refillButtonDisabledSprite = nullptr;
    UiParticles* livesParticles = nullptr;
    // What the player was doing when the lives ran short (playing a level,
    // a replay): it goes on once the lives are refilled; the popup closes.
    std::function<void()> AfterRefill;

    void OnRefillButtonPressed();
    void DisableRefillButton();

    const char* ClassName() const override { return Name; }

protected:
    void Start() override;
};

} // namespace Quillaby
