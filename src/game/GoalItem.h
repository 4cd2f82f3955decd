#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// A goal's icon and amount inside the level goals popup.
class GoalItem : public Platform::Behaviour
{
public:
    // Wired by the item's template.
    void SetParts(Platform::Gui::Image* image, Platform::Gui::Label* text)
    {
        tileImage = image;
        amountText = text;
    }

    void Initialize(const Platform::Render::Sprite* sprite, int amount);

private:
    Platform::Gui::Image* tileImage = nullptr;
    Platform::Gui::Label* amountText = nullptr;
};

} // namespace Quillaby
