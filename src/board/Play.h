#pragma once

#include "board/FallClock.h"
#include "board/PlayGoals.h"
#include "platform/ecs/Entity.h"

#include <vector>

namespace Quillaby
{

// The play being played, as plain data: its turn (whether the board takes a
// move, when the falling pieces land, whether a booster is going off or
// choosing the next one of its chain, the boosters of the last chain waiting
// their turn), its score, the moves left and its goals. The board's systems
// and pieces write it; the screen, its widgets, the hint and the tools only
// read it (the screen starts the goals of each play). Owned by
// LevelCreationSystem and offered to the scene's services.
class Play
{
public:
    Play();

    void LockInput() { inputLocked = true; }
    void UnlockInput() { inputLocked = false; }
    bool IsInputLocked() const { return inputLocked; }
    bool IsBoosterExploding() const { return boosterExploding; }
    void SetBoosterExploding(bool exploding) { boosterExploding = exploding; }
    bool IsBoosterChainResolving() const { return boosterChainResolving; }
    void SetBoosterChainResolving(bool resolving) { boosterChainResolving = resolving; }

    // Set while the end-game award hurries: gravity follows a blast at once.
    bool IsHurrying() const { return hurrying; }
    void SetHurrying(bool hurry) { hurrying = hurry; }

    // Boosters of the last chain other than the first, in chain order, go off
    // one after another.
    void QueueBooster(Platform::Ecs::Entity booster) { queuedBoosters.push_back(booster); }
    // The first booster waiting, now out of the queue; null when none waits.
    Platform::Ecs::Entity TakeNextBooster();
    // Takes the first wait of `booster` out of the queue; whether it waited.
    // A booster still waiting from an earlier chain waits again when a new
    // chain takes it in.
    bool Unqueue(Platform::Ecs::Entity booster);
    bool HasQueuedBoosters() const { return !queuedBoosters.empty(); }
    const std::vector<Platform::Ecs::Entity>& QueuedBoosters() const { return queuedBoosters; }

    // Input locked, a booster going off or choosing, or one waiting: the turn
    // has not ended.
    bool IsTurnRunning() const;

    int Score() const { return score; }
    void SetScore(int points) { score = points; }

    int MovesLeft() const { return movesLeft; }
    // The level's moves at its start, the extra moves on a continue.
    void SetMovesLeft(int moves) { movesLeft = moves; }
    // One move less, never below 0.
    void SpendMove();

    // When the pieces now falling land and their fall ends.
    FallClock& Fall() { return fall; }
    const FallClock& Fall() const { return fall; }

    PlayGoals& Goals() { return goals; }
    const PlayGoals& Goals() const { return goals; }

    // A new play: input open, nothing falling, going off, waiting or hurrying, no score.
    // The moves and goals are the level's to set.
    void Restart();

private:
    bool inputLocked = false;
    bool boosterExploding = false;
    bool boosterChainResolving = false;
    bool hurrying = false;
    std::vector<Platform::Ecs::Entity> queuedBoosters;
    int score = 0;
    int movesLeft = 0;
    PlayGoals goals;
    FallClock fall;
};

} // namespace Quillaby
