/*
 * Carries the destroyed slot's kind; the default, Normal, stands for no slot at all.
 */
#pragma once

#include "core/SlotType.h"

namespace Quillaby
{

struct SlotDestroyedEvent
{
    SlotType Type = SlotType::Normal;
};

} // namespace Quillaby
