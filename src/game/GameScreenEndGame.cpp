// The popups of the game screen's play: the verdict's, the award's and the
// coin shop.
#include "board/LevelGoal.h"
#include "board/Play.h"
#include "board/PlayGoals.h"
#include "core/GameState.h"
#include "core/GameplayConstants.h"
#include "game/EndGameAwardPopup.h"
#include "game/GameScreen.h"
#include "game/GoalsWidget.h"
#include "game/LosePopup.h"
#include "game/OutOfMovesPopup.h"
#include "game/WinPopup.h"
#include "meta/BuyCoinsPopup.h"
#include "meta/LevelFrontier.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"

namespace Quillaby
{

namespace Constants = GameplayConstants;

namespace
{

std::string PopupPath(const char* name)
{
    return std::string(Popup::ResourceFolder) + name;
}

} // namespace

void GameScreen::OpenWinPopup()
{
    LandGoalFlights();
    OpenPopup<WinPopup>(PopupPath(WinPopup::Name),
                        [this](WinPopup& popup) { OnWinPopupOpened(popup); });
}

void GameScreen::OnWinPopupOpened(WinPopup& popup)
{
    // Read when the popup opens, not when the play was won, so points counted since the verdict
    // are included in the best score and the stars.
    const int score = gameState ? gameState->Score : 0;
    if (!playTest)
        LevelFrontier::RaiseBest(GetServices().Get<Platform::IPrefs>(), levelData, score);
    popup.SetStars(LevelFrontier::StarsEarned(score, levelData));
    popup.SetScore(score);
    if (goalsWidget)
        popup.SetGoals(*goalsWidget, GoalsLeft());
}

// Reads each goal's present Amount, which is what remains of it. Two goals, one with 4 left and
// one met, give {4, 0}.
std::vector<int> GameScreen::GoalsLeft() const
{
    std::vector<int> left;
    for (const LevelGoal& goal : GetServices().Get<Play>().Goals().InOrder())
        left.push_back(goal.Amount());
    return left;
}

// The score and the goals are read only when the popup opens, after the delay. The wait goes
// through the verdict, which StopOldPlay stops first on a restart.
void GameScreen::OpenLosePopup()
{
    verdict.AfterDelay(Constants::LosePopupDelay,
                       [this]
                       {
                           OpenPopup<LosePopup>(PopupPath(LosePopup::Name),
                                                [this](LosePopup& popup)
                                                {
                                                    popup.SetScore(gameState ? gameState->Score
                                                                             : 0);
                                                    if (goalsWidget)
                                                        popup.SetGoals(*goalsWidget, GoalsLeft());
                                                });
                       });
}

void GameScreen::OpenOutOfMovesPopup()
{
    // Extra moves cost coins, which a play-test does not spend.
    if (playTest)
    {
        // The lose popup adds its own LosePopupDelay to any wait that led here.
        OpenLosePopup();
        return;
    }
    LandGoalFlights();
    // The overlay is shown when the popup opens, not when it is requested, so it does not stand
    // alone while the popup loads.
    OpenPopup<OutOfMovesPopup>(PopupPath(OutOfMovesPopup::Name),
                               [this](OutOfMovesPopup&) { OpenTopCanvas(); });
}

void GameScreen::OpenEndGameAwardPopup()
{
    LandGoalFlights();
    OpenPopup<EndGameAwardPopup>(PopupPath(EndGameAwardPopup::Name));
}

void GameScreen::LandGoalFlights()
{
    if (goalsWidget)
        goalsWidget->LandFlights();
}

// The bar above the popups would lie over the shop's first pack: it steps
// aside while the shop is open.
void GameScreen::OpenCoinsPopup()
{
    // Read before the bar is hidden, since afterwards it would be false in each case and the bar
    // would not return. A bar that was already hidden gets no listener and stays hidden.
    const bool barShown = topCanvas && topCanvas->ActiveSelf();
    CloseTopCanvas();
    OpenPopup<BuyCoinsPopup>(PopupPath(BuyCoinsPopup::Name),
                             [this, barShown](BuyCoinsPopup& shop)
                             {
                                 if (barShown)
                                     shop.OnClose.AddListener([this] { OpenTopCanvas(); });
                             });
}

void GameScreen::BeginEndGameAwardSequence()
{
    // The win popup follows the award through the delayed opening, so WinPopupDelay passes between
    // the two unless the player skips it.
    award.Begin(GetGameObject(), [this] { OpenWinPopupAsync(); });
}

void GameScreen::SkipEndGameAwardWaits()
{
    award.Hurry(
        [this]
        {
            const Popup* top = TopPopup();
            // True while the award plays or the top popup is not the win popup. No popup at all
            // counts too, because the win popup may still be waiting for its delay or its load.
            return award.IsPlaying() || !top || !top->GetComponent<WinPopup>();
        });
}

void GameScreen::Update(float)
{
    if (award.IsPlaying() &&
        GetServices().Get<Platform::Input::FrameInput>().PrimaryPressedThisFrame())
        SkipEndGameAwardWaits();
}

} // namespace Quillaby
