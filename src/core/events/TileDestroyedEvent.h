#pragma once

#include "core/ClearRecord.h"
#include "core/ColorTileType.h"
#include "platform/scene/Vector3.h"

namespace Quillaby
{

struct TileDestroyedEvent
{
    ColorTileType Type = ColorTileType::Color1;
    // Where the piece stood, in world units: its picture flies to the goals from there.
    Platform::Vector3 Position;
    ClearRecord Record;
};

} // namespace Quillaby
