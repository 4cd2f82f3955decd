#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Prefab.h"
#include "ui/GoalSprites.h"
#include "ui/Popup.h"

#include <optional>
#include <string>

namespace Quillaby
{

class AnimatedButton;

// A level about to be played: its number, the stars earned so far, its
// goals with their amounts and its moves. Filling it draws and stores a fresh random colour order,
// so every start gets one; Play remembers the level ("last_selected_level") and changes to the game
// through the ScreenTransition on the popup's object.
class StartGamePopup : public Popup
{
public:
    static constexpr const char* Name = "StartGamePopup";
    static std::string Path() { return std::string(ResourceFolder) + Name; }

    // Set by the popup's template.
    GoalSprites sprites;
    Platform::Gui::Label* levelText = nullptr;
    const Platform::Render::Sprite* enabledStarSprite = nullptr;
    Platform::Gui::Image* star1Image = nullptr;
    Platform::Gui::Image* star2Image = nullptr;
    Platform::Gui::Image* star3Image = nullptr;
    // Carries a GoalItem.
    std::optional<Platform::Prefab> goalPrefab;
    Platform::GameObject* goalGroup = nullptr;
    // How many moves the level gives.
    Platform::Gui::Label* movesText = nullptr;
    AnimatedButton* playButton = nullptr;

    // A level whose record cannot be loaded shows its number and no goals.
    void LoadLevelData(int levelNum);
    void OnPlayButtonPressed();
    int NumLevel() const { return numLevel; }

    const char* ClassName() const override { return Name; }

private:
    int numLevel = 0;
};

} // namespace Quillaby
