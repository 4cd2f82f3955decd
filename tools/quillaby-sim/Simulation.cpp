/*
 * Drives a headless game through the steps of the command line, or through the frames of a
 * journal, and builds a JSON report of what each did. Boot makes the game and its event counter
 * around the store, clock and ledger, which belong to the Simulation and so survive a relaunch.
 * Start opens the first scene and has to come before Run; Replay does its own setup and needs no
 * Start. Play acts on one step, lets Settle run frames until Busy names nothing, then has Describe
 * read the screen. Problems during play go into `failure`, which stops Run and gives the exit
 * code.
 */
#include "Simulation.h"

#include "EventCounter.h"
#include "ScreenReport.h"
#include "app/EditorScene.h"
#include "app/LevelEditorScreen.h"
#include "app/LevelText.h"
#include "app/PlayJournal.h"
#include "app/PlayOutcome.h"
#include "app/PlayReplay.h"
#include "app/ScreenScenes.h"
#include "core/EnumNames.h"
#include "core/LevelDraft.h"
#include "core/PowerupType.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/AssetRoot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/services/TestAdService.h"
#include "platform/services/TestStoreService.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweener.h"
#include "systems/BoosterResolutionSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PowerupResolutionSystem.h"
#include "ui/BaseScreen.h"
#include "ui/Transition.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quillaby::Sim
{

namespace
{

// A key's frame, then the press and the release of the tap it may stand for.
constexpr int KeyFrames = 3;

// Cells count from 0, so on a 7 x 9 board the last one is 6,8 and both 7,0 and 0,9 are off it.
bool OnBoard(const LevelCreationSystem& board, BoardCell cell)
{
    return cell.X < board.Width && cell.Y < board.Height;
}

// The step as the user typed it, for the report and for failure messages. A drag gives its cells
// alone, the other kinds their option first. The switch has no default, so a new Kind needs a case
// here or its name comes out empty.
std::string StepName(const SimStep& step)
{
    switch (step.Action)
    {
    case SimStep::Kind::Drag:
        return step.Text;
    case SimStep::Kind::Restart:
        return "--restart";
    case SimStep::Kind::Continue:
        return "--continue";
    case SimStep::Kind::Press:
        return "--press " + step.Text;
    case SimStep::Kind::Wait:
        return "--wait " + step.Text;
    case SimStep::Kind::Relaunch:
        return "--relaunch " + step.Text;
    case SimStep::Kind::KillAfterPayment:
        return "--kill-after-payment";
    case SimStep::Kind::Tap:
        return "--tap " + step.Text;
    case SimStep::Kind::Screenshot:
        return "--screenshot " + step.Text;
    case SimStep::Kind::Key:
        return "--key " + step.Text;
    case SimStep::Kind::Pad:
        return "--pad " + step.Text;
    }
    return {};
}

// Date and time padded with zeros, such as 2024-03-05T07:08:09, with no zone: the caller passes
// the local time.
std::string ClockText(Platform::DateTime local)
{
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", local.Year(), local.Month(),
                       local.Day(), local.Hour(), local.Minute(), local.Second());
}

} // namespace

// The store is filled here and not in Boot, because Boot also serves a relaunch: filling it again
// there would overwrite the progress the game has saved since.
Simulation::Simulation(const SimArguments& arguments)
    : arguments(arguments), clock(arguments.Clock.value_or(FixedClock))
{
    for (const auto& [key, value] : arguments.Store)
    {
        // A value is an int or a string; the type chosen here is the type the game has to ask for
        // under that key.
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    Boot();
}

// Defined here because the header only declares EventCounter, and its unique_ptr needs the whole
// type to delete it.
Simulation::~Simulation() = default;

// Makes a new game on the state that outlives it. The constructor and Relaunch both call it. When
// the game does not boot it returns early, with no counter made and the clock not following any
// game.
void Simulation::Boot()
{
    HeadlessGame::Options options;
    options.Seed = arguments.Seed;
    options.Configuration = arguments.Config;
    options.ConfigurationText = arguments.ConfigurationText;
    // Each save replaces the result of the one before, so Run judges the journal by the last.
    // Without a journal path no sink is set.
    if (!arguments.Journal.empty())
        options.JournalSink = [this](const PlayJournal& journal)
        {
            journalError = journal.Save(arguments.Journal);
            journalWritten = journalError.empty();
        };
    options.Levels =
        arguments.Levels.empty() ? Platform::DefaultAssetRoot() / "levels" : arguments.Levels;
    options.Prefs = &store;
    options.Clock = &clock;
    options.StoreLedger = &ledger;
    // The payment uses up the armed kill: the first one after --kill-after-payment ends the run,
    // and later ones pass until it is armed again.
    options.AfterPayment = [this]
    {
        killed = killArmed;
        killArmed = false;
    };
    options.ScreenWidth = arguments.ScreenWidth;
    options.ScreenHeight = arguments.ScreenHeight;
    // Drawing is asked for only when some step takes a screenshot; the other runs do without it.
    options.Drawing =
        std::any_of(arguments.Steps.begin(), arguments.Steps.end(),
                    [](const SimStep& step) { return step.Action == SimStep::Kind::Screenshot; });
    // The old run ends before the new one starts, as a closed game would.
    counter.reset();
    // Without this reset, the assignment below would build the new game while the old one still
    // lived, both on the same store and ledger. The counter goes first because it was built on the
    // old game's world.
    game.reset();
    game = std::make_unique<HeadlessGame>(options);
    // Start reports a game that did not boot.
    if (!game->Booted())
        return;
    // A screenshot draws its own frame whole: the steps between need none.
    game->SetDrawing(false);
    killed = false;
    // Until this call the clock stands still at its start moment, so a game that reads it while
    // booting sees exactly that. Each new game has its own Time, so every boot has to hook the
    // clock up again.
    clock.Follow(game->App().GetEngine().GetTime());
    counter = std::make_unique<EventCounter>(game->World());
}

// The game scene needs a level, as it is dereferenced unchecked; the editor can open without one,
// and other scenes ignore it.
bool Simulation::Start(const std::optional<LevelData>& level, std::string& error)
{
    if (!game->Booted())
    {
        error = game->BootError();
        return false;
    }
    if (arguments.Scene == ScreenScenes::GameSceneName)
    {
        if (!StartLevel(*level, error))
            return false;
    }
    else if (arguments.Scene == EditorScene::Name)
    {
        StartEditor(level);
    }
    else
        game->App().LoadScene(arguments.Scene);
    // True in spite of the failure: Settle has recorded it, Run then returns nothing at once, and
    // the caller exits with NeverQuiet. Returning false would make it look like bad input with an
    // empty `error`.
    if (!Settle("the start"))
        return true;
    // What happened while the scene opened is dropped, so that the initial state does not list it.
    counter->TakeCounts();
    game->ClearSounds();
    return true;
}

// Takes its own copy of the level, since the number may be changed below. The colour order has to
// be set before the game builds the board from it.
bool Simulation::StartLevel(LevelData level, std::string& error)
{
    if (!arguments.Colors.empty())
        game->SetColorOrder(arguments.Colors);
    // The number names the level's file in the game; a record may leave it out.
    level.Number = std::max(level.Number, 1);
    game->StartLevel(level);
    const LevelCreationSystem& board = game->Board();
    if (board.TileGos.empty())
    {
        error = "the level's board was not built";
        return false;
    }
    // The board's size is known only once it is built, so the cells are checked here, but for all
    // steps before the first is played: a bad cell in the last step fails the run at the start.
    // Steps without cells pass.
    for (const SimStep& step : arguments.Steps)
        for (const BoardCell cell : step.Cells)
            if (!OnBoard(board, cell))
            {
                error = std::string(step.Action == SimStep::Kind::Tap ? "--tap" : "--drag") +
                        " \"" + step.Text + "\": cell " + std::to_string(cell.X) + "," +
                        std::to_string(cell.Y) + " is off the " + std::to_string(board.Width) +
                        " x " + std::to_string(board.Height) + " board";
                return false;
            }
    return true;
}

// The draft is a service the editor shares, so it is filled before the scene loads. The file is
// set after the assignment, which replaces the whole draft.
void Simulation::StartEditor(const std::optional<LevelData>& level)
{
    LevelDraft& draft = game->App().GetServices().Get<LevelDraft>();
    if (level)
    {
        draft = LevelDraft(*level);
        draft.File = arguments.Level;
    }
    game->App().LoadScene(EditorScene::Name);
}

// Names the first thing found busy, from the scene down to the board; the rest is not looked at.
// Settle calls it after every frame, so anything new that a step should wait for belongs here.
std::string Simulation::Busy()
{
    if (Transition::IsRunning(game->Scene()))
        return "a scene change";
    if (const auto* screen = game->Scene().FindObjectOfType<BaseScreen>();
        screen && screen->LoadingPopups() > 0)
        return "a popup still loading";
    Platform::Engine& engine = game->App().GetEngine();
    if (engine.GetScheduler().RunningCount() > 0)
        return std::to_string(engine.GetScheduler().RunningCount()) +
               " timed steps (a popup opening, closing or due, or a button's action)";
    if (engine.GetTweener().RunningCount() > 0)
        return std::to_string(engine.GetTweener().RunningCount()) + " tweens";
    // The casts give null when the service is missing or is not the test one, and it then counts
    // as idle.
    const auto* store = dynamic_cast<const Platform::Commerce::TestStoreService*>(
        game->App().GetServices().Find<Platform::Commerce::IStoreService>());
    const auto* ads = dynamic_cast<const Platform::Commerce::TestAdService*>(
        game->App().GetServices().Find<Platform::Commerce::IAdvertisingService>());
    // A video playing is not waited for: --wait lets it run, "AdSkip" ends it.
    if ((store && store->IsBusy()) || (ads && ads->IsBusy()))
        return "a store or advertising callback";
    // The board is asked only while a level is on screen. Falling tiles are checked apart from the
    // game's own rest test, and a world without the booster system has none to wait for.
    if (game->Scene().FindObjectOfType<GameScreen>())
    {
        const auto* resolution = game->World().FindSystem<BoosterResolutionSystem>();
        if (!game->IsAtRest() || (resolution && resolution->IsApplyingGravity()))
            return "the board";
    }
    return {};
}

// Counts quiet frames in a row and starts over at each busy one: busy, quiet, busy, quiet, quiet
// ends after the fifth frame. One quiet frame is not enough, as work that ends in one frame may
// set off more in the next. A run that is not killed takes at least two frames.
bool Simulation::Settle(const std::string& after)
{
    const int maxFrames = int(std::ceil(MaxSettleSeconds / Platform::Time::FixedStep));
    for (int frame = 0, quiet = 0; frame < maxFrames; ++frame)
    {
        // A killed run takes no more frames.
        if (killed)
            return true;
        game->StepFrames(1);
        quiet = Busy().empty() ? quiet + 1 : 0;
        if (quiet >= 2)
            return true;
    }
    failure = Failure{NeverQuiet, after + " did not settle within " +
                                      std::to_string(int(MaxSettleSeconds)) +
                                      " s of game time: " + Busy() + " still busy"};
    return false;
}

// A failed step gives up the whole report, including the steps already described. Only the initial
// state carries the clock.
std::optional<nlohmann::json> Simulation::Run()
{
    if (failure)
        return std::nullopt;
    nlohmann::json out;
    out["initial"] = Describe();
    out["initial"]["clock"] = ClockText(clock.Now());
    out["steps"] = nlohmann::json::array();
    for (const SimStep& step : arguments.Steps)
    {
        nlohmann::json described;
        if (!Play(step, described))
            return std::nullopt;
        out["steps"].push_back(std::move(described));
    }
    out["store"] = StoreReport(*game);
    // The journal is finished before the checks below, which read what the sink recorded about
    // saving it.
    game->App().FinishPlayJournal();
    if (!arguments.Journal.empty() && !journalWritten && journalError.empty())
        journalError = "the run played no level, so it has no journal";
    if (!journalError.empty())
    {
        failure = Failure{BadStep, "--journal " + arguments.Journal.string() + ": " + journalError};
        return std::nullopt;
    }
    return out;
}

// Anything not set here keeps its default. The configuration goes in as the journal's text, not as
// separate settings.
SimArguments ReplayArguments(const PlayJournal& journal)
{
    SimArguments arguments;
    arguments.Seed = journal.Start.Random.Seed;
    arguments.ScreenWidth = journal.Start.ScreenWidth;
    arguments.ScreenHeight = journal.Start.ScreenHeight;
    arguments.Store = journal.StoreToReplay();
    arguments.ConfigurationText = journal.Start.ConfigurationText;
    return arguments;
}

// Plays recorded frames instead of steps, so neither Start nor Settle is used. A game that did not
// boot gives an empty result and a BadStep failure.
nlohmann::json Simulation::Replay(const PlayJournal& journal)
{
    if (!game->Booted())
    {
        failure = Failure{BadStep, game->BootError()};
        return {};
    }
    // The journal's own level text is put in place before the replay is made, so the play does not
    // depend on the level file as it is now.
    game->WriteLevel(journal.Level.Number, journal.Start.LevelText);
    PlayReplay replay(game->App(), journal);
    // A step begins with each press of the pointer or a key.
    std::vector<std::size_t> starts;
    for (std::size_t frame = 0; frame < journal.Frames.size(); ++frame)
        if (std::any_of(journal.Frames[frame].Events.begin(), journal.Frames[frame].Events.end(),
                        [](const Platform::Input::InputEvent& event)
                        {
                            return event.Type == Platform::Input::InputEventType::PointerDown ||
                                   event.Type == Platform::Input::InputEventType::KeyDown;
                        }))
            starts.push_back(frame);
    // The end closes the last step. With presses at frames 12 and 40 of 100, `starts` is 12, 40,
    // 100: the initial state is read before frame 12, and the steps are "frames 12-39" and "frames
    // 40-99". Without a press all frames run before the initial state and there are no steps.
    starts.push_back(journal.Frames.size());
    // Runs up to `end` but not the frame itself. It relies on each stepped frame moving the
    // replay's NextFrame on.
    const auto playUntil = [&](std::size_t end)
    {
        while (replay.NextFrame() < end)
            game->StepFrames(1);
    };
    nlohmann::json out;
    playUntil(starts.front());
    // Events, matches and sounds from before the first press belong to no step, so they are
    // dropped.
    counter->TakeCounts();
    counter->TakeMatches();
    game->ClearSounds();
    out["initial"] = Describe();
    out["steps"] = nlohmann::json::array();
    for (std::size_t i = 0; i + 1 < starts.size(); ++i)
    {
        game->ClearSounds();
        playUntil(starts[i + 1]);
        nlohmann::json described;
        described["drag"] = fmt::format("frames {}-{}", starts[i], starts[i + 1] - 1);
        described["cleared"] = counter->TakeMatches() > 0;
        described.update(Describe());
        out["steps"].push_back(std::move(described));
    }
    out["store"] = StoreReport(*game);
    const auto& divergence = replay.Divergence();
    // `divergence` is null when the replay kept to the journal, else the text saying where it left
    // it.
    out["replay"] = {{"frames", journal.Frames.size()},
                     {"identical", !divergence},
                     {"divergence", divergence ? nlohmann::json(*divergence) : nlohmann::json()}};
    if (divergence)
        failure = Failure{Diverged, "the replay leaves the journal at " + *divergence};
    return out;
}

// The checks come in a fixed order: a killed run first, then painting in the editor, then the need
// for a level. The step's name goes under "drag" whatever its kind.
bool Simulation::Play(const SimStep& step, nlohmann::json& out)
{
    game->ClearSounds();
    out["drag"] = StepName(step);
    bool cleared = false;
    GameScreen* screen = game->Scene().FindObjectOfType<GameScreen>();
    // The other kinds work on any scene, so they do not need a game screen.
    const bool needsBoard =
        step.Action == SimStep::Kind::Drag || step.Action == SimStep::Kind::Tap ||
        step.Action == SimStep::Kind::Restart || step.Action == SimStep::Kind::Continue;
    if (killed && step.Action != SimStep::Kind::Relaunch)
    {
        failure = Failure{BadStep, StepName(step) +
                                       ": the run was killed after a payment; only --relaunch "
                                       "may follow"};
        return false;
    }
    if ((step.Action == SimStep::Kind::Drag || step.Action == SimStep::Kind::Tap) && !screen &&
        game->Scene().FindObjectOfType<LevelEditorScreen>())
        return PaintInEditor(step, out);
    if (needsBoard && !screen)
    {
        failure = Failure{BadStep, StepName(step) + ": no level is being played"};
        return false;
    }
    switch (step.Action)
    {
    case SimStep::Kind::Drag:
        game->DragAcross(step.Cells, arguments.DragSpeed);
        // Read before settling, so "cleared" tells whether the drag itself made a match, not what
        // fell into place later.
        cleared = counter->TakeMatches() > 0;
        break;
    case SimStep::Kind::Restart:
        // The screen is called directly and not through a popup's button, so the open popups have
        // to be closed here.
        game->CloseAllPopups();
        screen->RestartGame();
        break;
    case SimStep::Kind::Continue:
        game->CloseAllPopups();
        screen->ContinueGame();
        break;
    case SimStep::Kind::Tap:
        game->TapAt(game->CellScreenPosition(step.Cells.front()));
        break;
    case SimStep::Kind::Screenshot:
        if (!game->Screenshot(step.Text))
        {
            failure = Failure{BadStep, StepName(step) + ": the PNG could not be written"};
            return false;
        }
        break;
    case SimStep::Kind::Press:
        if (!Press(step.Text))
            return false;
        break;
    case SimStep::Kind::Wait:
        // Settling comes on top of the wait: after --wait 5 the game has run 5 s and then the
        // frames it needs to fall quiet.
        game->StepSeconds(float(step.Seconds));
        break;
    case SimStep::Kind::Relaunch:
        // The old game is gone after this call, so `screen` must not be used past this point.
        Relaunch(step.Seconds);
        break;
    case SimStep::Kind::KillAfterPayment:
        // Only arms the kill; the run goes on as usual until a payment is made.
        killArmed = true;
        break;
    case SimStep::Kind::Key:
    case SimStep::Kind::Pad:
        game->PressKey(step.Pressed);
        // The key's frame, and a tap's press and release where it makes one.
        game->StepFrames(KeyFrames);
        break;
    }
    // With settling turned off the state is described as the step left it, perhaps in the middle
    // of an animation.
    if (arguments.Settles && !Settle("step \"" + StepName(step) + "\""))
        return false;
    // Matches made while settling are thrown away, or the next drag would count them as its own.
    counter->TakeMatches();
    out["cleared"] = cleared;
    if (killed)
        out["killed"] = true;
    out.update(Describe());
    return true;
}

// A powerup's name is tried first and does not fall back to the buttons: if the level does not
// offer it, the step fails. For an unknown button the message lists those that can be reached.
bool Simulation::Press(const std::string& name)
{
    if (const auto powerup = EnumFromName<PowerupType>(name))
    {
        if (game->PressPowerup(*powerup))
            return true;
        failure = Failure{BadStep, "--press " + name + ": the level does not offer it"};
        return false;
    }
    if (game->Press(name))
        return true;
    std::string list;
    for (const std::string& each : game->ReachableButtonNames())
        list += (list.empty() ? "" : ", ") + each;
    failure = Failure{BadStep, "--press " + name + ": no such button on screen; visible: " +
                                   (list.empty() ? "none" : list)};
    return false;
}

// All cells are turned into screen points before the pointer moves, so a drag with one cell off
// the grid fails without painting any. One cell is a tap, more are a drag. Nothing can match in
// the editor, so "cleared" is false.
bool Simulation::PaintInEditor(const SimStep& step, nlohmann::json& out)
{
    std::vector<Platform::Vector2> points;
    for (const BoardCell cell : step.Cells)
    {
        const auto point = game->EditorCellScreenPosition(cell);
        if (!point)
        {
            const LevelData& level = game->App().GetServices().Get<LevelDraft>().Level();
            failure = Failure{BadStep, StepName(step) + ": cell " + std::to_string(cell.X) + "," +
                                           std::to_string(cell.Y) + " is off the editor's " +
                                           std::to_string(level.Width) + " x " +
                                           std::to_string(level.Height) + " grid"};
            return false;
        }
        points.push_back(*point);
    }
    if (points.size() == 1)
        game->TapAt(points.front());
    else
        game->DragAlong(points);
    if (arguments.Settles && !Settle("step \"" + StepName(step) + "\""))
        return false;
    out["cleared"] = false;
    out.update(Describe());
    return true;
}

// The clock is closed first because Close reads the running game's time, which Boot destroys.
// Closed for 600 s after 30 s of play, the new game starts 630 s after the old one did.
void Simulation::Relaunch(double seconds)
{
    clock.Close(seconds);
    Boot();
    game->App().LoadScene(ScreenScenes::HomeSceneName);
}

nlohmann::json Simulation::Describe()
{
    nlohmann::json out = ScreenReport(*game);
    out["opened"] = nlohmann::json::array();
    for (const HeadlessGame::OpenedPopup& popup : game->OpenedPopups())
        out["opened"].push_back({{"popup", popup.Name}, {"texts", popup.Texts}});
    // The list is emptied once reported, so each state shows only the popups opened since the one
    // before.
    game->ClearOpenedPopups();
    if (game->Scene().FindObjectOfType<GameScreen>())
        out.update(DescribeBoard());
    if (const auto* editor = game->Scene().FindObjectOfType<LevelEditorScreen>())
        out.update(DescribeEditor(*editor));
    return out;
}

// The level's text is parsed again so that the report holds it as JSON and not as one long string.
nlohmann::json Simulation::DescribeEditor(const LevelEditorScreen& editor)
{
    const LevelDraft& draft = game->App().GetServices().Get<LevelDraft>();
    nlohmann::json out;
    out["level"] = nlohmann::json::parse(LevelText::Format(draft.Level()));
    out["editor"] = {{"brush", draft.Brush},
                     {"file", draft.File.string()},
                     {"can_undo", draft.CanUndo()},
                     {"can_redo", draft.CanRedo()},
                     {"problem", editor.Problem()},
                     {"problem_field", LevelEditorScreen::FieldOf(editor.Problem())},
                     {"message", editor.MessageText()}};
    return out;
}

// Without an outcome to read, the fields stay in place with empty or zero values and the state
// "playing", so a reader finds the same keys either way.
nlohmann::json Simulation::DescribeBoard()
{
    nlohmann::json out;
    const std::optional<PlayOutcome> outcome = PlayOutcome::Read(game->Scene(), game->World());
    out["board"] = outcome ? outcome->Board : std::vector<std::string>();
    out["events"] = nlohmann::json::object();
    // Taking the counts also empties them, which keeps each step's events apart; a second call for
    // the same step would find none.
    for (const auto& [group, members] : counter->TakeCounts())
        out["events"][group] = members;
    out["sounds"] = nlohmann::json::array();
    // Looping sounds are left out; the list holds those that play once.
    for (const auto& record : game->Sounds())
        if (!record.Loop)
            out["sounds"].push_back(record.Clip);
    out["score"] = outcome ? outcome->Score : 0;
    out["moves_left"] = outcome ? outcome->MovesLeft : 0;
    out["goals"] = nlohmann::json::array();
    if (outcome)
        for (const auto& [type, remaining] : outcome->Goals)
            out["goals"].push_back({{"type", type}, {"remaining", remaining}});
    out["state"] = outcome ? outcome->State : "playing";
    out["powerups"] = nlohmann::json::object();
    // The counts come from the store, under keys made from each powerup's number in the enum, so
    // they show what the player owns and not what the level offers.
    for (const std::string_view name : EnumNames<PowerupType>::Members)
        out["powerups"][std::string(name)] =
            game->Prefs().GetInt(ProgressKeys::NumBoosters(int(*EnumFromName<PowerupType>(name))));
    const auto active = PowerupResolutionSystem::ActivePowerup(game->World());
    out["powerup_active"] = active ? nlohmann::json(EnumName(*active)) : nlohmann::json();
    return out;
}

} // namespace Quillaby::Sim
