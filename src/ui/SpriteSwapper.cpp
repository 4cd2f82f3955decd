/*
 * Switches an image between two sprites; the sprite it currently shows is the only state, so
 * ShowsEnabled also follows changes made elsewhere.
 */
#include "ui/SpriteSwapper.h"

#include "platform/gui/Image.h"

namespace Quillaby
{

void SpriteSwapper::Awake()
{
    image = GetComponent<Platform::Gui::Image>();
}

void SpriteSwapper::SwapSprite()
{
    SetEnabled(!ShowsEnabled());
}

void SpriteSwapper::SetEnabled(bool spriteEnabled)
{
    if (image)
        image->Sprite = spriteEnabled ? enabledSprite : disabledSprite;
}

bool SpriteSwapper::ShowsEnabled() const
{
    return image && image->Sprite == enabledSprite;
}

} // namespace Quillaby
