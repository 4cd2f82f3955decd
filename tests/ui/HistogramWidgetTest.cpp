/*
 * Drives the histogram and progress bar widgets through the booted game: each test creates a
 * widget on the screen's canvas, hands it data with Show, steps one frame and then measures. Bars
 * and texts are checked by their laid-out rects and strings, the progress bar by its fill amount
 * and caption. Most histogram tests share one accessor for their chart; the short chart is built
 * apart, with its own size and font.
 */
#include "ui/HistogramWidget.h"

#include "UiTestScene.h"
#include "platform/gui/Label.h"
#include "ui/ProgressBarWidget.h"

namespace Quillaby
{
namespace
{

using Platform::Gui::RectLayout;
using Platform::Gui::RectTransform;
using Platform::Gui::UiRect;
using Platform::Render::Color;

// Needs a RectTransform on the part's own object, since the lookup result is dereferenced
// unchecked.
UiRect RectOf(const Platform::Behaviour& part)
{
    return part.GetGameObject().GetComponent<RectTransform>()->Rect();
}

class HistogramWidgetTest : public UiTestScene
{
protected:
    HistogramWidget& Chart()
    {
        // Created on the first call and reused after, so a second Show in one test acts on the
        // same chart.
        if (!chart)
            chart = &HistogramWidget::Create(
                game.Scene(), "Chart", &Screen().Canvas->GetGameObject(),
                RectLayout::Pinned({0.5f, 0.5f}, {600, 400}), Color::White(), Color::White());
        return *chart;
    }

    HistogramWidget* chart = nullptr;
};

struct BarsCase
{
    std::vector<int> Counts;
};

class HistogramBars : public HistogramWidgetTest, public testing::WithParamInterface<BarsCase>
{
};

TEST_P(HistogramBars, EachBarIsAsTallAsItsCountsShareOfTheLargestOnOneBaseline)
{
    std::vector<HistogramWidget::Bar> bars;
    for (std::size_t i = 0; i < GetParam().Counts.size(); ++i)
        bars.push_back({std::to_string(i), GetParam().Counts[i]});
    Chart().Show(bars, "moves left");
    game.StepFrames(1);
    const auto& images = Chart().BarImages();
    // Stops the test on a mismatch, because the code below indexes counts and images together.
    ASSERT_EQ(images.size(), bars.size());
    const auto& counts = GetParam().Counts;
    const auto largest = std::max_element(counts.begin(), counts.end());
    const int most = *largest;
    // The measured height of the largest count's bar is the yardstick for the rest: with counts 1,
    // 4, 2, 0, 8 the bar of 4 must be half as tall as the bar of 8, and the bar of 0 flat. On a
    // tie max_element picks the first.
    const float tallest = RectOf(*images[std::size_t(largest - counts.begin())]).Size.Y;
    ASSERT_GT(tallest, 100.0f) << "the plot takes most of the chart";
    for (std::size_t i = 0; i < images.size(); ++i)
    {
        const UiRect rect = RectOf(*images[i]);
        EXPECT_NEAR(rect.Size.Y, tallest * float(GetParam().Counts[i]) / float(most), 0.5f)
            << "bar " << i;
        EXPECT_NEAR(rect.Min.Y, RectOf(*images[0]).Min.Y, 0.01f) << "bar " << i;
        if (i > 0)
        {
            EXPECT_GT(rect.Min.X, RectOf(*images[i - 1]).Max().X) << "bars keep apart, in order";
        }
    }
    EXPECT_EQ(Chart().Top->Text(), std::to_string(most));
    EXPECT_EQ(Chart().Caption->Text(), "moves left");
}

INSTANTIATE_TEST_SUITE_P(Counts, HistogramBars,
                         testing::Values(BarsCase{{5}}, BarsCase{{1, 4, 2, 0, 8}},
                                         BarsCase{{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1}}));

TEST_F(HistogramWidgetTest, ManyBarsLabelEveryFewAndAShorterShowHidesTheRest)
{
    std::vector<HistogramWidget::Bar> bars;
    for (int i = 0; i < 20; ++i)
        bars.push_back({std::to_string(i), i});
    Chart().Show(bars, "");
    game.StepFrames(1);
    int labelled = 0;
    for (const auto* label : Chart().BarLabels())
        labelled += !label->Text().empty();
    EXPECT_LE(labelled, HistogramWidget::MostLabels);
    EXPECT_EQ(Chart().BarLabels().front()->Text(), "0");

    // A copy, not a reference: the list has two entries after the shorter Show, and the bars from
    // index 2 on can then be checked only through the pointers kept here.
    const std::vector<Platform::Gui::Image*> before = Chart().BarImages();
    Chart().Show({{"a", 2}, {"b", 1}}, "");
    game.StepFrames(1);
    ASSERT_EQ(Chart().BarImages().size(), 2u);
    for (std::size_t i = 2; i < before.size(); ++i)
        EXPECT_FALSE(before[i]->GetGameObject().ActiveInHierarchy()) << "bar " << i;
    EXPECT_NEAR(RectOf(*Chart().BarImages()[1]).Size.Y, RectOf(*Chart().BarImages()[0]).Size.Y / 2,
                0.5f);
}

// A chart too short for its texts at a share of its height keeps the size
// given: every text band is that tall and the plot takes what is left.
TEST_F(HistogramWidgetTest, AShortChartGivenAFontSizeKeepsItsTextsThatTall)
{
    constexpr float fontSize = 24;
    auto& chart = HistogramWidget::Create(game.Scene(), "Short", &Screen().Canvas->GetGameObject(),
                                          RectLayout::Pinned({0.5f, 0.5f}, {600, 100}),
                                          Color::White(), Color::White(), fontSize);
    chart.Show({{"0", 2}, {"1", 5}}, "stars");
    game.StepFrames(1);
    // Turns layout units into those of the measured rects, as the layout makes the chart 100 high.
    // FontSize is compared unscaled, the height of a text's rect with 24 times this scale.
    const float scale = RectOf(chart).Size.Y / 100;
    for (const Platform::Gui::Label* label :
         {chart.Caption, chart.Top, chart.BarLabels()[0], chart.BarLabels()[1]})
    {
        EXPECT_EQ(label->FontSize, fontSize) << label->Text();
        EXPECT_GE(RectOf(*label).Size.Y, fontSize * scale) << label->Text();
    }
    // Bar 1 holds the largest count, 5, so it reaches highest. Y grows upwards: its foot must
    // clear its label and its head must stay below the top text, with 0.01 allowed for rounding.
    const UiRect tallest = RectOf(*chart.BarImages()[1]);
    EXPECT_GT(tallest.Size.Y, 10 * scale) << "the plot keeps a height";
    EXPECT_GE(tallest.Min.Y, RectOf(*chart.BarLabels()[1]).Max().Y - 0.01f);
    EXPECT_LE(tallest.Max().Y, RectOf(*chart.Top).Min.Y + 0.01f);
}

// With every count at 0 the largest is 0 too, so there is no share to take; the bars must still
// come out flat and the top text empty instead of "0".
TEST_F(HistogramWidgetTest, NoPlaysDrawsNoBarHeight)
{
    Chart().Show({{"0", 0}, {"1", 0}}, "");
    game.StepFrames(1);
    for (const auto* bar : Chart().BarImages())
        EXPECT_NEAR(RectOf(*bar).Size.Y, 0.0f, 0.01f);
    EXPECT_EQ(Chart().Top->Text(), "");
}

struct FillCase
{
    int Done;
    int Total;
    float Fill;
    std::string Caption;
};

class ProgressBarFill : public UiTestScene, public testing::WithParamInterface<FillCase>
{
};

TEST_P(ProgressBarFill, FillsWithTheShareDoneAndSaysHowMany)
{
    ProgressBarWidget& bar = ProgressBarWidget::Create(
        game.Scene(), "Progress", &Screen().Canvas->GetGameObject(),
        RectLayout::Pinned({0.5f, 0.5f}, {500, 50}), Color::White(), Color::White());
    bar.Show(GetParam().Done, GetParam().Total);
    game.StepFrames(1);
    EXPECT_FLOAT_EQ(bar.Fill->FillAmount, GetParam().Fill);
    EXPECT_EQ(bar.Caption->Text(), GetParam().Caption);
}

// Done is expected to be clamped to 0 and Total for both fill and caption: 250 of 200 reads "200
// of 200 plays" at 1.0, and -3 reads as 0. A total of 0 must give a fill of 0.
INSTANTIATE_TEST_SUITE_P(Shares, ProgressBarFill,
                         testing::Values(FillCase{0, 200, 0.0f, "0 of 200 plays"},
                                         FillCase{50, 200, 0.25f, "50 of 200 plays"},
                                         FillCase{200, 200, 1.0f, "200 of 200 plays"},
                                         FillCase{250, 200, 1.0f, "200 of 200 plays"},
                                         FillCase{-3, 200, 0.0f, "0 of 200 plays"},
                                         FillCase{0, 0, 0.0f, "0 of 0 plays"}));

} // namespace
} // namespace Quillaby
