/*
 * Tags an entity with its blocker kind; left unset, it reads as Grass.
 */
#pragma once

#include "core/BlockerType.h"

namespace Quillaby
{

struct BlockerData
{
    BlockerType Type = BlockerType::Grass;
};

} // namespace Quillaby
