#pragma once

#include "core/components/TileData.h"
#include "platform/scene/ComponentProxy.h"

namespace Quillaby
{

// Gives the entity of its object a TileData (colour tile templates, one per colour).
class TileDataProxy : public Platform::ComponentProxy<TileData>
{
public:
    using ComponentProxy::ComponentProxy;
};

} // namespace Quillaby
