/*
 * Carries the collected item's kind; the sender must set it, since the default is Cake.
 */
#pragma once

#include "core/CollectibleType.h"

namespace Quillaby
{

struct CollectibleCollectedEvent
{
    CollectibleType Type = CollectibleType::Cake;
};

} // namespace Quillaby
