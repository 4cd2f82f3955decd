/*
 * Tags an entity with its collectible kind; left unset, it reads as Cake.
 */
#pragma once

#include "core/CollectibleType.h"

namespace Quillaby
{

struct CollectibleData
{
    CollectibleType Type = CollectibleType::Cake;
};

} // namespace Quillaby
