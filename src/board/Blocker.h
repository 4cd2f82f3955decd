#pragma once

#include "core/BlockerType.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// On every blocker object.
class Blocker : public Platform::Behaviour
{
public:
    BlockerType Type = BlockerType::Grass;
};

} // namespace Quillaby
