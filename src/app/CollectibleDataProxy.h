#pragma once

#include "core/components/CollectibleData.h"
#include "platform/scene/ComponentProxy.h"

namespace Quillaby
{

// Gives the entity of its object a CollectibleData (collectible templates, one per kind).
class CollectibleDataProxy : public Platform::ComponentProxy<CollectibleData>
{
public:
    using ComponentProxy::ComponentProxy;
};

} // namespace Quillaby
