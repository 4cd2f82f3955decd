#pragma once

#include "app/HeadlessGame.h"
#include "app/PlayJournal.h"
#include "app/bot/BotPowerups.h"
#include "board/BoardView.h"
#include "board/ChainChooser.h"
#include "core/LevelData.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

namespace Quillaby::Sim
{

// What one play came to.
struct BotPlay
{
    bool Won = false;
    // The play stopped with no chain on the board and the game not over.
    bool Stuck = false;
    // At the win, before the award turns them into boosters.
    int MovesLeft = 0;
    // With the award's.
    int Score = 0;
    // Stars reached, 0 to 3; 0 for a lost play.
    int Stars = 0;
    int BoostersMade = 0;
    int BoostersDetonated = 0;
    int DeadBoards = 0;
    int Moves = 0;
    int PowerupsUsed = 0;
    // Per board cell (x + y * width): how often a played chain passed it and
    // how often a blast of the play (not the award's) reached it.
    std::vector<int> ChainHeat = {};
    std::vector<int> BlastHeat = {};
};

// Plays one level again and again through the real game, as a player would
// (chains of the real input system, every system and random draw of the
// game), with a policy choosing the chains. One player per thread.
class BotPlayer
{
public:
    // Game time per frame of a bot: longer than every wait of the game.
    static constexpr float FastFrameStep = 1.0f;
    // A play that takes longer than this is stuck.
    static constexpr int MaxFramesPerMove = 600;

    // `frameStep`: FastFrameStep, or the game's own 60 Hz frames to compare.
    // With a `journals` folder, each play's journal is written there, and
    // its chains are dragged over the board (a chain played without the
    // pointer leaves no input to replay).
    explicit BotPlayer(const std::filesystem::path& configuration = {},
                       float frameStep = FastFrameStep, const std::filesystem::path& journals = {});

    // The level the next plays play.
    void UseLevel(const LevelData& level);
    // Each play starts with `each` of every powerup the level offers, and the
    // greedy policy plays one (not the swap) whenever it lowers the goals
    // left more than the chosen chain. 0: the store is left as it is.
    void GivePowerups(int each) { powerupsEach = each; }

    bool Booted() const { return game.Booted(); }
    const std::string& BootError() const { return game.BootError(); }

    // A fresh play of the level: every random draw of the game and the policy
    // comes from `seed`, so a seed replays the play.
    BotPlay Play(const ChainPolicy& policy, std::uint32_t seed);

    HeadlessGame& Game() { return game; }

    // What the strong policy tries: candidates, roll-outs of each, moves a roll-out.
    static constexpr int StrongCandidates = 4;
    static constexpr int StrongRollOuts = 3;
    static constexpr int StrongDepth = 10;

private:
    // The strong policy's chain: of the chooser's candidates, the one whose
    // roll-outs from a copy of the play (a replay of `played` from `seed`)
    // came to most. Leaves the game as it found it.
    std::vector<int> StrongChoice(const ChainPolicy& policy, std::uint32_t seed,
                                  const std::vector<std::vector<int>>& played);
    // How a roll-out from here went: 1 and more for a win (the more moves
    // left, the more), else the share of the goals met.
    double RollOut(const ChainPolicy& policy, std::uint32_t seed);
    double Progress();
    // Plays the play of `seed` again up to where `played` brought it; false when it stuck.
    bool Replay(std::uint32_t seed, const std::vector<std::vector<int>>& played);
    void Begin();
    // A powerup worth more than `chain` to play instead, with some left.
    std::optional<PowerupMove> PowerupInstead();
    // Presses the powerup's button and taps its target; false when the game
    // took neither.
    bool PlayPowerup(const PowerupMove& move);
    // Plays the powerup and settles the board; false when it stuck. A booster
    // a powerup takes with its tile never goes off, yet it was made.
    bool UsePowerup(const PowerupMove& move, std::vector<int>& blastHeat);
    // Boosters set off so far this play, one sound each.
    int Detonations();
    bool IsOver();
    bool IsAtRest();
    // Steps until the board rests with no verdict pending, or the play is
    // over, adding the cells each blast reaches to `blastHeat`.
    bool Settle(std::vector<int>& blastHeat);
    // A win with moves left on a level with the award: steps until the
    // awarded boosters have all gone off and scored; false when it never ends.
    bool PlayAward(int movesLeft);
    void Finish(BotPlay& play);
    void PlayChain(const std::vector<int>& chain);
    // Writes the journal of the play that just ended.
    void SaveJournal(std::uint32_t seed);

    LevelData level;
    HeadlessGame game;
    BoardView board;
    ChainChooser chooser;
    std::mt19937 random;
    bool sceneLoaded = false;
    int powerupsEach = 0;
    // Sounds of the play already looked at for blasts.
    std::size_t soundsSeen = 0;
    int goalsAtStart = 0;
    // Shuffles of roll-outs and replays, not of the play.
    int shufflesElsewhere = 0;
    // Boosters of the play that powerups destroyed without setting them off.
    int boostersDestroyed = 0;
    std::vector<PowerupType> powerups;
    std::filesystem::path journals;
    std::optional<PlayJournal> journal;
};

} // namespace Quillaby::Sim
