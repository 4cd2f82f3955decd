/*
 * Makes a Blocker that marks itself as BlockerType::Wood on construction.
 */
#pragma once

#include "board/Blocker.h"

namespace Quillaby
{

class Wood : public Blocker
{
public:
    Wood() { Type = BlockerType::Wood; }
};

} // namespace Quillaby
