/*
 * Turns trees of UI objects into a flat list of nodes with screen rectangles, clips and opacity,
 * and finds the node under a point. Run compares the canvases with the last run, then either lays
 * out everything or walks the stored readings for changed fields and revisits just those subtrees.
 * Both ways go through Visit, which writes readings, placements and nodes in depth-first order, so
 * a subtree is one contiguous stretch of each list and can be overwritten in place. If a partial
 * pass cannot keep that alignment, Run falls back to the whole pass.
 */
#include "platform/gui/UiLayoutPass.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/LayoutGroup.h"
#include "platform/gui/RectMask.h"
#include "platform/gui/RectTransform.h"
#include "platform/scene/Scene.h"

#include <cassert>

namespace Quillaby::Platform::Gui
{
namespace
{

// Null for a missing component and for one that is present but not active and enabled, so callers
// treat both alike.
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
        reading.GroupSettings = SettingsOf(*group);
    return reading;
}

// Flattened to floats so that a group's settings are stored and compared as one array. A setting
// left out of this list could change without the pass noticing.
std::array<float, 10> UiLayoutPass::Reading::SettingsOf(const LayoutGroup& group)
{
    return {float(group.Axis),      group.Spacing,          group.PaddingLeft,
            group.PaddingRight,     group.PaddingTop,       group.PaddingBottom,
            group.ChildAlignment.X, group.ChildAlignment.Y, float(group.StretchCrossAxis),
            float(group.FitContent)};
}

// Follows the stored pointers, so it may run only after SameTree has held. The comparison is
// exact: the smallest change of a field counts.
bool UiLayoutPass::Reading::IsCurrent() const
{
    const Transform& transform = Object->GetTransform();
    if (transform.LocalPosition != LocalPosition || transform.LocalRotation != LocalRotation ||
        transform.LocalScale != LocalScale || (Rect && !(Rect->Layout == Layout)))
        return false;
    if (Fade && (Fade->Alpha != Alpha || Fade->BlocksPointer != BlocksPointer))
        return false;
    return !Group || SettingsOf(*Group) == GroupSettings;
}

UiLayoutPass::CanvasReading UiLayoutPass::CanvasReading::Of(Canvas& canvas)
{
    return {&canvas, canvas.GetGameObject().GetScene().Revision(), canvas.SortingOrder,
            canvas.Scaling};
}

// Canvases are compared index by index, so the same ones in another order count as a different
// tree. Before the first run lastScreen is empty, which equals no size and forces a whole pass.
bool UiLayoutPass::SameTree(std::span<Canvas* const> canvases, Vector2 screenPixels) const
{
    if (lastScreen != screenPixels || canvases.size() != canvasReadings.size())
        return false;
    for (std::size_t i = 0; i < canvases.size(); ++i)
    {
        if (CanvasReading::Of(*canvases[i]) != canvasReadings[i])
            return false;
    }
    return true;
}

void UiLayoutPass::Run(std::span<Canvas* const> canvases, Vector2 screenPixels)
{
    screenHeight = screenPixels.Y;
    // Only with the same tree are the objects read known to be alive:
    // freeing one needs a Destroy, which advances the revision.
    if (!SameTree(canvases, screenPixels) || !LayOutChanged())
        LayOutAll(canvases, screenPixels);
    // Set only while a pass runs; Visit and ToScreen read it for the canvas they are working on.
    canvas = nullptr;
}

void UiLayoutPass::LayOutAll(std::span<Canvas* const> canvases, Vector2 screenPixels)
{
    nodes.clear();
    readings.clear();
    placements.clear();
    canvasReadings.clear();
    nextReading = 0;
    nextNode = 0;
    for (Canvas* each : canvases)
    {
        canvas = each;
        // Fitted before the canvas's Size is read below and before ToScreen asks for its
        // ScaleFactor.
        canvas->Fit(screenPixels);
        GameObject& object = canvas->GetGameObject();
        auto* rect = object.GetComponent<RectTransform>();
        assert(rect && "a canvas object needs a RectTransform (use CreateCanvas)");
        assert(!object.Parent() && "a canvas object must be a scene root");
        rect->Layout = RectLayout::Stretch();
        Inherited root{{{0, 0}, canvas->Size()}, {0, 0}, std::nullopt, 1, true};
        Visit(object, root, NoReading);
    }
    // Taken after every canvas is laid out, as the scene's revision moves
    // with nothing the pass does.
    for (Canvas* each : canvases)
        canvasReadings.push_back(CanvasReading::Of(*each));
    lastScreen = screenPixels;
}

// Readings are walked in order, and after a subtree is laid out the walk resumes behind it. If
// reading 4 changed and its parent, a layout group at 2, has 6 readings, the layout starts at 2
// and the walk goes on at 8. The climb stops at the first ancestor without a layout group.
bool UiLayoutPass::LayOutChanged()
{
    for (std::size_t i = 0; i < readings.size();)
    {
        if (readings[i].IsCurrent())
        {
            ++i;
            continue;
        }
        // A layout group sizes and places its children: a child's change
        // is its parent's to lay out.
        std::size_t from = i;
        for (std::size_t up = placements[from].ParentReading; up != NoReading && readings[up].Group;
             up = placements[up].ParentReading)
            from = up;
        if (!LayOutSubtree(from))
            return false;
        i = from + placements[from].Readings;
    }
    return true;
}

bool UiLayoutPass::LayOutSubtree(std::size_t reading)
{
    // Copied, because Visit overwrites this very entry while it still uses the parent state passed
    // to it.
    const Placement placed = placements[reading];
    // A canvas object is stretched over its canvas by the whole pass.
    if (placed.ParentReading == NoReading)
        return false;
    canvas = placed.Owner;
    nextReading = reading;
    nextNode = placed.FirstNode;
    Visit(*readings[reading].Object, placed.Parent, placed.ParentReading);
    // The subtree must fill exactly the entries it had before. One reading or node more or less
    // would shift what follows, so the answer is then false and the whole pass rebuilds the lists.
    return nextReading == reading + placed.Readings && nextNode == placed.FirstNode + placed.Nodes;
}

// Indices are handed out one at a time, so `at` is either inside the list or exactly its end.
template <class T> void UiLayoutPass::Put(std::vector<T>& list, std::size_t at, const T& value)
{
    if (at < list.size())
        list[at] = value;
    else
        list.push_back(value);
}

void UiLayoutPass::Visit(GameObject& object, const Inherited& parent, std::size_t parentReading)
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
    // The order matters: the group's own size must be settled before its rectangle is computed,
    // and that rectangle before the children are arranged in it. Children are arranged before they
    // are visited, so their readings hold the arranged values and do not look changed on the next
    // run.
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
        // Opacity multiplies down the tree: 0.5 inside 0.5 gives 0.25. Once a group lets the
        // pointer through, no group below can block it again.
        state.Alpha *= fade->Alpha;
        state.BlocksPointer = state.BlocksPointer && fade->BlocksPointer;
    }
    // Claimed before the children are visited, so a parent's index is always lower than those of
    // its subtree.
    const std::size_t index = nextReading++;
    const std::size_t firstNode = nextNode;
    Put(readings, index, Reading::Of(object, rect, fade, group));
    Put(placements, index, {parent, canvas, parentReading, firstNode, 0, 0});
    // An object without a RectTransform takes over the rectangle of its parent.
    UiRect drawn = rect ? rect->DrawnRect() : state.Rect;
    UiRect screen = ToScreen(drawn);
    if (auto* graphic = Live<Graphic>(object))
        Put(nodes, nextNode++,
            {graphic, canvas, screen, state.Clip, state.Alpha, object.GetTransform().Scale(),
             state.BlocksPointer});
    // Narrowed only after the object's own node is written: a mask clips its descendants, not its
    // own graphic. Nested masks leave just their overlap.
    if (Live<RectMask>(object))
        state.Clip = state.Clip ? state.Clip->Intersect(screen) : screen;
    for (int i = 0; i < object.ChildCount(); ++i)
        Visit(object.Child(i), state, index);
    // Reached by index, as the visits to the children may have made the vector reallocate.
    placements[index].Readings = nextReading - index;
    placements[index].Nodes = nextNode - firstNode;
}

// Canvas y runs up and screen y down, so the rectangle's upper edge becomes Min. With scale 2 and
// a screen height of 1080, Min (10, 20) and Size (100, 50) give Min (20, 940) and Size (200, 100).
UiRect UiLayoutPass::ToScreen(const UiRect& canvasRect) const
{
    float scale = canvas->ScaleFactor();
    Vector2 size = canvasRect.Size * scale;
    return {{canvasRect.Min.X * scale, screenHeight - canvasRect.Max().Y * scale}, size};
}

// Walks backwards because later nodes are drawn on top, so the first match is the topmost.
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
