#include "platform/gui/UiLayoutPass.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"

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

void UiLayoutPass::Run(std::span<Canvas* const> canvases, Vector2 screenPixels)
{
    nodes.clear();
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
    canvas = nullptr;
}

void UiLayoutPass::Visit(GameObject& object, const Inherited& parent)
{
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
    if (auto* fade = Live<CanvasGroup>(object))
    {
        state.Alpha *= fade->Alpha;
        state.BlocksPointer = state.BlocksPointer && fade->BlocksPointer;
    }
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
