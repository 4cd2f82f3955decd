#pragma once

#include "core/ClearRecord.h"
#include "core/SlotType.h"
#include "platform/scene/Vector3.h"

namespace Quillaby
{

struct SlotDestroyedEvent
{
    SlotType Type = SlotType::Normal;
    // Where the piece stood, in world units: its picture flies to the goals from there.
    Platform::Vector3 Position;
    ClearRecord Record;
};

} // namespace Quillaby
