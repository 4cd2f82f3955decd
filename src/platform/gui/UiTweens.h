#pragma once

namespace Quillaby::Platform
{
class Tweener;
class ValueTween;
} // namespace Quillaby::Platform

namespace Quillaby::Platform::Gui
{

class CanvasGroup;
class Graphic;

// Opacity tweens that end with the graphic's (or group's) object.
namespace UiTweens
{
ValueTween& Fade(Tweener& tweener, Graphic& graphic, float opacity, float duration);
ValueTween& Fade(Tweener& tweener, CanvasGroup& group, float alpha, float duration);
} // namespace UiTweens

} // namespace Quillaby::Platform::Gui
