/*
 * Sets the inherited blocker Type to Stone when constructed.
 */
#pragma once

#include "board/Blocker.h"

namespace Quillaby
{

class Stone : public Blocker
{
public:
    Stone() { Type = BlockerType::Stone; }
};

} // namespace Quillaby
