#pragma once

#include "SimArguments.h"
#include "app/HeadlessGame.h"
#include "core/LevelData.h"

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
    bool Start(const LevelData& level, std::string& error);
    // {"initial": BOARD, "steps": [...], "store": {...}} after every step.
    nlohmann::json Run();

    // Steps frames until the board rests two frames in a row: input unlocked,
    // nothing running or waiting, no blast counting down. False after
    // MaxSettleSeconds of game time.
    bool Settle();

private:
    bool IsAtRest();
    void Play(const SimStep& step, nlohmann::json& out);
    nlohmann::json Describe();
    nlohmann::json Store();
    std::string State();

    SimArguments arguments;
    HeadlessGame game;
    std::unique_ptr<EventCounter> counter;
};

} // namespace Quillaby::Sim
