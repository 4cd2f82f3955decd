#pragma once

#include "core/BlockerType.h"
#include "core/ClearRecord.h"
#include "platform/scene/Vector3.h"

namespace Quillaby
{

struct BlockerDestroyedEvent
{
    BlockerType Type = BlockerType::Grass;
    // Where the piece stood, in world units: its picture flies to the goals from there.
    Platform::Vector3 Position;
    ClearRecord Record;
};

} // namespace Quillaby
