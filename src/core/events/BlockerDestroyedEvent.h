/*
 * Carries the destroyed blocker's kind; the sender must set it, since the default is Grass.
 */
#pragma once

#include "core/BlockerType.h"

namespace Quillaby
{

struct BlockerDestroyedEvent
{
    BlockerType Type = BlockerType::Grass;
};

} // namespace Quillaby
