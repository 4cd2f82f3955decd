/*
 * Plays a button's press animation and runs its action a moment later, using scheduled callbacks.
 * Click adds the block against repeated taps; Press can be called directly and neither checks nor
 * sets it.
 */
#include "ui/AnimatedButton.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"
#include "ui/Transition.h"

namespace Quillaby
{

void AnimatedButton::Start()
{
    animator = GetComponent<Platform::Anim::Animator>();
}

void AnimatedButton::Click()
{
    if (blockInput)
        return;
    blockInput = true;
    Press();
    // Both timers start at the tap: the action is due after 0.1 s and the block ends after 0.5 s.
    GetServices().Get<Platform::Scheduler>().Invoke(GetGameObject(), BlockSeconds,
                                                    [this] { blockInput = false; });
}

void AnimatedButton::Press()
{
    if (!IsActiveAndEnabled())
        return;
    if (animator)
        animator->SetTrigger(PressedTrigger);
    GetServices().Get<Platform::Scheduler>().Invoke(GetGameObject(), ActionDelay,
                                                    [this]
                                                    {
                                                        // Tested when the action falls due, so a transition
                                                        // begun after the tap also counts.
                                                        if (!Transition::IsRunning(GetScene()))
                                                            OnClick.Invoke();
                                                    });
}

} // namespace Quillaby
