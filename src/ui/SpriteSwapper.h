#pragma once

#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform
{
namespace Gui
{
class Image;
}
namespace Render
{
struct Sprite;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

// An image that shows one of two pictures, "enabled" or "disabled" (the music
// and sound buttons).
class SpriteSwapper : public Platform::Behaviour
{
public:
    const Platform::Render::Sprite* enabledSprite = nullptr;
    const Platform::Render::Sprite* disabledSprite = nullptr;

    // An image showing neither picture turns to the enabled one.
    void SwapSprite();
    void SetEnabled(bool spriteEnabled);
    bool ShowsEnabled() const;

protected:
    void Awake() override;

private:
    Platform::Gui::Image* image = nullptr;
};

} // namespace Quillaby
