#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Quillaby::Platform::Gui
{
class Canvas;
}

namespace Quillaby
{

// The one screen object of a scene: owns the scene's UI canvas and the stack
// of open popups (top = frontmost). Board input is ignored while a popup is open.
class BaseScreen : public Platform::Behaviour
{
public:
    Platform::Gui::Canvas* Canvas = nullptr;
    // Refs, so a popup destroyed while still stacked reads as null.
    std::vector<Platform::ObjectRef> CurrentPopups;

    bool HasOpenPopups() const { return !CurrentPopups.empty(); }

protected:
    // Subclasses call it first from their own Start.
    void Start() override;
};

} // namespace Quillaby
