/*
 * Sets the inherited slot Type to Jelly when constructed.
 */
#pragma once

#include "board/Slot.h"

namespace Quillaby
{

class Jelly : public Slot
{
public:
    Jelly() { Type = SlotType::Jelly; }
};

} // namespace Quillaby
