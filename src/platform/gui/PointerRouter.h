#pragma once

#include "platform/gui/PointerEvent.h"
#include "platform/scene/ObjectRef.h"

namespace Quillaby::Platform::Input
{
class FrameInput;
}

namespace Quillaby::Platform::Gui
{

class IDragHandler;
class IPointerHandler;
class UiLayoutPass;

// Gives the primary pointer of each frame to the UI: the press to the handler
// over the topmost graphic under it, a drag past the threshold to the nearest
// drag handler (cancelling the press's click), the wheel to the nearest scroll
// handler. Handlers destroyed mid-press are dropped safely.
class PointerRouter
{
public:
    float DragThresholdPixels = 12;

    // The input positions are in output pixels, as the input module delivers them.
    void Route(const Input::FrameInput& input, const UiLayoutPass& layout);

    bool IsPointerOverUi() const { return overUi; }
    bool ConsumedThisFrame() const { return consumed; }
    bool IsDragging() const { return dragging; }

private:
    // A handler with its object, so a handler destroyed mid-press is never called.
    template <class T> struct Target
    {
        ObjectRef Owner;
        T* Handler = nullptr;

        T* Live() const { return Handler && Owner.IsAlive() ? Handler : nullptr; }
        bool SameObject(const ObjectRef& other) const { return Owner.Get() == other.Get(); }
    };

    void BeginPress(int node, Vector2 screen, const UiLayoutPass& layout);
    void FollowPress(Vector2 screen);
    void EndPress(int node, Vector2 screen, const UiLayoutPass& layout);
    void StartDrag(const PointerEvent& event);
    void Wheel(int node, float steps, const UiLayoutPass& layout);
    PointerEvent EventAt(Vector2 screen);

    Target<IPointerHandler> pressTarget;
    Target<IDragHandler> dragTarget;
    Vector2 pressScreen;
    Vector2 lastCanvas;
    Vector2 pressCanvas;
    float scale = 1;
    float screenHeight = 0;
    bool pressing = false;
    bool dragging = false;
    bool overUi = false;
    bool consumed = false;
};

} // namespace Quillaby::Platform::Gui
