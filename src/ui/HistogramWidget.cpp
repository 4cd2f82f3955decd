/*
 * Draws a bar chart from UI images and labels, with heights relative to the largest count. Create
 * builds the fixed frame once: the plot with its axis, the label row, the top figure and the
 * caption. Show may then be called again and again; it takes bars and labels from two pools that
 * grow on demand, lays them out in equal slots and hides those left over. Positions are shares of
 * the parent's size, set through anchors.
 */
#include "ui/HistogramWidget.h"

#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Quillaby
{

using namespace Platform;
using Gui::RectLayout;
namespace UiFactory = Gui::UiFactory;

namespace
{

// Shares of the widget's height when the font follows the height: the
// caption's (the bars' labels take as much over it) and the plot's top.
constexpr float CaptionShare = 0.15f;
constexpr float PlotTop = 0.87f;
// The font takes this share of its band's height, which leaves a little air around the text.
constexpr float FontShare = 0.95f;
// The share of a slot left empty, half on each side of the bar.
constexpr float BarGap = 0.12f;
// In layout units, unlike the shares above.
constexpr float AxisThickness = 2;

RectLayout Band(float bottom, float top)
{
    RectLayout layout;
    layout.AnchorMin = {0, bottom};
    layout.AnchorMax = {1, top};
    // With no extra size the rectangle is exactly what the anchors span, so it follows its
    // parent's size.
    layout.SizeDelta = {0, 0};
    return layout;
}

// The slot of bar `index` of `count` across its row, `height` of it tall.
RectLayout Slot(std::size_t index, std::size_t count, float height, float gap)
{
    // Bar 1 of 4 with a gap of 0.12 has a width share of 0.25 and runs from 0.25 * 1.06 = 0.265 to
    // 0.25 * 1.94 = 0.485.
    const float width = 1.0f / float(count);
    RectLayout layout;
    layout.AnchorMin = {width * (float(index) + gap / 2), 0};
    layout.AnchorMax = {width * (float(index) + 1 - gap / 2), height};
    layout.SizeDelta = {0, 0};
    return layout;
}

} // namespace

HistogramWidget& HistogramWidget::Create(Scene& scene, const std::string& name, GameObject* parent,
                                         const RectLayout& layout, Render::Color bar,
                                         Render::Color ink, float fontSize)
{
    GameObject& root = UiFactory::CreateObject(scene, name, parent, layout);
    auto& chart = root.AddComponent<HistogramWidget>();
    chart.barColor = bar;
    chart.inkColor = ink;
    // The layout must give its height in SizeDelta.Y, not through stretched anchors: the font size
    // or the bands are computed from it.
    const float height = layout.SizeDelta.Y;
    chart.fontSize = fontSize > 0 ? fontSize : height * CaptionShare * FontShare;
    // Shares of the height, from the bottom: the caption, the bars' labels,
    // the plot, the largest count over it.
    const float captionTop = fontSize > 0 ? fontSize / FontShare / height : CaptionShare;
    // For a font of 19 in a height of 200 the caption ends at 19 / 0.95 / 200 = 0.1, the labels at
    // 0.2, and the plot at 0.9.
    const float labelsTop = 2 * captionTop;
    const float plotTop = fontSize > 0 ? 1 - captionTop : PlotTop;
    chart.plot = &UiFactory::CreateObject(scene, "Plot", &root, Band(labelsTop, plotTop));
    RectLayout axis = Band(0, 0);
    axis.SizeDelta.Y = AxisThickness;
    // Pivoted at its top edge, the line hangs below the plot's bottom and covers no part of the
    // bars.
    axis.Pivot = {0.5f, 1};
    UiFactory::CreateImage(scene, "Axis", chart.plot, axis, nullptr, ink).RaycastTarget = false;
    chart.labelRow = &UiFactory::CreateObject(scene, "Labels", &root, Band(captionTop, labelsTop));
    chart.Top = &UiFactory::CreateLabel(scene, "Top", &root, Band(plotTop, 1), "", chart.fontSize);
    chart.Top->Alignment = Gui::TextAlignment::Left;
    chart.Caption =
        &UiFactory::CreateLabel(scene, "Caption", &root, Band(0, captionTop), "", chart.fontSize);
    for (Gui::Label* label : {chart.Top, chart.Caption})
    {
        label->Tint = ink;
        label->Effect = Gui::TextEffect::None;
        label->RaycastTarget = false;
    }
    return chart;
}

Gui::Image& HistogramWidget::PooledBar(std::size_t index)
{
    // Fills the pool up to the index asked for; existing bars keep their place, so bar and index
    // stay matched between calls.
    while (bars.size() <= index)
    {
        bars.push_back(&UiFactory::CreateImage(GetGameObject().GetScene(), "Bar", plot,
                                               RectLayout::Stretch(), nullptr, barColor));
        bars.back()->RaycastTarget = false;
    }
    return *bars[index];
}

Gui::Label& HistogramWidget::PooledLabel(std::size_t index)
{
    while (labels.size() <= index)
    {
        Gui::Label& label = UiFactory::CreateLabel(GetGameObject().GetScene(), "BarLabel", labelRow,
                                                   RectLayout::Stretch(), "", fontSize);
        label.Tint = inkColor;
        label.Effect = Gui::TextEffect::None;
        label.RaycastTarget = false;
        labels.push_back(&label);
    }
    return *labels[index];
}

void HistogramWidget::Show(const std::vector<Bar>& shown, const std::string& axisCaption)
{
    int most = 0;
    for (const Bar& bar : shown)
        most = std::max(most, bar.Count);
    // Rounded up, so that no more than MostLabels labels carry text. If MostLabels were 10, 25
    // bars would give 34 / 10 = 3 and label bars 0, 3, 6 and so on to 24, nine in all.
    const std::size_t every =
        std::max<std::size_t>(1, (shown.size() + MostLabels - 1) / std::size_t(MostLabels));
    shownBars.clear();
    shownLabels.clear();
    for (std::size_t index = 0; index < shown.size(); ++index)
    {
        Gui::Image& bar = PooledBar(index);
        // Counts of 3, 6 and 12 give heights 0.25, 0.5 and 1. A negative count is drawn as 0, and
        // when no count is above 0 the division is skipped.
        const float height = most > 0 ? float(std::max(shown[index].Count, 0)) / float(most) : 0;
        bar.GetGameObject().GetComponent<Gui::RectTransform>()->Layout =
            Slot(index, shown.size(), height, BarGap);
        // A pooled bar may have been hidden by an earlier, shorter chart.
        bar.GetGameObject().SetActive(true);
        shownBars.push_back(&bar);
        Gui::Label& label = PooledLabel(index);
        label.GetGameObject().GetComponent<Gui::RectTransform>()->Layout =
            Slot(index, shown.size(), 1, 0);
        // Skipped labels are emptied rather than left alone, since a reused one may still hold old
        // text.
        label.SetText(index % every == 0 ? shown[index].Label : "");
        label.GetGameObject().SetActive(true);
        shownLabels.push_back(&label);
    }
    // Surplus bars and labels stay in their pools, only hidden, ready for a longer chart.
    for (std::size_t index = shown.size(); index < bars.size(); ++index)
        bars[index]->GetGameObject().SetActive(false);
    for (std::size_t index = shown.size(); index < labels.size(); ++index)
        labels[index]->GetGameObject().SetActive(false);
    Top->SetText(most > 0 ? std::to_string(most) : "");
    Caption->SetText(axisCaption);
}

} // namespace Quillaby
