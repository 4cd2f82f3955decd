#pragma once

#include "platform/time/SmallFunction.h"
#include "platform/time/StepHandle.h"

#include <vector>

namespace Quillaby::Platform
{
class GameObject;
}

namespace Quillaby
{

struct LevelData;

// The verdict of a play and the sequence it starts: a win or a loss is taken
// once, locks the board and opens its popup after its GameplayConstants delay
// (a won level with the end-game award and moves left opens the award
// instead). It writes the play's lock and the stored frontier only; the screen
// opens the popups.
class GameVerdict
{
public:
    // Where the verdict's timed steps end up: the game screen.
    class IScreen
    {
    public:
        virtual ~IScreen() = default;
        virtual void OpenWinPopup() = 0;
        virtual void OpenOutOfMovesPopup() = 0;
        virtual void OpenEndGameAwardPopup() = 0;
        virtual void BeginEndGameAwardSequence() = 0;
    };

    explicit GameVerdict(IScreen& screen) : screen{screen} {}

    // `stepOwner` carries the timed steps and gives the services (the play,
    // the store, the scheduler); set before the first verdict.
    void Attach(Platform::GameObject& stepOwner) { owner = &stepOwner; }

    // False in a play-test of the editor's record: a win is not stored.
    bool StoresWin = true;

    // Each takes effect once until the game goes on or restarts.
    void Win(const LevelData& level, int score);
    void Lose();

    void OpenWinPopupAsync();
    void OpenOutOfMovesPopupAsync();
    void OpenEndGameAwardPopupAsync();
    // A timed step of this play: Stop cancels it.
    Platform::StepHandle AfterDelay(float delay, Platform::SmallFunction<void()> action);

    // After the extra moves or a restart: no verdict, the board unlocked.
    void GoOn();
    // The old play's steps end without acting.
    void Stop();

    bool PlayerWon() const { return won; }
    bool PlayerLost() const { return lost; }

private:
    // From the verdict until the game goes on, so no chain is played in the
    // moments before the verdict's popup opens.
    void LockBoardInput(bool locked);

    IScreen& screen;
    Platform::GameObject* owner = nullptr;
    bool won = false;
    bool lost = false;
    std::vector<Platform::StepHandle> steps;
};

} // namespace Quillaby
