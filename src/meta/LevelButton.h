#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"
#include "platform/util/Translation.h"

namespace Quillaby
{

class AnimatedButton;

// One level on the map: current (the frontier), played (with its stars) or
// locked. A press on a playable level with a life left opens its start-game
// popup.
class LevelButton : public Platform::Behaviour
{
public:
    static constexpr const char* MissingLevelText = Platform::TrNoop("This level does not exist.");

    int NumLevel = 0;
    const Platform::Render::Sprite* currentButtonSprite = nullptr;
    const Platform::Render::Sprite* playedButtonSprite = nullptr;
    const Platform::Render::Sprite* lockedButtonSprite = nullptr;
    const Platform::Render::Sprite* yellowStarSprite = nullptr;
    Platform::Gui::Image* buttonImage = nullptr;
    Platform::Gui::Label* numLevelText = nullptr;
    Platform::Gui::Label* numLevelTextBlue = nullptr;
    Platform::Gui::Label* numLevelTextPink = nullptr;
    Platform::Gui::Image* star1 = nullptr;
    Platform::Gui::Image* star2 = nullptr;
    Platform::Gui::Image* star3 = nullptr;
    // Shown on a locked button, beside its number.
    Platform::Gui::Image* lockImage = nullptr;

    void OnButtonPressed();

protected:
    void Start() override;

private:
    void ShowCurrent();
    void ShowPlayed(int stars);
    void ShowLocked();
};

} // namespace Quillaby
