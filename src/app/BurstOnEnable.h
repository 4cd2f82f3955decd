#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// Plays the object's particle burst each time the object is taken from its
// pool, in the first frame after, so the burst starts where the taker placed it.
class BurstOnEnable : public Platform::Behaviour
{
protected:
    void OnEnable() override { pending = true; }
    void Update(float deltaTime) override;

private:
    bool pending = false;
};

} // namespace Quillaby
