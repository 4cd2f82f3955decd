/*
 * Sends its own object back to the pool recorded in Pool, which must be set.
 */
#include "pools/PooledObject.h"

#include "pools/ObjectPool.h"

#include <cassert>

namespace Quillaby
{

void PooledObject::ReturnToPool()
{
    assert(Pool && "a pooled object without its pool");
    Pool->ReturnObject(GetGameObject());
}

} // namespace Quillaby
