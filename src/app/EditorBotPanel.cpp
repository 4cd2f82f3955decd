#include "app/EditorBotPanel.h"

#include "app/LevelEditorScreen.h"
#include "app/UiKit.h"
#include "core/LevelDraft.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/UiFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"
#include "ui/AnimatedButton.h"
#include "ui/ProgressBarWidget.h"

#include <algorithm>
#include <cmath>

namespace Quillaby
{

using namespace Platform;
using Gui::RectLayout;
using Render::Color;

namespace
{

constexpr float FontSize = 30;
constexpr float SmallFontSize = 26;
// Stacked charts are short: their texts keep this size and the plots shrink.
constexpr float StackedChartFontSize = 24;
constexpr float ChartGap = 16;
constexpr Color Key = Color::FromBytes(0x5B, 0x3C, 0xC8);
constexpr Color Go = Color::FromBytes(0x3F, 0xA8, 0x3A);
constexpr Color Track = Color::FromBytes(0x2B, 0x1E, 0x4A, 160);
constexpr Color Bar = Color::FromBytes(0xFF, 0xC8, 0x3D);
constexpr Color ChartInk = Color::FromBytes(0xF2, 0xEE, 0xFF);

// Top-left corner and size in the panel, y down.
RectLayout Box(float x, float y, float w, float h)
{
    return RectLayout::Pinned({0, 1}, {w, h}, {x + w / 2, -(y + h / 2)});
}

const char* PolicyName(ChainPolicy::Kind kind)
{
    // TRANSLATORS: the bot that plays a level in the editor's test: one that
    // takes the best chain, one that looks ahead, one that mixes best and
    // random chains, one that plays at random.
    switch (kind)
    {
    case ChainPolicy::Kind::Greedy:
        return TrContext("bot", "Greedy");
    case ChainPolicy::Kind::Strong:
        return TrContext("bot", "Strong");
    case ChainPolicy::Kind::Mixed:
        return TrContext("bot", "Mixed");
    case ChainPolicy::Kind::Random:
        return TrContext("bot", "Random");
    }
    return "";
}

AnimatedButton& Command(GameObject& area, const std::string& name, const RectLayout& layout,
                        Color tint, Gui::Label*& caption)
{
    AnimatedButton& button = UiKit::PlainButton(area, name, layout, tint);
    caption = &UiKit::Text(button.GetGameObject(), "Caption", RectLayout::Stretch(4, 0, 4, 0), "",
                           FontSize);
    return button;
}

Gui::Label& Line(GameObject& area, const std::string& name, const RectLayout& layout,
                 float fontSize)
{
    Gui::Label& label = UiKit::Text(area, name, layout, "", fontSize);
    label.Alignment = Gui::TextAlignment::Left;
    return label;
}

const char* MovesLeftCaption()
{
    // TRANSLATORS: under a chart of the bot's won plays by the moves they had left.
    return Tr("Moves left at a win");
}

const char* StarsCaption()
{
    // TRANSLATORS: under a chart of the bot's plays by the stars their score reached.
    return Tr("Stars by score");
}

int Percent(double share)
{
    return int(std::lround(100.0 * share));
}

} // namespace

std::vector<HistogramWidget::Bar> MovesLeftBars(const std::vector<std::pair<int, int>>& counts,
                                                int mostBars)
{
    if (counts.empty())
        return {};
    const int fewest = counts.front().first;
    const int span = counts.back().first - fewest + 1;
    const int each = (span + mostBars - 1) / std::max(mostBars, 1);
    std::vector<HistogramWidget::Bar> bars(std::size_t((span + each - 1) / each));
    for (std::size_t i = 0; i < bars.size(); ++i)
    {
        const int from = fewest + int(i) * each;
        bars[i].Label =
            each == 1 ? std::to_string(from) : fmt::format("{}-{}", from, from + each - 1);
    }
    for (const auto& [movesLeft, plays] : counts)
        bars[std::size_t((movesLeft - fewest) / each)].Count += plays;
    return bars;
}

void EditorBotPanel::BuildCharts(GameObject& area, float top, Vector2 size, Charts charts)
{
    Scene& scene = area.GetScene();
    if (charts == Charts::Stacked)
    {
        const float height = (size.Y - ChartGap) / 2;
        MovesLeft =
            &HistogramWidget::Create(scene, "BotMovesLeft", &area, Box(0, top, size.X, height), Bar,
                                     ChartInk, StackedChartFontSize);
        Stars = &HistogramWidget::Create(scene, "BotStars", &area,
                                         Box(0, top + height + ChartGap, size.X, height), Bar,
                                         ChartInk, StackedChartFontSize);
        return;
    }
    const float split = size.X * 0.6f;
    MovesLeft = &HistogramWidget::Create(scene, "BotMovesLeft", &area,
                                         Box(0, top, split - ChartGap / 2, size.Y), Bar, ChartInk);
    Stars = &HistogramWidget::Create(
        scene, "BotStars", &area,
        Box(split + ChartGap / 2, top, size.X - split - ChartGap / 2, size.Y), Bar, ChartInk);
}

EditorBotPanel& EditorBotPanel::Build(GameObject& area, LevelEditorScreen& screen, Charts charts)
{
    auto& panel = area.AddComponent<EditorBotPanel>();
    panel.screen = &screen;
    Scene& scene = area.GetScene();
    const Vector2 size = area.GetComponent<Gui::RectTransform>()->Layout.SizeDelta;
    const float width = size.X;
    // The wider panel gives the plays key and the start the room their longer
    // languages need.
    const bool wide = charts == Charts::Stacked;
    const float playsWidth = wide ? 162 : 140;
    const float gap = wide ? 4 : 10;
    const float policyLeft = playsWidth + gap;
    const float startLeft = policyLeft + 140 + gap;
    Command(area, "BotPlays", Box(0, 0, playsWidth, 44), Key, panel.PlaysCaption)
        .OnClick.AddListener([&panel] { panel.CyclePlays(); });
    Command(area, "BotPolicy", Box(policyLeft, 0, 140, 44), Key, panel.PolicyCaption)
        .OnClick.AddListener([&panel] { panel.CyclePolicy(); });
    Gui::Label* start = nullptr;
    Command(area, "BotStart", Box(startLeft, 0, width - startLeft, 44), Go, start)
        .OnClick.AddListener([&panel] { panel.StartRun(); });
    // TRANSLATORS: a button of the level editor: a bot plays the level many times.
    start->SetText(Tr("Test with bot"));
    panel.Progress =
        &ProgressBarWidget::Create(scene, "BotProgress", &area, Box(0, 48, width, 30), Track, Go);
    panel.WinRate = &Line(area, "BotWinRate", Box(0, 80, width, 32), SmallFontSize);
    constexpr float chartsTop = 114;
    const float chartsHeight = 150 + std::max(0.0f, size.Y - ShortestHeight);
    panel.BuildCharts(area, chartsTop, {width, chartsHeight}, charts);
    panel.SuggestionText = &Line(area, "BotSuggestion",
                                 Box(0, chartsTop + chartsHeight + 2, width, 32), SmallFontSize);
    Gui::Label* use = nullptr;
    AnimatedButton& useButton =
        Command(area, "BotUse", Box(0, chartsTop + chartsHeight + 38, width, 44), Key, use);
    useButton.OnClick.AddListener([&panel] { panel.UseSuggestion(); });
    // TRANSLATORS: a button of the level editor: puts the bot's suggestion into the level.
    use->SetText(Tr("Use suggested moves and stars"));
    panel.UseButton = &useButton.GetGameObject();
    panel.ShowChoices();
    panel.ClearResult();
    return panel;
}

void EditorBotPanel::ShowChoices()
{
    // TRANSLATORS: how many plays the editor's bot test makes (a button that changes it).
    PlaysCaption->SetText(FormatText(TrPlural("{0} play", "{0} plays", Plays()), Plays()));
    PolicyCaption->SetText(PolicyName(Policy()));
}

void EditorBotPanel::CyclePlays()
{
    playChoice = (playChoice + 1) % PlayChoices.size();
    ShowChoices();
}

void EditorBotPanel::CyclePolicy()
{
    policyChoice = (policyChoice + 1) % Policies.size();
    ShowChoices();
}

void EditorBotPanel::ClearResult()
{
    figuresShown = false;
    suggestionShown = false;
    suggestion.reset();
    Progress->Show(0, Plays());
    WinRate->SetText("");
    SuggestionText->SetText("");
    MovesLeft->Show({}, MovesLeftCaption());
    Stars->Show({}, StarsCaption());
    UseButton->SetActive(false);
}

void EditorBotPanel::StartRun()
{
    ChainPolicy policy;
    policy.Strategy = Policy();
    run->Start({screen->Draft().Level(), policy, Plays(), Seed, TargetWinRate});
    ClearResult();
    // TRANSLATORS: while the editor's bot test plays the level.
    SuggestionText->SetText(Tr("Playing…"));
}

void EditorBotPanel::Update(float deltaTime)
{
    (void)deltaTime;
    if (!run->Busy() && figuresShown == bool(run->Figures()) &&
        suggestionShown == bool(run->Suggestion()))
        return;
    Progress->Show(run->PlaysDone(), run->PlaysWanted());
    if (!figuresShown)
        if (const auto figures = run->Figures())
            ShowFigures(*figures);
    if (!suggestionShown)
        if (const auto tuning = run->Suggestion())
            ShowSuggestion(*tuning);
}

void EditorBotPanel::ShowFigures(const Sim::BotRunFigures& figures)
{
    figuresShown = true;
    // TRANSLATORS: the share of the bot's plays won, and the range the true share lies
    // in at 95 % confidence.
    WinRate->SetText(
        FormatText(Tr("Wins {0} % (95 %: {1}–{2} %)"), Percent(figures.Summary.WinRate),
                   Percent(figures.WinRateRange.first), Percent(figures.WinRateRange.second)));
    MovesLeft->Show(MovesLeftBars(figures.MovesLeftAtWin, MostBars), MovesLeftCaption());
    std::vector<HistogramWidget::Bar> stars;
    for (std::size_t band = 0; band < figures.ScoreBands.size(); ++band)
        stars.push_back({fmt::format("{}★", band), figures.ScoreBands[band]});
    Stars->Show(stars, StarsCaption());
    // TRANSLATORS: while the bot tries other numbers of moves for the level.
    SuggestionText->SetText(Tr("Finding suggested moves…"));
}

void EditorBotPanel::ShowSuggestion(const Sim::BotTuning& tuning)
{
    suggestionShown = true;
    if (tuning.Moves == 0)
    {
        // TRANSLATORS: no number of moves up to {0} lets the bot win the target share {1}.
        SuggestionText->SetText(FormatText(Tr("Even {0} moves win under {1} %"), Sim::MostMoves,
                                           Percent(tuning.Target)));
        return;
    }
    suggestion = tuning;
    // TRANSLATORS: the bot's suggestion: the moves that give the target win rate and
    // the three star scores there.
    SuggestionText->SetText(FormatText(TrPlural("{0} move: stars {1} / {2} / {3}",
                                                "{0} moves: stars {1} / {2} / {3}", tuning.Moves),
                                       tuning.Moves, tuning.StarScores[0], tuning.StarScores[1],
                                       tuning.StarScores[2]));
    UseButton->SetActive(true);
}

bool EditorBotPanel::UseSuggestion()
{
    if (!suggestion)
        return false;
    const Sim::BotTuning tuning = *suggestion;
    screen->Apply(
        [&tuning](LevelData& level)
        {
            level.Moves = tuning.Moves;
            level.Star1Score = tuning.StarScores[0];
            level.Star2Score = tuning.StarScores[1];
            level.Star3Score = tuning.StarScores[2];
        });
    return true;
}

} // namespace Quillaby
