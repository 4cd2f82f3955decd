#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Prefab.h"
#include "ui/Popup.h"

#include <optional>

namespace Quillaby
{

struct GameConfiguration;
class CoinsSystem;
class GameScreen;

// The moves ran out: buy NumExtraMoves more for ExtraMovesCost coins (the coin
// shop opens above it when the coins fall short), or quit to the lose popup.
// The goals not met yet show how many are left: what the moves would be for.
class OutOfMovesPopup : public Popup
{
public:
    static constexpr const char* Name = "OutOfMovesPopup";

    // Set by the popup's template.
    const GameConfiguration* gameConfig = nullptr;
    CoinsSystem* coinsSystem = nullptr;
    Platform::Gui::Label* numMovesText = nullptr;
    Platform::Gui::Label* questionText = nullptr;
    Platform::Gui::Label* priceText = nullptr;
    Platform::Gui::Label* priceBorderText = nullptr;
    Platform::GameObject* goalGroup = nullptr;
    // Carries an EndGameGoalItem.
    std::optional<Platform::Prefab> goalPrefab;

    void OnBuyButtonPressed();
    void OnQuitButtonPressed();

    const char* ClassName() const override { return Name; }

protected:
    void Start() override;

private:
    GameScreen* gameScreen = nullptr;
};

} // namespace Quillaby
