#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

class PooledObject;

// Returns its object to its pool once it has been active for Delay seconds;
// the timer restarts each time the object is taken from the pool.
class AutoKillPooled : public Platform::Behaviour
{
public:
    float Delay = 2.0f;

    float ActiveTime() const { return accTime; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update(float deltaTime) override;

private:
    PooledObject* pooledObject = nullptr;
    float accTime = 0.0f;
};

} // namespace Quillaby
