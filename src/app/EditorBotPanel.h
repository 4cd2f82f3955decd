#pragma once

#include "app/bot/BotBackgroundRun.h"
#include "board/ChainChooser.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Vector2.h"
#include "ui/HistogramWidget.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Quillaby::Platform
{
class GameObject;
namespace Gui
{
class Label;
} // namespace Gui
} // namespace Quillaby::Platform

namespace Quillaby
{

class LevelEditorScreen;
class ProgressBarWidget;

// The editor's bot test: N plays of the level being edited by a chosen bot
// in the background, their progress, the win rate with its 95 % range, the
// moves left at a win and the stars the scores reached drawn as bars, and
// the suggested moves and star scores, which one press puts into the level
// (one step of its history). Leaving the editor cancels the run.
class EditorBotPanel : public Platform::Behaviour
{
public:
    static constexpr std::array<int, 4> PlayChoices{50, 100, 200, 500};
    static constexpr std::array<ChainPolicy::Kind, 4> Policies{
        ChainPolicy::Kind::Greedy, ChainPolicy::Kind::Strong, ChainPolicy::Kind::Mixed,
        ChainPolicy::Kind::Random};
    // The win rate the suggested moves aim at.
    static constexpr double TargetWinRate = 0.5;
    static constexpr std::uint32_t Seed = 1;
    // More values of moves left than this share bars.
    static constexpr int MostBars = 24;

    // The height of a panel whose charts are at their smallest.
    static constexpr float ShortestHeight = 346;

    // Side by side under a narrow column; one over the other across a flat
    // window's wider panel, where each caption needs the whole width.
    enum class Charts
    {
        SideBySide,
        Stacked
    };

    // Builds the panel's controls and charts in `area` (the editor's place
    // for them) and the panel itself on it; the charts take what height the
    // area has beyond ShortestHeight.
    static EditorBotPanel& Build(Platform::GameObject& area, LevelEditorScreen& screen,
                                 Charts charts = Charts::SideBySide);

    void CyclePlays();
    void CyclePolicy();
    void StartRun();
    // The suggestion into the level being edited; false when there is none.
    bool UseSuggestion();

    const Sim::BotBackgroundRun& Run() const { return *run; }
    int Plays() const { return PlayChoices[playChoice]; }
    ChainPolicy::Kind Policy() const { return Policies[policyChoice]; }

    ProgressBarWidget* Progress = nullptr;
    HistogramWidget* MovesLeft = nullptr;
    HistogramWidget* Stars = nullptr;
    Platform::Gui::Label* PlaysCaption = nullptr;
    Platform::Gui::Label* PolicyCaption = nullptr;
    Platform::Gui::Label* WinRate = nullptr;
    Platform::Gui::Label* SuggestionText = nullptr;
    Platform::GameObject* UseButton = nullptr;

protected:
    void Update(float deltaTime) override;

private:
    void BuildCharts(Platform::GameObject& area, float top, Platform::Vector2 size, Charts charts);
    void ShowChoices();
    void ShowFigures(const Sim::BotRunFigures& figures);
    void ShowSuggestion(const Sim::BotTuning& tuning);
    void ClearResult();

    LevelEditorScreen* screen = nullptr;
    std::unique_ptr<Sim::BotBackgroundRun> run = std::make_unique<Sim::BotBackgroundRun>();
    std::size_t playChoice = 1;
    std::size_t policyChoice = 0;
    bool figuresShown = false;
    bool suggestionShown = false;
    std::optional<Sim::BotTuning> suggestion;
};

// The bars of moves left at a win: one per value from the fewest to the
// most, `mostBars` at most (then each bar counts a span of values).
std::vector<HistogramWidget::Bar> MovesLeftBars(const std::vector<std::pair<int, int>>& counts,
                                                int mostBars);

} // namespace Quillaby
