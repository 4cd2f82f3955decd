#pragma once

#include "core/ClearRecord.h"
#include "core/CollectibleType.h"
#include "platform/scene/Vector3.h"

namespace Quillaby
{

struct CollectibleCollectedEvent
{
    CollectibleType Type = CollectibleType::Cake;
    // Where the piece stood, in world units: its picture flies to the goals from there.
    Platform::Vector3 Position;
    ClearRecord Record;
};

} // namespace Quillaby
