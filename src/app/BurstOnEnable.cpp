/*
 * Update clears the flag that OnEnable sets before acting on it, so later frames return early
 * until the next enabling.
 */
#include "app/BurstOnEnable.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"

namespace Quillaby
{

void BurstOnEnable::Update(float)
{
    if (!pending)
        return;
    pending = false;
    if (auto* particles = GetComponent<Platform::Anim::ParticleSystem>())
        particles->Play();
    if (Pop)
        Pop->SetTrigger(PopTrigger);
}

} // namespace Quillaby
