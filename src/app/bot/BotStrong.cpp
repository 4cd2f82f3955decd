// The strong policy of BotPlayer: plays ahead on the real rules. Until the
// play can be copied, a copy is the same play replayed from its seed; the
// roll-outs then draw the tiles to come from seeds of their own, so that
// looking ahead never sees the play's own future.

#include "app/bot/BotPlayer.h"
#include "game/GameScreen.h"
#include "platform/ecs/World.h"
#include "systems/BoardViewReader.h"
#include "systems/PlayerInputSystem.h"
#include "systems/ShuffleBoardSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

namespace Quillaby::Sim
{

namespace
{

constexpr double RollOutGreedyChance = 0.5;

std::uint32_t RollOutSeed(std::uint32_t seed, std::size_t move, int candidate, int rollOut)
{
    std::seed_seq mixed{seed, std::uint32_t(move), std::uint32_t(candidate),
                        std::uint32_t(rollOut)};
    std::uint32_t out = 0;
    mixed.generate(&out, &out + 1);
    return out;
}

} // namespace

std::vector<int> BotPlayer::StrongChoice(const ChainPolicy& policy, std::uint32_t seed,
                                         const std::vector<std::vector<int>>& played)
{
    ReadBoardView(game.World(), board);
    const auto candidates = chooser.Candidates(board, policy, StrongCandidates);
    if (candidates.size() < 2)
        return candidates.empty() ? std::vector<int>() : candidates.front();
    const auto& shuffles = game.World().GetSystem<ShuffleBoardSystem>();
    const int shufflesBefore = shuffles.ShuffleCount();
    std::size_t chosen = 0;
    double bestValue = -1.0;
    for (std::size_t candidate = 0; candidate < candidates.size(); ++candidate)
    {
        double value = 0.0;
        for (int rollOut = 0; rollOut < StrongRollOuts; ++rollOut)
        {
            if (candidate + std::size_t(rollOut) > 0 && !Replay(seed, played))
                break;
            // The tiles still to fall are unknown: a roll-out draws its own.
            const std::uint32_t rollOutSeed =
                RollOutSeed(seed, played.size(), int(candidate), rollOut);
            game.Reseed(rollOutSeed);
            game.World().GetSystem<PlayerInputSystem>().PlayChain(candidates[candidate]);
            std::vector<int> ignored(board.Cells.size());
            if (Settle(ignored))
                value += RollOut(policy, rollOutSeed);
            else
                sceneLoaded = false;
        }
        // Ties go to the chain the greedy search thinks worthiest.
        if (value > bestValue)
        {
            bestValue = value;
            chosen = candidate;
        }
    }
    // The replay makes the play's sounds again; the roll-outs' are gone.
    Replay(seed, played);
    shufflesElsewhere += shuffles.ShuffleCount() - shufflesBefore;
    return candidates[chosen];
}

double BotPlayer::RollOut(const ChainPolicy& policy, std::uint32_t seed)
{
    std::mt19937 rollOutRandom(seed);
    ChainPolicy rollOutPolicy = policy;
    rollOutPolicy.Strategy = ChainPolicy::Kind::Mixed;
    rollOutPolicy.GreedyChance = RollOutGreedyChance;
    std::vector<int> ignored(board.Cells.size());
    for (int move = 0; move < StrongDepth && !IsOver(); ++move)
    {
        ReadBoardView(game.World(), board);
        const std::vector<int>& chain = chooser.Choose(board, rollOutPolicy, rollOutRandom);
        if (chain.empty())
            break;
        game.World().GetSystem<PlayerInputSystem>().PlayChain(chain);
        if (!Settle(ignored))
        {
            sceneLoaded = false;
            return 0.0;
        }
    }
    return Progress();
}

double BotPlayer::Progress()
{
    if (game.Screen().PlayerWon())
        return 1.0 +
               double(game.World().GetSystem<UpdateRemainingMovesUiSystem>().NumRemainingMoves()) /
                   double(std::max(level.Moves, 1));
    ReadBoardView(game.World(), board);
    return goalsAtStart > 0 ? 1.0 - double(board.GoalsLeft()) / double(goalsAtStart) : 0.0;
}

bool BotPlayer::Replay(std::uint32_t seed, const std::vector<std::vector<int>>& played)
{
    game.Reseed(seed);
    Begin();
    game.ClearSounds();
    std::vector<int> ignored(board.Cells.size());
    soundsSeen = 0;
    bool settled = Settle(ignored);
    for (const std::vector<int>& chain : played)
    {
        if (!settled)
            break;
        game.World().GetSystem<PlayerInputSystem>().PlayChain(chain);
        settled = Settle(ignored);
    }
    // A half-done cascade is no place to start from.
    sceneLoaded = settled;
    return settled;
}

} // namespace Quillaby::Sim
