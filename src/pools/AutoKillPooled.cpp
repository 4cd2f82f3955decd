/*
 * Adds up frame time from each enabling of the object and hands the object back to its pool when
 * the delay is reached.
 */
#include "pools/AutoKillPooled.h"

#include "platform/scene/GameObject.h"
#include "pools/ObjectPool.h"
#include "pools/PooledObject.h"

namespace Quillaby
{

void AutoKillPooled::OnEnable()
{
    accTime = 0.0f;
}

void AutoKillPooled::Start()
{
    // The pool adds PooledObject only after Instantiate returns, so an earlier lookup could miss
    // it.
    pooledObject = GetComponent<PooledObject>();
}

void AutoKillPooled::Update(float deltaTime)
{
    accTime += deltaTime;
    if (accTime >= Delay && pooledObject && pooledObject->Pool)
        pooledObject->Pool->ReturnObject(GetGameObject());
}

} // namespace Quillaby
