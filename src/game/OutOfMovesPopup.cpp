/*
 * Fills the offer from the game configuration, then acts on the player's answer through the parent
 * game screen. Start finds that screen and writes the texts and the row of goals. Buying takes the
 * coins before the game continues, and quitting leads on to the lose popup.
 */
#include "game/OutOfMovesPopup.h"

#include "core/GameConfiguration.h"
#include "game/EndGameGoalItem.h"
#include "game/GameScreen.h"
#include "meta/CoinsSystem.h"
#include "platform/gui/Label.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"

#include <cassert>
#include <string>

namespace Quillaby
{

namespace
{

void Show(Platform::Gui::Label* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void OutOfMovesPopup::Start()
{
    Popup::Start();
    // Stays null when the parent is another kind of screen: the goals are then left out, buying
    // does nothing and quitting only closes the popup.
    gameScreen = dynamic_cast<GameScreen*>(ParentScreen);
    assert(gameConfig && "the popup is wired by its template");
    const int moves = gameConfig->NumExtraMoves;
    Show(numMovesText, Platform::FormatText("+ {0}", moves));
    Show(questionText, Platform::FormatText(Platform::TrPlural("Add {0} moves to continue?",
                                                               "Add {0} moves to continue?", moves),
                                            moves));
    // The price goes into two labels, the text and its border, which must hold the same string.
    const std::string price = std::to_string(gameConfig->ExtraMovesCost);
    Show(priceText, price);
    Show(priceBorderText, price);
    if (gameScreen && gameScreen->GetGoalsWidget() && goalGroup && goalPrefab)
        EndGameGoalItem::AddRow(*goalGroup, *goalPrefab, *gameScreen->GetGoalsWidget(),
                                gameScreen->GoalsLeft(), true);
}

void OutOfMovesPopup::OnBuyButtonPressed()
{
    if (!gameScreen || !coinsSystem)
        return;
    // Too few coins spend nothing and leave this popup open, so the player can press buy again
    // after visiting the coin shop.
    if (!coinsSystem->HasCoins(gameConfig->ExtraMovesCost))
    {
        gameScreen->OpenCoinsPopup();
        return;
    }
    coinsSystem->SpendCoins(gameConfig->ExtraMovesCost);
    Close();
    gameScreen->ContinueGame();
}

void OutOfMovesPopup::OnQuitButtonPressed()
{
    Close();
    if (!gameScreen)
        return;
    gameScreen->CloseTopCanvas();
    gameScreen->OpenLosePopup();
}

} // namespace Quillaby
