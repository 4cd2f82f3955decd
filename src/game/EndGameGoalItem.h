#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby
{

// A goal's icon with a tick (met) or a cross (not met) in the win and lose popups.
class EndGameGoalItem : public Platform::Behaviour
{
public:
    // Wired by the item's template.
    void SetParts(Platform::Gui::Image* tile, Platform::Gui::Image* tick,
                  Platform::Gui::Image* cross)
    {
        tileImage = tile;
        tickImage = tick;
        crossImage = cross;
    }

    void Initialize(const Platform::Render::Sprite* sprite, bool completed);

private:
    Platform::Gui::Image* tileImage = nullptr;
    Platform::Gui::Image* tickImage = nullptr;
    Platform::Gui::Image* crossImage = nullptr;
};

} // namespace Quillaby
