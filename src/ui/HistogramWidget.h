#pragma once

#include "platform/gui/RectLayout.h"
#include "platform/render/Color.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
class Scene;
namespace Gui
{
class Image;
class Label;
} // namespace Gui
} // namespace Quillaby::Platform

namespace Quillaby
{

// Bars of counts side by side on a baseline: each bar's height is its count's
// share of the largest, which is written at the top; the bars' labels stand
// under them (every few, when many) and the axis' caption under those.
class HistogramWidget : public Platform::Behaviour
{
public:
    struct Bar
    {
        std::string Label;
        int Count = 0;
    };

    // Most labels under the bars; more bars label every few.
    static constexpr int MostLabels = 8;

    // The texts' size is a share of the height unless `fontSize` is given:
    // then the text bands are as tall as that size needs and the plot takes
    // the rest, so a short chart keeps readable texts.
    static HistogramWidget& Create(Platform::Scene& scene, const std::string& name,
                                   Platform::GameObject* parent,
                                   const Platform::Gui::RectLayout& layout,
                                   Platform::Render::Color bar, Platform::Render::Color ink,
                                   float fontSize = 0);

    void Show(const std::vector<Bar>& bars, const std::string& axisCaption);

    // The bars shown, in order (the pool holds hidden ones past these).
    const std::vector<Platform::Gui::Image*>& BarImages() const { return shownBars; }
    const std::vector<Platform::Gui::Label*>& BarLabels() const { return shownLabels; }
    Platform::Gui::Label* Top = nullptr;
    Platform::Gui::Label* Caption = nullptr;

private:
    Platform::Gui::Image& PooledBar(std::size_t index);
    Platform::Gui::Label& PooledLabel(std::size_t index);

    Platform::GameObject* plot = nullptr;
    Platform::GameObject* labelRow = nullptr;
    Platform::Render::Color barColor;
    Platform::Render::Color inkColor;
    float fontSize = 24;
    std::vector<Platform::Gui::Image*> bars;
    std::vector<Platform::Gui::Label*> labels;
    std::vector<Platform::Gui::Image*> shownBars;
    std::vector<Platform::Gui::Label*> shownLabels;
};

} // namespace Quillaby
