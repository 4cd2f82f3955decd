/*
 * Shows the points gained since the last cleared chain as a "+60" label that rises from the
 * chain's end and fades. Update compares the chain count and the score with those of the frame
 * before; a new chain calls Begin, and Place follows the camera while the label is active.
 */
#include "game/MoveScorePopup.h"

#include "platform/ecs/World.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "systems/PlayerInputSystem.h"
#include "systems/UpdateScoreSystem.h"

#include <algorithm>
#include <string>

namespace Quillaby
{

using Platform::Ecs::World;

// The label must have a parent object, which is where the canvas is looked up.
void MoveScorePopup::SetLabel(Platform::Gui::Label* popupLabel)
{
    label = popupLabel;
    placed = label->GetComponent<Platform::Gui::RectTransform>();
    canvas = label->GetGameObject().Parent()->GetComponent<Platform::Gui::Canvas>();
    label->Opacity = 0.0f;
}

void MoveScorePopup::Update(float deltaTime)
{
    auto& world = GetServices().Get<World>();
    const auto* input = world.FindSystem<PlayerInputSystem>();
    const auto* score = world.FindSystem<UpdateScoreSystem>();
    if (!label || !input || !score)
        return;
    const int total = score->Score();
    if (input->ClearedChains() != seenChains)
    {
        seenChains = input->ClearedChains();
        // Takes the previous frame's score, so points added in the same frame as the chain count:
        // 500 before and 560 now shows +60.
        scoreBefore = lastScore;
        Begin();
    }
    lastScore = total;
    if (!active)
        return;
    age += deltaTime;
    sinceGrowth += deltaTime;
    // Each further gain restarts the hold time, so the label stays while the score keeps growing.
    if (total - scoreBefore != shown)
    {
        shown = total - scoreBefore;
        sinceGrowth = 0.0f;
        label->SetText("+" + std::to_string(shown));
    }
    // Negative during the hold, which the clamp turns into no fade.
    const float fade = std::clamp((sinceGrowth - HoldSeconds) / FadeSeconds, 0.0f, 1.0f);
    label->Opacity = shown > 0 ? 1.0f - fade : 0.0f;
    active = fade < 1.0f;
    Place();
}

void MoveScorePopup::Begin()
{
    active = true;
    age = 0.0f;
    sinceGrowth = 0.0f;
    shown = 0;
}

void MoveScorePopup::Place()
{
    const auto* camera = Platform::Render::Camera::Main(GetServices());
    const auto* input = GetServices().Get<World>().FindSystem<PlayerInputSystem>();
    if (!camera || !canvas || !placed || !input)
        return;
    const Platform::Vector2 screen = camera->WorldToScreen(input->LastChainEnd());
    const float scale = canvas->ScaleFactor();
    const float rise = RiseUnits * std::min(age / RiseSeconds, 1.0f);
    // Kept whole on the screen when the chain ends at its edge.
    const float half = placed->Layout.SizeDelta.X / 2;
    // A label 300 wide on a canvas of 1080 stays between 150 and 930. The max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    const float x = std::clamp(screen.X / scale, half, std::max(half, canvas->Size().X - half));
    placed->Layout.AnchoredPosition = {x, (float(camera->ScreenSize().Height) - screen.Y) / scale +
                                              rise};
}

} // namespace Quillaby
