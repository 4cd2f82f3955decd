#pragma once

#include "platform/gui/CanvasScaling.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{

// A screen-space overlay: the root of a UI tree, drawn over the world, canvases
// of higher SortingOrder over lower ones. Its object must be a scene root
// carrying a RectTransform (CreateCanvas makes both); the UiSystem of the
// scene's services (provided before any canvas is enabled) lays it out to
// the whole screen each frame.
class Canvas : public Behaviour
{
public:
    int SortingOrder = 0;
    CanvasScaling Scaling;

    // Screen pixels per canvas unit, and the canvas size in units, as of the last pass.
    float ScaleFactor() const { return scale; }
    Vector2 Size() const { return size; }
    void Fit(Vector2 screenPixels);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float scale = 1;
    Vector2 size{1080, 1920};
};

} // namespace Quillaby::Platform::Gui
