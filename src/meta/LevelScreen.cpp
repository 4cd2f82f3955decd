/*
 * Opens the level map at the player's frontier and moves the avatar there. Start locks scrolling,
 * creates the avatar, finds the frontier's button and scrolls to it, then either places the avatar
 * at once or walks it from the last selected level. Both ways end in Arrive, which records the
 * level, starts the bob and unlocks scrolling. From then on Update shows the back button while the
 * frontier is out of view.
 */
#include "meta/LevelScreen.h"

#include "core/ProgressKeys.h"
#include "meta/LevelAvatar.h"
#include "meta/LevelButton.h"
#include "meta/LevelFrontier.h"
#include "platform/ecs/World.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollView.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "systems/GameProgressionSystem.h"

#include <algorithm>

namespace Quillaby
{

using Platform::Vector2;

namespace
{

Vector2 Centre(const Platform::Behaviour& part)
{
    const auto* rect = part.GetComponent<Platform::Gui::RectTransform>();
    return rect ? rect->Rect().PointAt({0.5f, 0.5f}) : Vector2{};
}

} // namespace

void LevelScreen::Start()
{
    BaseScreen::Start();
    if (rewardedAdButton)
        rewardedAdButton->SetActive(false);
    // Locked until Arrive, so the player can't scroll away during the walk. Each path out of Start
    // has to lead to an unlock.
    if (scrollRect)
        scrollRect->Vertical = false;
    if (auto* progression =
            GetServices().Get<Platform::Ecs::World>().FindSystem<GameProgressionSystem>())
        progression->IsPlayerComingFromLevelScreen = true;
    // Must come before PlaceOver, which measures from the avatar's parent.
    if (avatarPrefab && avatarHolder)
        avatar = GetScene().Instantiate(*avatarPrefab, avatarHolder).GetComponent<LevelAvatar>();
    auto& prefs = GetServices().Get<Platform::IPrefs>();
    frontierButton = FindButton(LevelFrontier::Frontier(prefs));
    // With no button for the frontier there is nowhere to stand or scroll to, so the map is just
    // freed for scrolling.
    if (!frontierButton)
    {
        if (scrollRect)
            scrollRect->Vertical = true;
        return;
    }
    ScrollToFrontier();
    const Vector2 target = PlaceOver(*frontierButton);
    // The walk needs both the flag and a button for the last selected level; lacking either, the
    // avatar is placed directly at the frontier.
    const LevelButton* from = prefs.GetInt(ProgressKeys::UnlockedNextLevel) == 1
                                  ? FindButton(prefs.GetInt(ProgressKeys::LastSelectedLevel))
                                  : nullptr;
    if (from && avatar)
    {
        PutAvatar(PlaceOver(*from));
        Walk(target);
        return;
    }
    PutAvatar(target);
    Arrive();
}

void LevelScreen::Update(float)
{
    // Vertical is still false during the walk, so the back button isn't touched until Arrive.
    if (!backToMyLevelButton || !frontierButton || !scrollRect || !scrollRect->Vertical)
        return;
    const bool away = !FrontierInView();
    // SetActive is called on a change alone, not on every frame.
    if (backToMyLevelButton->ActiveSelf() != away)
        backToMyLevelButton->SetActive(away);
}

LevelButton* LevelScreen::FindButton(int numLevel) const
{
    if (!scrollView)
        return nullptr;
    for (LevelButton* button : scrollView->GetGameObject().GetComponentsInChildren<LevelButton>())
    {
        if (button->NumLevel == numLevel)
            return button;
    }
    return nullptr;
}

Vector2 LevelScreen::PlaceOver(const LevelButton& button) const
{
    // The result is relative to the holder's pivot, because it is used as a local position. A
    // button centre at (400, 900), a pivot at (300, 500) and an offset of (150, 60) give (250,
    // 460).
    const auto* holder = avatar ? avatar->GetGameObject().Parent() : nullptr;
    const auto* holderRect =
        holder ? holder->GetComponent<Platform::Gui::RectTransform>() : nullptr;
    const Vector2 origin = holderRect ? holderRect->PivotPoint() : Vector2{};
    return Centre(button) - origin + AvatarOffset(button);
}

Vector2 LevelScreen::AvatarOffset(const LevelButton& button) const
{
    const LevelButton* next = FindButton(button.NumLevel + 1);
    if (!next)
        return AvatarLift;
    // A next button further right gives side -1 and the offset (-150, 60), to the left. A next
    // button to the left or straight above gives (150, 60).
    const float side = Centre(*next).X > Centre(button).X ? -1.0f : 1.0f;
    return {side * AvatarBeside.X, AvatarBeside.Y};
}

void LevelScreen::PutAvatar(Vector2 local)
{
    if (!avatar)
        return;
    Platform::GameObject& object = avatar->GetGameObject();
    // X and Y alone are set, which keeps the depth the prefab came with.
    auto& position = object.GetTransform().LocalPosition;
    position.X = local.X;
    position.Y = local.Y;
    // Pinned to the layer's pivot, its layout position is that same offset, so
    // the next layout pass keeps it there.
    const auto* layer = object.Parent()->GetComponent<Platform::Gui::RectTransform>();
    if (auto* rect = object.GetComponent<Platform::Gui::RectTransform>(); rect && layer)
    {
        rect->Layout.AnchorMin = rect->Layout.AnchorMax = layer->Layout.Pivot;
        rect->Layout.AnchoredPosition = local;
    }
}

void LevelScreen::Walk(Vector2 to)
{
    // The avatar must exist here; Start checks it before choosing the walk.
    Platform::GameObject& object = avatar->GetGameObject();
    auto& tweener = GetServices().Get<Platform::Tweener>();
    const float z = object.GetTransform().LocalPosition.Z;
    tweener.CreateSequence(object)
        .AppendInterval(WalkDelay)
        .Append(tweener.MoveLocal(object, {to.X, to.Y, z}, WalkSeconds))
        .AppendCallback(
            [this]
            {
                // Shown once: the next opening of the map places Quillaby at once.
                GetServices().Get<Platform::IPrefs>().SetInt(ProgressKeys::UnlockedNextLevel, 0);
                // Runs when the move has finished. The flag is cleared in this same callback
                // rather than when the walk starts, so a walk cut short doesn't use it up.
                Arrive();
            });
}

void LevelScreen::Arrive()
{
    // Needs a frontier button but not an avatar. The bob takes the avatar's present place as its
    // rest height, so it must start after the avatar has been placed or has finished walking.
    avatarLevel = frontierButton->NumLevel;
    if (avatar)
        avatar->StartFloatingAnimation();
    if (scrollRect)
        scrollRect->Vertical = true;
}

void LevelScreen::ScrollToFrontier()
{
    if (!frontierButton || !scrollRect || !scrollView)
        return;
    const auto* viewport = scrollRect->GetComponent<Platform::Gui::RectTransform>();
    const float view = viewport ? viewport->Size().Y : 0.0f;
    const float content = scrollView->Size().Y;
    // Distance from the content's top edge down to the button's centre, with Y growing upwards.
    const float fromTop = scrollView->Rect().Max().Y - Centre(*frontierButton).Y;
    // Half a view less than that distance centres the button. With content 3000 high and a view of
    // 1000, a button 1200 down gives 700, while one 300 down gives -200 and is held at 0. The
    // inner max keeps the upper bound from falling below 0 when the content is shorter than the
    // view, as std::clamp requires.
    scrollView->Layout.AnchoredPosition.Y =
        std::clamp(fromTop - view * 0.5f, 0.0f, std::max(content - view, 0.0f));
}

bool LevelScreen::FrontierInView() const
{
    // Relies on Update having checked scrollRect and frontierButton. The button counts as in view
    // when its centre is, even if an edge is cut off.
    const auto* viewport = scrollRect->GetComponent<Platform::Gui::RectTransform>();
    return viewport && viewport->Rect().Contains(Centre(*frontierButton));
}

} // namespace Quillaby
