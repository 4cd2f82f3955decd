/*
 * Shows how each goal of a level ended. AddRow walks the goals widget's list and the amounts left
 * side by side, creates one item per goal under the row, and hands each its icon and amount
 * through Initialize.
 */
#include "game/EndGameGoalItem.h"

#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"

#include <cassert>

namespace Quillaby
{

void EndGameGoalItem::Initialize(const Platform::Render::Sprite* sprite, int left)
{
    assert(tileImage && tickImage && crossImage &&
           "an end-game goal item is wired before it is initialized");
    // A negative amount also counts as met. With 0 left the tick shows and the text is emptied;
    // with 3 left the cross shows with "3 left".
    const bool completed = left <= 0;
    tileImage->Sprite = sprite;
    tickImage->SetEnabled(completed);
    crossImage->SetEnabled(!completed);
    if (!leftText)
        return;
    leftText->SetText(
        completed ? std::string()
                  // TRANSLATORS: under a goal's picture when a level is lost: how
                  // many of that piece were still to collect.
                  : Platform::FormatText(Platform::TrPlural("{0} left", "{0} left", left), left));
}

void EndGameGoalItem::AddRow(Platform::GameObject& row, const Platform::Prefab& item,
                             const GoalsWidget& goals, const std::vector<int>& left, bool openOnly)
{
    const std::vector<GoalWidget*>& widgets = goals.Widgets();
    // Widgets and amounts are paired by index, so both must be in goal order; the shorter list
    // ends the row.
    for (std::size_t i = 0; i < widgets.size() && i < left.size(); ++i)
    {
        // Skipping keeps the index in step with the widgets: amounts 0, 4, 2 give two items, with
        // the icons of the second and third goals.
        if (openOnly && left[i] <= 0)
            continue;
        Platform::GameObject& shown = row.GetScene().Instantiate(item, &row);
        const Platform::Gui::Image* icon = widgets[i]->IconImage();
        // A goal without an icon image still gets its item, with a null sprite.
        if (auto* result = shown.GetComponent<EndGameGoalItem>())
            result->Initialize(icon ? icon->Sprite : nullptr, left[i]);
    }
}

} // namespace Quillaby
