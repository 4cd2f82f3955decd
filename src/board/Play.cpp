/*
 * Holds the turn's state: chained boosters leave the queue from the front, and the turn runs on
 * while input is locked, a booster is active or one still waits.
 */
#include "board/Play.h"

#include <algorithm>

namespace Quillaby
{

using Platform::Ecs::Entity;

namespace
{

// A chain rarely holds more boosters than this; the queue then never allocates.
constexpr std::size_t QueueRoom = 8;

} // namespace

Play::Play()
{
    queuedBoosters.reserve(QueueRoom);
}

Entity Play::TakeNextBooster()
{
    if (queuedBoosters.empty())
        return Entity::Null();
    const Entity next = queuedBoosters.front();
    // The rest shift down, so chain order holds.
    queuedBoosters.erase(queuedBoosters.begin());
    return next;
}

bool Play::Unqueue(Entity booster)
{
    // QueueBooster adds without checking, so a booster can wait twice; only its earliest wait
    // goes.
    const auto found = std::find(queuedBoosters.begin(), queuedBoosters.end(), booster);
    if (found == queuedBoosters.end())
        return false;
    queuedBoosters.erase(found);
    return true;
}

bool Play::IsTurnRunning() const
{
    return inputLocked || boosterExploding || boosterChainResolving || !queuedBoosters.empty();
}

void Play::SpendMove()
{
    movesLeft = std::max(movesLeft - 1, 0);
}

void Play::Restart()
{
    score = 0;
    inputLocked = false;
    boosterExploding = false;
    boosterChainResolving = false;
    hurrying = false;
    queuedBoosters.clear();
    fall.Clear();
}

} // namespace Quillaby
