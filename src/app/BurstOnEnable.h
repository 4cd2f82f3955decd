#pragma once

#include "platform/scene/Behaviour.h"

#include <string_view>

namespace Quillaby::Platform::Anim
{
class Animator;
}

namespace Quillaby
{

// Plays the object's particle burst each time the object is taken from its
// pool, in the first frame after, so the burst starts where the taker placed it.
class BurstOnEnable : public Platform::Behaviour
{
public:
    static constexpr std::string_view PopTrigger = "Pop";
    // Also set off with the burst, when set: a picture that pops (a cleared tile's).
    Platform::Anim::Animator* Pop = nullptr;

protected:
    void OnEnable() override { pending = true; }
    void Update(float deltaTime) override;

private:
    bool pending = false;
};

} // namespace Quillaby
