/*
 * Switches a star's picture between its two sprites and plays the effects of lighting it. Awake
 * must have found the image before the other methods run; the animator and particles are optional.
 */
#include "game/StarWidget.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Image.h"
#include "sound/SoundPlayer.h"

#include <cassert>

namespace Quillaby
{

void StarWidget::Awake()
{
    starImage = GetComponent<Platform::Gui::Image>();
    animator = GetComponent<Platform::Anim::Animator>();
    assert(starImage && "a star widget's object carries its image");
}

void StarWidget::SetAsCompleted(bool completed)
{
    starImage->Sprite = completed ? completedSprite : notCompletedSprite;
    if (!completed)
        return;
    if (animator)
        animator->SetTrigger(AchievedTrigger);
    if (particles)
        particles->Play();
    SoundPlayer::PlaySoundFx(StarProgressBarSound);
}

bool StarWidget::IsLit() const
{
    // The first test keeps an empty image from counting as lit when completedSprite is null too.
    return starImage->Sprite && starImage->Sprite == completedSprite;
}

} // namespace Quillaby
