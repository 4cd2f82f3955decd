#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Gui
{

// Clips the drawing and the pointer hits of everything below its object to the
// object's rectangle (a scroll view's viewport).
class RectMask : public Behaviour
{
};

} // namespace Quillaby::Platform::Gui
