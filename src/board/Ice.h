/*
 * Sets the inherited slot Type to Ice when constructed.
 */
#pragma once

#include "board/Slot.h"

namespace Quillaby
{

class Ice : public Slot
{
public:
    Ice() { Type = SlotType::Ice; }
};

} // namespace Quillaby
