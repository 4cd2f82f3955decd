#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

class ObjectPool;

// Attached by the pool to every copy it makes: the way back to that pool.
class PooledObject : public Platform::Behaviour
{
public:
    ObjectPool* Pool = nullptr;

    void ReturnToPool();
};

} // namespace Quillaby
