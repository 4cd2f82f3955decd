#pragma once

#include "platform/time/SmallFunction.h"
#include "platform/time/StepHandle.h"

#include <functional>

namespace Quillaby::Platform
{
class GameObject;
}

namespace Quillaby
{

// The end-game award of a won level: the moves left, read from the play,
// become line boosters on random colour tiles, then every booster on the board
// detonates, one settle at a time. It writes the board and the play only; the
// game screen opens the popups around it.
class EndGameAwardSequence
{
public:
    // `owner` carries the award's timed steps (a restart cancels them through
    // Stop); `onOver` runs once every booster has gone off.
    void Begin(Platform::GameObject& owner, Platform::SmallFunction<void()> onOver);
    // Arms the first booster in board order, or ends the award when none is
    // left. Called once the placing is done and then by the win check.
    void Advance();
    // A tap during the award: the boosters still to come are placed at once,
    // and the detonations follow before the next frame is drawn, while
    // `going` answers true; the same cells and kinds are drawn, and the same
    // score made, as without it.
    void Hurry(std::function<bool()> going);
    // The old play's award ends without its win popup.
    void Stop();

    bool IsPlaying() const { return playing; }

private:
    // One awarded booster, then the wait for the next (or the detonations).
    void PlaceBooster();
    bool PlaceBoosterOnRandomTile();
    void SetMovesLeft(int moves);
    void End();

    Platform::GameObject* owner = nullptr;
    Platform::SmallFunction<void()> onOver;
    bool playing = false;
    bool hurrying = false;
    // Below 0 until the placing reads the moves left.
    int movesToAward = 0;
    Platform::StepHandle step;
};

} // namespace Quillaby
