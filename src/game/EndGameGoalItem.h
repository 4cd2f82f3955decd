#pragma once

#include "core/PlatformParts.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Prefab.h"

#include <vector>

namespace Quillaby
{

class GoalsWidget;

// A goal's icon with a tick (met) or a cross and how many are left (not met)
// in the win, lose and out-of-moves popups.
class EndGameGoalItem : public Platform::Behaviour
{
public:
    // Wired by the item's template; `left` may be null (a popup whose goals are all met).
    void SetParts(Platform::Gui::Image* tile, Platform::Gui::Image* tick,
                  Platform::Gui::Image* cross, Platform::Gui::Label* left)
    {
        tileImage = tile;
        tickImage = tick;
        crossImage = cross;
        leftText = left;
    }

    // `left` is the goal's amount still to collect: 0 when it is met.
    void Initialize(const Platform::Render::Sprite* sprite, int left);

    // One `item` (carrying this behaviour) in `row` per goal, in goal order,
    // with the icon of the goals widget's goal and left[i]; `openOnly` skips
    // the goals already met.
    static void AddRow(Platform::GameObject& row, const Platform::Prefab& item,
                       const GoalsWidget& goals, const std::vector<int>& left, bool openOnly);

private:
    Platform::Gui::Image* tileImage = nullptr;
    Platform::Gui::Image* tickImage = nullptr;
    Platform::Gui::Image* crossImage = nullptr;
    Platform::Gui::Label* leftText = nullptr;
};

} // namespace Quillaby
