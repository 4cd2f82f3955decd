/*
 * Sets the inherited blocker Type to Grass when constructed.
 */
#pragma once

#include "board/Blocker.h"

namespace Quillaby
{

class Grass : public Blocker
{
public:
    Grass() { Type = BlockerType::Grass; }
};

} // namespace Quillaby
