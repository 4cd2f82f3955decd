/*
 * Builds a progress bar from a track, a fill and a caption, and redraws it from two counts. Show
 * writes through Fill and Caption, so Create sets both before its first call. That call starts the
 * bar empty.
 */
#include "ui/ProgressBarWidget.h"

#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"

#include <algorithm>

namespace Quillaby
{

using namespace Platform;
using Gui::RectLayout;
namespace UiFactory = Gui::UiFactory;

namespace
{

// A line of text fits its box at about 1.2 times its font size.
constexpr float CaptionShare = 0.8f;

} // namespace

ProgressBarWidget& ProgressBarWidget::Create(Scene& scene, const std::string& name,
                                             GameObject* parent, const RectLayout& layout,
                                             Render::Color track, Render::Color fill)
{
    Gui::Image& back = UiFactory::CreateImage(scene, name, parent, layout, nullptr, track);
    auto& bar = back.GetGameObject().AddComponent<ProgressBarWidget>();
    bar.Fill = &UiFactory::CreateImage(scene, "Fill", &back.GetGameObject(), RectLayout::Stretch(),
                                       nullptr, fill);
    // The font size follows the layout's height: a SizeDelta.Y of 50 gives 40.
    bar.Caption =
        &UiFactory::CreateLabel(scene, "Caption", &back.GetGameObject(), RectLayout::Stretch(), "",
                                layout.SizeDelta.Y * CaptionShare);
    bar.Caption->RaycastTarget = false;
    bar.Show(0, 0);
    return bar;
}

void ProgressBarWidget::Show(int done, int total)
{
    // The inner max keeps the bounds in order, since std::clamp is undefined when the low one
    // exceeds the high. Done 7 of 5 shows 5, and a total of -1 shows 0.
    const int shown = std::clamp(done, 0, std::max(total, 0));
    Fill->FillAmount = total > 0 ? float(shown) / float(total) : 0.0f;
    // TRANSLATORS: a bot test's progress: plays done of the plays asked for.
    Caption->SetText(FormatText(TrPlural("{0} of {1} play", "{0} of {1} plays", std::max(total, 0)),
                                shown, std::max(total, 0)));
}

} // namespace Quillaby
