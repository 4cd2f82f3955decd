/*
 * Dims the stars not earned and hides their particle objects; it only turns things off, so a
 * later, higher count lights nothing again.
 */
#include "game/WinPopup.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/gui/Image.h"
#include "platform/scene/GameObject.h"

namespace Quillaby
{

void WinPopup::SetStars(int count)
{
    if (count < 0 || count > 2)
        return;
    // A count of 1 dims indexes 1 and 2.
    for (std::size_t i = std::size_t(count); i < stars.size(); ++i)
    {
        if (stars[i])
            stars[i]->Sprite = disabledStarSprite;
        if (starParticles[i])
            starParticles[i]->GetGameObject().SetActive(false);
    }
}

} // namespace Quillaby
