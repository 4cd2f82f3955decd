#pragma once

#include "core/components/BlockerData.h"
#include "platform/scene/ComponentProxy.h"

namespace Quillaby
{

// Gives the entity of its object a BlockerData (blocker templates, one per kind).
class BlockerDataProxy : public Platform::ComponentProxy<BlockerData>
{
public:
    using ComponentProxy::ComponentProxy;
};

} // namespace Quillaby
