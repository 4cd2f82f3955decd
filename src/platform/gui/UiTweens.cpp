/*
 * Both overloads hand a getter, a setter, a target and a duration to the tweener. The lambdas hold
 * the graphic or group by reference, so it must outlive the tween; passing its game object ties
 * the tween to that object.
 */
#include "platform/gui/UiTweens.h"

#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/tween/Tweener.h"

namespace Quillaby::Platform::Gui::UiTweens
{

ValueTween& Fade(Tweener& tweener, Graphic& graphic, float opacity, float duration)
{
    return tweener.To(
        graphic.GetGameObject(), [&graphic] { return graphic.GetOpacity(); },
        [&graphic](float value) { graphic.SetOpacity(value); }, opacity, duration);
}

ValueTween& Fade(Tweener& tweener, CanvasGroup& group, float alpha, float duration)
{
    return tweener.To(
        group.GetGameObject(), [&group] { return group.GetOpacity(); },
        [&group](float value) { group.SetOpacity(value); }, alpha, duration);
}

} // namespace Quillaby::Platform::Gui::UiTweens
