#pragma once

#include "platform/scene/Prefab.h"
#include "platform/scene/Vector2.h"
#include "ui/BaseScreen.h"

#include <optional>

namespace Quillaby::Platform::Gui
{
class RectTransform;
class ScrollView;
} // namespace Quillaby::Platform::Gui

namespace Quillaby
{

class LevelAvatar;
class LevelButton;

// The level map: a tall scrolling picture with one LevelButton per level.
// On its first frame it scrolls to the frontier (the first level not won)
// and puts Quillaby over it; after a win that moved the frontier Quillaby
// walks there from the level just won, once: the map then clears
// "unlocked_next_level". Scrolling waits for the walk. Entering the game from
// here plays the level the player chose ("last_selected_level").
class LevelScreen : public BaseScreen
{
public:
    static constexpr const char* ObjectName = "LevelScreen";
    static constexpr float WalkDelay = 0.5f;
    static constexpr float WalkSeconds = 0.8f;
    // Where Quillaby stands from a level button's centre, in canvas units:
    // beside it, on the side away from the next level's button so that
    // button stays in view; over it for the last level.
    static constexpr Platform::Vector2 AvatarLift{0, 150};
    static constexpr Platform::Vector2 AvatarBeside{150, 60};
    Platform::Vector2 AvatarOffset(const LevelButton& button) const;

    // Set in the scene.
    Platform::Gui::ScrollView* scrollRect = nullptr;
    // The scrolled content, with every LevelButton below it.
    Platform::Gui::RectTransform* scrollView = nullptr;
    // Inside the content, over the buttons, so Quillaby is never hidden
    // behind the next level's button.
    Platform::GameObject* avatarHolder = nullptr;
    // Carries a LevelAvatar.
    std::optional<Platform::Prefab> avatarPrefab;
    // Shown while the frontier is scrolled out of view; a press scrolls back.
    Platform::GameObject* backToMyLevelButton = nullptr;

    // The frontier's button when one is placed, else null.
    LevelButton* FrontierButton() const { return frontierButton; }
    LevelAvatar* Avatar() const { return avatar; }
    // The level Quillaby stands at once any walk is over; 0 when no placed
    // level is the frontier (every one won) and it stays where it was made.
    int AvatarLevel() const { return avatarLevel; }
    // Scrolls so the frontier's button is in the middle of the view (as near as the ends allow).
    void ScrollToFrontier();
    void OnBackToMyLevelButtonPressed() { ScrollToFrontier(); }

    // The rewarded video button, hidden on the first frame: the map offers no videos.
    Platform::GameObject* rewardedAdButton = nullptr;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    LevelButton* FindButton(int numLevel) const;
    // The avatar's local position over the button.
    Platform::Vector2 PlaceOver(const LevelButton& button) const;
    void PutAvatar(Platform::Vector2 local);
    void Walk(Platform::Vector2 to);
    void Arrive();
    bool FrontierInView() const;

    LevelButton* frontierButton = nullptr;
    LevelAvatar* avatar = nullptr;
    int avatarLevel = 0;
};

} // namespace Quillaby
