#pragma once

#include "core/PlatformParts.h"
#include "core/PowerupType.h"
#include "ui/Popup.h"

#include <array>
#include <string>

namespace Quillaby
{

struct GameConfiguration;
class PowerupButton;

// Sells a pack of one powerup for coins. With too few coins it sends the
// player to the coin shop and comes back, for the same powerup, when the
// shop closes. While it is open the board takes no input.
class BuyPowerupsPopup : public Popup
{
public:
    static constexpr const char* Name = "BuyPowerupsPopup";
    static std::string Path() { return std::string(ResourceFolder) + Name; }

    // Set in the scene.
    const GameConfiguration* gameConfig = nullptr;
    std::array<const Platform::Render::Sprite*, PowerupCount> powerupSprites{};
    Platform::Gui::Image* powerupImage = nullptr;
    Platform::Gui::Label* powerupNameText = nullptr;
    Platform::Gui::Label* powerupAmountText = nullptr;
    Platform::Gui::Label* powerupDescriptionText = nullptr;
    Platform::Gui::Label* powerupPriceText = nullptr;

    void Initialize(PowerupType type, PowerupButton* button);
    void OnBuyButtonPressed();
    // The price and the pack size; a type outside the four reads as the colour bomb.
    int GetPowerupCost(PowerupType type) const;
    int GetPowerupAmount(PowerupType type) const;

    PowerupType OfferedPowerup() const { return powerupType; }
    const char* ClassName() const override { return Name; }

protected:
    void Start() override;

private:
    PowerupType powerupType = PowerupType::Crusher;
    PowerupButton* powerupButton = nullptr;
    // The board's lock when the popup opened, given back when it closes.
    bool inputWasLocked = false;
};

} // namespace Quillaby
