/*
 * Turns one frame's pointer state into calls on UI handlers. Route() hit-tests the point, then
 * runs BeginPress, FollowPress and EndPress in that order, so a press and release within one frame
 * still give a click. The handlers found at the press are kept until it ends; the node under the
 * pointer afterwards matters only for the click and the wheel. Handlers get their positions
 * through EventAt, which uses the canvas scale stored at the press.
 */
#include "platform/gui/PointerRouter.h"

#include "platform/gui/Canvas.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/IDragHandler.h"
#include "platform/gui/IPointerHandler.h"
#include "platform/gui/IScrollHandler.h"
#include "platform/gui/UiLayoutPass.h"
#include "platform/input/FrameInput.h"

#include <cmath>

namespace Quillaby::Platform::Gui
{
namespace
{

// The nearest live T at or above the node's object, up to its canvas.
template <class T> T* FindUp(GameObject* object, ObjectRef* owner = nullptr)
{
    for (; object; object = object->Parent())
    {
        T* handler = object->GetComponent<T>();
        auto* behaviour = dynamic_cast<Behaviour*>(handler);
        if (behaviour && behaviour->IsActiveAndEnabled())
        {
            if (owner)
                *owner = object->Ref();
            return handler;
        }
        // Tested after the handler, so a handler on the canvas object itself still counts.
        if (object->GetComponent<Canvas>())
            break;
    }
    return nullptr;
}

GameObject* NodeObject(int node, const UiLayoutPass& layout)
{
    return node < 0 ? nullptr : &layout.Nodes()[std::size_t(node)].Target->GetGameObject();
}

} // namespace

void PointerRouter::Route(const Input::FrameInput& input, const UiLayoutPass& layout)
{
    Vector2 screen{input.PrimaryPosition().X, input.PrimaryPosition().Y};
    int node = layout.HitTest(screen);
    overUi = node >= 0;
    consumed = false;
    if (input.PrimaryPressedThisFrame())
    {
        // A press whose release never came ends without a click.
        if (pressing)
            EndPress(-1, screen, layout);
        BeginPress(node, screen, layout);
    }
    if (pressing)
    {
        consumed = true;
        FollowPress(screen);
        // A pointer that is no longer held ends the press even if no release was reported for this
        // frame.
        if (input.PrimaryReleasedThisFrame() || !input.PrimaryHeld())
            EndPress(node, screen, layout);
    }
    if (input.WheelThisFrame() != 0)
        Wheel(node, input.WheelThisFrame(), layout);
}

// Call once per step, because it moves lastCanvas on and a second call at the same point gives a
// zero Delta. Screen y runs down and canvas y up: with scale 2 and screenHeight 1080, screen y 200
// becomes (1080 - 200) / 2 = 440.
PointerEvent PointerRouter::EventAt(Vector2 screen)
{
    Vector2 canvasPoint{screen.X / scale, (screenHeight - screen.Y) / scale};
    PointerEvent event{canvasPoint, pressCanvas, canvasPoint - lastCanvas};
    lastCanvas = canvasPoint;
    return event;
}

void PointerRouter::BeginPress(int node, Vector2 screen, const UiLayoutPass& layout)
{
    if (node < 0)
        return;
    const UiNode& hit = layout.Nodes()[std::size_t(node)];
    pressing = true;
    dragging = false;
    // Must be set before EventAt, which divides by scale and flips y with screenHeight.
    scale = hit.Owner->ScaleFactor();
    screenHeight = hit.Owner->Size().Y * scale;
    pressScreen = screen;
    pressCanvas = {screen.X / scale, (screenHeight - screen.Y) / scale};
    lastCanvas = pressCanvas;
    GameObject* object = NodeObject(node, layout);
    pressTarget = {};
    dragTarget = {};
    pressTarget.Handler = FindUp<IPointerHandler>(object, &pressTarget.Owner);
    dragTarget.Handler = FindUp<IDragHandler>(object, &dragTarget.Owner);
    PointerEvent event = EventAt(screen);
    if (IPointerHandler* handler = pressTarget.Live())
        handler->OnPointerDown(event);
    if (IDragHandler* handler = dragTarget.Live(); handler && handler->DragsAtOnce())
        StartDrag(event);
}

// When one object holds both handlers, as a Slider does, it keeps its press and still gets
// OnPointerUp at the end.
void PointerRouter::StartDrag(const PointerEvent& event)
{
    dragging = true;
    // The drag takes the press over, so a button under it never clicks.
    if (!pressTarget.SameObject(dragTarget.Owner))
    {
        if (IPointerHandler* handler = pressTarget.Live())
            handler->OnPointerUp(event);
        pressTarget = {};
    }
    dragTarget.Handler->OnBeginDrag(event);
}

void PointerRouter::FollowPress(Vector2 screen)
{
    Vector2 moved = screen - pressScreen;
    // Measured in output pixels from the press point, so the canvas scale does not change the
    // feel: at 12, a move of (12, 0) is not yet a drag, while (9, 8), about 12.04, is.
    bool pastThreshold = std::hypot(moved.X, moved.Y) > DragThresholdPixels;
    PointerEvent event = EventAt(screen);
    if (!dragging && pastThreshold && dragTarget.Live())
        StartDrag(event);
    if (IDragHandler* handler = dragTarget.Live(); handler && dragging)
        handler->OnDrag(event);
}

void PointerRouter::EndPress(int node, Vector2 screen, const UiLayoutPass& layout)
{
    PointerEvent event = EventAt(screen);
    if (IDragHandler* handler = dragTarget.Live(); handler && dragging)
        handler->OnEndDrag(event);
    if (IPointerHandler* handler = pressTarget.Live())
    {
        handler->OnPointerUp(event);
        ObjectRef releasedOver;
        FindUp<IPointerHandler>(NodeObject(node, layout), &releasedOver);
        // A click needs the release to lead to the same object as the press. Live() is asked again
        // because OnPointerUp may have destroyed that object.
        if (pressTarget.SameObject(releasedOver) && pressTarget.Live())
            handler->OnPointerClick(event);
    }
    pressTarget = {};
    dragTarget = {};
    pressing = false;
    dragging = false;
}

void PointerRouter::Wheel(int node, float steps, const UiLayoutPass& layout)
{
    if (auto* handler = FindUp<IScrollHandler>(NodeObject(node, layout)))
        handler->OnScroll(steps);
}

} // namespace Quillaby::Platform::Gui
