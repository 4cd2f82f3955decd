#pragma once

#include "SimArguments.h"
#include "SimClock.h"
#include "app/HeadlessGame.h"
#include "core/LevelData.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/services/PendingPurchaseLedger.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace Quillaby
{
class LevelEditorScreen;
struct PlayJournal;
} // namespace Quillaby

namespace Quillaby::Sim
{

class EventCounter;

// A run that plays the journal: its seed, screen, store with the colour order,
// and configuration.
SimArguments ReplayArguments(const PlayJournal& journal);

// Plays the steps of the arguments on the real game without a screen (an
// in-memory store and the test store's ledger that outlive relaunches, a clock that moves with game
// time, the null backends) and writes down what each did.
class Simulation
{
public:
    static constexpr float MaxSettleSeconds = 120.0f;
    // Exit codes of a run that cannot go on.
    static constexpr int Diverged = 1;
    static constexpr int BadStep = 2;
    static constexpr int NeverQuiet = 3;

    struct Failure
    {
        int ExitCode = 0;
        std::string Message;
    };

    explicit Simulation(const SimArguments& arguments);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Opens the first scene (the level for the game scene) and settles it;
    // false, with the reason in `error`, when the board is not built or a drag
    // leaves the board.
    bool Start(const std::optional<LevelData>& level, std::string& error);
    // {"initial": STATE, "steps": [...], "store": {...}} after every step;
    // nothing once a step fails (see GetFailure).
    std::optional<nlohmann::json> Run();
    // Plays the journal's play instead of steps (the arguments come from it,
    // ReplayArguments): {"initial": STATE, "steps": [...], "store": {...},
    // "replay": {...}}, a step from each press or key to the next; a
    // divergence from the journal is a failure (Diverged) after the report.
    nlohmann::json Replay(const PlayJournal& journal);
    const std::optional<Failure>& GetFailure() const { return failure; }

private:
    void Boot();
    bool StartLevel(LevelData level, std::string& error);
    // The editor on the level read (saved back to its file), or on a new one.
    void StartEditor(const std::optional<LevelData>& level);
    // A drag (or a tap) across cells of the editor's grid.
    bool PaintInEditor(const SimStep& step, nlohmann::json& out);
    // Steps frames until everything is quiet two frames in a row; a failure
    // naming what is still busy after MaxSettleSeconds of game time.
    bool Settle(const std::string& after);
    // Empty when quiet, else what is still busy.
    std::string Busy();
    bool Play(const SimStep& step, nlohmann::json& out);
    bool Press(const std::string& name);
    void Relaunch(double seconds);
    // The screen, the popups open and those opened in the step, lives and coins,
    // and the board (its events, sounds, score, moves, goals and state) when a
    // level is played.
    nlohmann::json Describe();
    nlohmann::json DescribeBoard();
    // The level being edited ("level", as its file holds it) and the editor's state.
    nlohmann::json DescribeEditor(const LevelEditorScreen& editor);

    SimArguments arguments;
    Platform::InMemoryPrefs store;
    // The test store's unacknowledged purchases, which outlive a relaunch as the store does.
    Platform::Commerce::PendingPurchaseLedger ledger;
    bool killArmed = false;
    // The run ended after a payment; its game takes no more frames.
    bool killed = false;
    SimClock clock;
    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<EventCounter> counter;
    std::optional<Failure> failure;
    std::string journalError;
    bool journalWritten = false;
};

} // namespace Quillaby::Sim
