#pragma once

#include "core/components/TilePosition.h"
#include "platform/scene/ComponentProxy.h"

namespace Quillaby
{

// Gives the entity of its object a TilePosition (every tile template; whoever places the tile sets
// the value).
class TilePositionProxy : public Platform::ComponentProxy<TilePosition>
{
public:
    using ComponentProxy::ComponentProxy;
};

} // namespace Quillaby
