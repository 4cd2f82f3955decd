/*
 * Shows a goal's icon with either the tick or the cross enabled, never both; SetParts must run
 * before Initialize, which uses all three images.
 */
#include "game/EndGameGoalItem.h"

#include "platform/gui/Image.h"

#include <cassert>

namespace Quillaby
{

void EndGameGoalItem::Initialize(const Platform::Render::Sprite* sprite, bool completed)
{
    assert(tileImage && tickImage && crossImage &&
           "an end-game goal item is wired before it is initialized");
    tileImage->Sprite = sprite;
    tickImage->SetEnabled(completed);
    crossImage->SetEnabled(!completed);
}

} // namespace Quillaby
