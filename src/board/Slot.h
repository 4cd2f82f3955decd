#pragma once

#include "core/SlotType.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// On every slot object (the layer under a cell's tile).
class Slot : public Platform::Behaviour
{
public:
    SlotType Type = SlotType::Normal;
};

} // namespace Quillaby
