/*
 * Sets a popup's starting scale and opacity in Awake and leaves the way to full size and full
 * opacity to the tweener.
 */
#include "app/PopupScaleIn.h"

#include "platform/anim/MotionSettings.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/UiTweens.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/tween/Tweener.h"

namespace Quillaby
{

void PopupScaleIn::Awake()
{
    auto& tweener = GetServices().Get<Platform::Tweener>();
    // Calmer motion: the card only fades in, at its size.
    const auto* motion = GetServices().Find<Platform::Anim::MotionSettings>();
    // Without a MotionSettings service the card grows as usual.
    if (!motion || !motion->Reduced)
    {
        GetTransform().LocalScale = {StartScale, StartScale};
        tweener.Scale(GetGameObject(), {1, 1}, Seconds).SetEase(Platform::Ease::OutBack);
    }
    // The fade needs a CanvasGroup on the same object; without one it is skipped.
    if (auto* group = GetComponent<Platform::Gui::CanvasGroup>())
    {
        group->Alpha = 0;
        Platform::Gui::UiTweens::Fade(tweener, *group, 1, Seconds);
    }
}

} // namespace Quillaby
