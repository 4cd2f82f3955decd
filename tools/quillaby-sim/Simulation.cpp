#include "Simulation.h"

#include "BoardTokens.h"
#include "EventCounter.h"
#include "core/EnumNames.h"
#include "core/GameState.h"
#include "core/PowerupType.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "game/GoalWidget.h"
#include "game/GoalsWidget.h"
#include "platform/ecs/World.h"
#include "platform/prefs/IPrefs.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/time/Time.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PowerupResolutionSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <variant>

namespace Quillaby::Sim
{

namespace
{

HeadlessGame::Options GameOptions(const SimArguments& arguments)
{
    HeadlessGame::Options options;
    options.Seed = arguments.Seed;
    options.Configuration = arguments.Config;
    return options;
}

template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};

bool OnBoard(const LevelCreationSystem& board, BoardCell cell)
{
    return cell.X < board.Width && cell.Y < board.Height;
}

} // namespace

Simulation::Simulation(const SimArguments& arguments)
    : arguments(arguments), game(GameOptions(arguments)),
      counter(std::make_unique<EventCounter>(game.World()))
{
}

Simulation::~Simulation() = default;

bool Simulation::Start(LevelData level, std::string& error)
{
    for (const auto& [key, value] : arguments.Store)
        std::visit(Overloaded{[&](int number) { game.Prefs().SetInt(key, number); },
                              [&](const std::string& text) { game.Prefs().SetString(key, text); }},
                   value);
    if (!arguments.Colors.empty())
        game.SetColorOrder(arguments.Colors);
    // The number names the level's file in the game; a record may leave it out.
    level.Number = std::max(level.Number, 1);
    game.StartLevel(level);
    const LevelCreationSystem& board = game.Board();
    if (board.TileGos.empty())
    {
        error = "the level's board was not built";
        return false;
    }
    for (const SimStep& step : arguments.Steps)
    {
        if (step.Action == SimStep::Kind::Press && !EnumFromName<PowerupType>(step.Text))
        {
            error =
                "--press \"" + step.Text + "\": no such button (Crusher, Bomb, Swap, ColorBomb)";
            return false;
        }
        for (const BoardCell cell : step.Cells)
            if (!OnBoard(board, cell))
            {
                error = "--drag \"" + step.Text + "\": cell " + std::to_string(cell.X) + "," +
                        std::to_string(cell.Y) + " is off the " + std::to_string(board.Width) +
                        " x " + std::to_string(board.Height) + " board";
                return false;
            }
    }
    if (!Settle())
        std::fprintf(stderr, "quillaby-sim: the level did not settle after it started\n");
    counter->TakeCounts();
    game.ClearSounds();
    return true;
}

bool Simulation::IsAtRest()
{
    const auto* resolution = game.World().FindSystem<BoosterResolutionSystem>();
    return game.IsAtRest() && !(resolution && resolution->IsApplyingGravity());
}

bool Simulation::Settle()
{
    const int maxFrames = int(std::ceil(MaxSettleSeconds / Platform::Time::FixedStep));
    for (int frame = 0, resting = 0; frame < maxFrames; ++frame)
    {
        game.StepFrames(1);
        resting = IsAtRest() ? resting + 1 : 0;
        if (resting >= 2)
            return true;
    }
    return false;
}

nlohmann::json Simulation::Run()
{
    nlohmann::json out;
    out["initial"] = BoardRows(game.Board(), game.World());
    out["steps"] = nlohmann::json::array();
    for (std::size_t i = 0; i < arguments.Steps.size(); ++i)
    {
        nlohmann::json step;
        Play(arguments.Steps[i], step);
        out["steps"].push_back(std::move(step));
    }
    out["store"] = Store();
    return out;
}

void Simulation::Play(const SimStep& step, nlohmann::json& out)
{
    game.ClearSounds();
    bool cleared = false;
    switch (step.Action)
    {
    case SimStep::Kind::Drag:
        out["drag"] = step.Text;
        game.DragAcross(step.Cells);
        cleared = counter->TakeMatches() > 0;
        break;
    case SimStep::Kind::Press:
        out["drag"] = "--press " + step.Text;
        out["pressed"] = game.PressPowerup(*EnumFromName<PowerupType>(step.Text));
        break;
    case SimStep::Kind::Tap:
        out["drag"] = "--tap " + step.Text;
        game.TapAt(game.CellScreenPosition(step.Cells.front()));
        cleared = counter->TakeMatches() > 0;
        break;
    case SimStep::Kind::Restart:
        out["drag"] = "--restart";
        game.Screen().RestartGame();
        break;
    case SimStep::Kind::Continue:
        out["drag"] = "--continue";
        game.Screen().ContinueGame();
        break;
    }
    if (!Settle())
        std::fprintf(stderr, "quillaby-sim: step \"%s\" did not settle within %.0f s\n",
                     out["drag"].get<std::string>().c_str(), double(MaxSettleSeconds));
    counter->TakeMatches();
    out["cleared"] = cleared;
    out.update(Describe());
}

nlohmann::json Simulation::Describe()
{
    nlohmann::json out;
    out["board"] = BoardRows(game.Board(), game.World());
    out["events"] = nlohmann::json::object();
    for (const auto& [group, members] : counter->TakeCounts())
        out["events"][group] = members;
    out["sounds"] = nlohmann::json::array();
    for (const auto& record : game.Sounds())
        if (!record.Loop)
            out["sounds"].push_back(record.Clip);
    GameScreen& screen = game.Screen();
    out["score"] = screen.GetGameState() ? screen.GetGameState()->Score : 0;
    const auto* moves = game.World().FindSystem<UpdateRemainingMovesUiSystem>();
    out["moves_left"] = moves ? moves->NumRemainingMoves() : 0;
    out["goals"] = Goals();
    out["state"] = State();
    out["due_popups"] = screen.DuePopups();
    out["powerups"] = nlohmann::json::object();
    for (const std::string_view name : EnumNames<PowerupType>::Members)
        out["powerups"][std::string(name)] =
            game.Prefs().GetInt(ProgressKeys::NumBoosters(int(*EnumFromName<PowerupType>(name))));
    const auto active = PowerupResolutionSystem::ActivePowerup(game.World());
    out["powerup_active"] = active ? nlohmann::json(EnumName(*active)) : nlohmann::json();
    return out;
}

nlohmann::json Simulation::Goals()
{
    nlohmann::json out = nlohmann::json::array();
    if (const GoalsWidget* goals = game.Screen().GetGoalsWidget())
        for (const GoalWidget* widget : goals->Widgets())
            if (const LevelGoal* goal = widget->Goal())
                out.push_back({{"type", EnumName(goal->Type())}, {"remaining", goal->Amount()}});
    return out;
}

std::string Simulation::State()
{
    const GameScreen& screen = game.Screen();
    if (screen.PlayerWon())
        return "won";
    return screen.PlayerLost() ? "out_of_moves" : "playing";
}

nlohmann::json Simulation::Store()
{
    nlohmann::json out = nlohmann::json::object();
    const auto* prefs = dynamic_cast<const Platform::InMemoryPrefs*>(&game.Prefs());
    if (!prefs)
        return out;
    for (const auto& [key, value] : prefs->Values())
        std::visit([&out, &key](const auto& held) { out[key] = held; }, value);
    return out;
}

} // namespace Quillaby::Sim
