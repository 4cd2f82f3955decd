#pragma once

#include "SimArguments.h"
#include "app/HeadlessGame.h"
#include "core/LevelData.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace Quillaby::Sim
{

class EventCounter;

// Plays the steps of the arguments on the real game without a screen (an
// in-memory store, the null backends) and writes down what each did.
class Simulation
{
public:
    static constexpr float MaxSettleSeconds = 60.0f;

    explicit Simulation(const SimArguments& arguments);
    ~Simulation();
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // Starts the level and settles it; false, with the reason in `error`, when
    // the board is not built or a drag leaves the board.
    bool Start(LevelData level, std::string& error);
    // {"initial": BOARD, "steps": [...], "store": {...}} after every step.
    nlohmann::json Run();

private:
    // Steps frames until the board rests two frames in a row: input unlocked,
    // nothing running or waiting, no blast counting down (an armed booster may
    // wait for the next move). False after MaxSettleSeconds of game time.
    bool Settle();
    bool IsAtRest();
    void Play(const SimStep& step, nlohmann::json& out);
    // The board, events, sounds, score, moves, goals, state and the popups due
    // so far, in order, after a step.
    nlohmann::json Describe();
    nlohmann::json Goals();
    nlohmann::json Store();
    std::string State();

    SimArguments arguments;
    HeadlessGame game;
    std::unique_ptr<EventCounter> counter;
};

} // namespace Quillaby::Sim
