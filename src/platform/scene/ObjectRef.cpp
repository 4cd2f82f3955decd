/*
 * Checks the token through Get() first, so a freed object's flag is never read.
 */
#include "platform/scene/ObjectRef.h"

#include "platform/scene/GameObject.h"

namespace Quillaby::Platform
{

bool ObjectRef::IsAlive() const
{
    const GameObject* alive = Get();
    return alive != nullptr && !alive->IsDestroyed();
}

} // namespace Quillaby::Platform
