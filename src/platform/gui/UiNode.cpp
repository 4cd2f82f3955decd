/*
 * Tests a point against a node's rectangle and, if present, its clip.
 */
#include "platform/gui/UiNode.h"

namespace Quillaby::Platform::Gui
{

bool UiNode::IsHitBy(Vector2 screenPoint) const
{
    return Screen.Contains(screenPoint) && (!Clip || Clip->Contains(screenPoint));
}

} // namespace Quillaby::Platform::Gui
