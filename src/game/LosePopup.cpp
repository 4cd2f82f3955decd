/*
 * Stops the rain sound when the popup is destroyed.
 */
#include "game/LosePopup.h"

#include "sound/PlaySound.h"

namespace Quillaby
{

void LosePopup::OnDestroy()
{
    if (auto* sound = GetComponent<PlaySound>())
        sound->Stop(RainSound);
}

} // namespace Quillaby
