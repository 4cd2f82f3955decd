/*
 * Writes a goal's sprite and amount into the image and label, which SetParts must have set before
 * Initialize runs.
 */
#include "game/GoalItem.h"

#include "platform/gui/Image.h"
#include "platform/gui/Label.h"

#include <cassert>
#include <string>

namespace Quillaby
{

void GoalItem::Initialize(const Platform::Render::Sprite* sprite, int amount)
{
    assert(tileImage && amountText && "a goal item is wired before it is initialized");
    tileImage->Sprite = sprite;
    amountText->SetText(std::to_string(amount));
}

} // namespace Quillaby
