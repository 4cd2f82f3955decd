#include "platform/gui/UiLayoutPass.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cassert>

namespace Quillaby::Platform::Gui
{
namespace
{

template <class T> T* Live(const GameObject& object)
{
    T* found = object.GetComponent<T>();
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

} // namespace

UiLayoutPass::Reading UiLayoutPass::Reading::Of(GameObject& object, RectTransform* rect,
                                                CanvasGroup* fade, LayoutGroup* group)
{
    const Transform& transform = object.GetTransform();
    Reading reading{.Object = &object,
                    .LocalPosition = transform.LocalPosition,
                    .LocalRotation = transform.LocalRotation,
                    .LocalScale = transform.LocalScale,
                    .Rect = rect,
                    .Layout = rect ? rect->Layout : RectLayout{},
                    .Fade = fade,
                    .Group = group};
    if (fade)
    {
        reading.Alpha = fade->Alpha;
        reading.BlocksPointer = fade->BlocksPointer;
    }
    if (group)
        reading.GroupSettings = {
            float(group->Axis),      group->Spacing,          group->PaddingLeft,
            group->PaddingRight,     group->PaddingTop,       group->PaddingBottom,
            group->ChildAlignment.X, group->ChildAlignment.Y, float(group->StretchCrossAxis),
            float(group->FitContent)};
    return reading;
}

UiLayoutPass::CanvasReading UiLayoutPass::CanvasReading::Of(Canvas& canvas)
{
    return {&canvas, canvas.GetGameObject().GetScene().Revision(), canvas.SortingOrder,
            canvas.Scaling.ReferenceResolution, canvas.Scaling.Match};
}

bool UiLayoutPass::Unchanged(std::span<Canvas* const> canvases, Vector2 screenPixels) const
{
    if (lastScreen != screenPixels || canvases.size() != canvasReadings.size())
        return false;
    for (std::size_t i = 0; i < canvases.size(); ++i)
    {
        if (CanvasReading::Of(*canvases[i]) != canvasReadings[i])
            return false;
    }
    // Only now are the objects read known to be alive: freeing one needs a
    // Destroy, which advances the revision.
    return std::all_of(readings.begin(), readings.end(),
                       [](const Reading& reading) { return reading.IsCurrent(); });
}

void UiLayoutPass::Run(std::span<Canvas* const> canvases, Vector2 screenPixels)
{
    if (Unchanged(canvases, screenPixels))
        return;
    nodes.clear();
    readings.clear();
    canvasReadings.clear();
    screenHeight = screenPixels.Y;
    for (Canvas* each : canvases)
    {
        canvas = each;
        canvas->Fit(screenPixels);
        GameObject& object = canvas->GetGameObject();
        auto* rect = object.GetComponent<RectTransform>();
        assert(rect && "a canvas object needs a RectTransform (use CreateCanvas)");
        assert(!object.Parent() && "a canvas object must be a scene root");
        rect->Layout = RectLayout::Stretch();
        Inherited root{{{0, 0}, canvas->Size()}, {0, 0}, std::nullopt, 1, true};
        Visit(object, root);
    }
    // Taken after every canvas is laid out, as the scene's revision moves
    // with nothing the pass does.
    for (Canvas* each : canvases)
        canvasReadings.push_back(CanvasReading::Of(*each));
    lastScreen = screenPixels;
    canvas = nullptr;
}

void UiLayoutPass::Visit(GameObject& object, const Inherited& parent)
{
    // Inactive too: activating it is a change to notice.
    object.Observe();
    if (!object.ActiveSelf() || object.IsDestroyed())
        return;
    // Another canvas below this one draws as a root of its own.
    if (&object != &canvas->GetGameObject() && Live<Canvas>(object))
        return;
    Inherited state = parent;
    auto* rect = object.GetComponent<RectTransform>();
    auto* group = Live<LayoutGroup>(object);
    if (group)
        group->FitSize();
    if (rect)
    {
        rect->ApplyLayout(parent.Rect, parent.Pivot);
        state.Rect = rect->Rect();
        state.Pivot = rect->PivotPoint();
    }
    if (group)
        group->ArrangeChildren();
    auto* fade = Live<CanvasGroup>(object);
    if (fade)
    {
        state.Alpha *= fade->Alpha;
        state.BlocksPointer = state.BlocksPointer && fade->BlocksPointer;
    }
    readings.push_back(Reading::Of(object, rect, fade, group));
    UiRect drawn = rect ? rect->DrawnRect() : state.Rect;
    UiRect screen = ToScreen(drawn);
    if (auto* graphic = Live<Graphic>(object))
        nodes.push_back({graphic, canvas, screen, state.Clip, state.Alpha,
                         object.GetTransform().Scale(), state.BlocksPointer});
    if (Live<RectMask>(object))
        state.Clip = state.Clip ? state.Clip->Intersect(screen) : screen;
    for (int i = 0; i < object.ChildCount(); ++i)
        Visit(object.Child(i), state);
}

UiRect UiLayoutPass::ToScreen(const UiRect& canvasRect) const
{
    float scale = canvas->ScaleFactor();
    Vector2 size = canvasRect.Size * scale;
    return {{canvasRect.Min.X * scale, screenHeight - canvasRect.Max().Y * scale}, size};
}

int UiLayoutPass::HitTest(Vector2 screenPoint) const
{
    for (int i = int(nodes.size()) - 1; i >= 0; --i)
    {
        const UiNode& node = nodes[std::size_t(i)];
        if (node.BlocksPointer && node.Target->RaycastTarget && node.IsHitBy(screenPoint))
            return i;
    }
    return -1;
}

} // namespace Quillaby::Platform::Gui
