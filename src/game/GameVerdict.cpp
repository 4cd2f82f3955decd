/*
 * Turns a win or a loss into a flag, an input lock and a delayed call back to the screen. The
 * flag, the lock and the stored win take effect inside Win and Lose, while the popup goes through
 * AfterDelay, which keeps the handle of each scheduled step so that Stop can cancel them together.
 * Attach must run before a verdict, because the services are reached through owner.
 */
#include "game/GameVerdict.h"

#include "board/Play.h"
#include "core/GameplayConstants.h"
#include "core/LevelData.h"
#include "meta/LevelFrontier.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/time/Scheduler.h"

#include <cassert>

namespace Quillaby
{

namespace Constants = GameplayConstants;

void GameVerdict::Win(const LevelData& level, int score)
{
    if (won)
        return;
    won = true;
    LockBoardInput(true);
    // Stored at once rather than in the delayed step, so a Stop before the popup opens does not
    // undo the win.
    if (StoresWin)
        LevelFrontier::StoreWin(owner->GetServices().Get<Platform::IPrefs>(), level, score);
    // With the award set, 1 move left opens the award and 0 moves left opens the plain win popup.
    if (level.EndGameAward && owner->GetServices().Get<Play>().MovesLeft() >= 1)
        OpenEndGameAwardPopupAsync();
    else
        OpenWinPopupAsync();
}

void GameVerdict::Lose()
{
    if (lost)
        return;
    lost = true;
    LockBoardInput(true);
    OpenOutOfMovesPopupAsync();
}

void GameVerdict::OpenWinPopupAsync()
{
    AfterDelay(Constants::WinPopupDelay, [this] { screen.OpenWinPopup(); });
}

void GameVerdict::OpenOutOfMovesPopupAsync()
{
    AfterDelay(Constants::OutOfMovesPopupDelay, [this] { screen.OpenOutOfMovesPopup(); });
}

void GameVerdict::OpenEndGameAwardPopupAsync()
{
    AfterDelay(Constants::EndGameAwardPopupDelay,
               [this]
               {
                   screen.OpenEndGameAwardPopup();
                   screen.BeginEndGameAwardSequence();
               });
}

Platform::StepHandle GameVerdict::AfterDelay(float delay, Platform::SmallFunction<void()> action)
{
    assert(owner && "the verdict is attached to its screen's object");
    const Platform::StepHandle step = owner->GetServices().Get<Platform::Scheduler>().WaitSeconds(
        *owner, delay, std::move(action));
    steps.push_back(step);
    return step;
}

// Resets the flags and the lock only; cancelling steps already scheduled is left to Stop.
void GameVerdict::GoOn()
{
    won = false;
    lost = false;
    LockBoardInput(false);
}

void GameVerdict::Stop()
{
    if (!owner)
        return;
    auto& scheduler = owner->GetServices().Get<Platform::Scheduler>();
    for (const Platform::StepHandle step : steps)
        scheduler.Cancel(step);
    steps.clear();
}

void GameVerdict::LockBoardInput(bool locked)
{
    assert(owner && "the verdict is attached to its screen's object");
    Play& play = owner->GetServices().Get<Play>();
    if (locked)
        play.LockInput();
    else
        play.UnlockInput();
}

} // namespace Quillaby
