/*
 * Opens the lives popup over the home screen and presses its refill button, once with lives
 * missing and once with full lives. The results are read from the stored values: the number of
 * lives, and the coins key, whose mere presence shows that coins were written.
 */
#include "meta/BuyLivesPopup.h"

#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "ui/AnimatedButton.h"
#include "ui/BaseScreen.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

// The lives popup over the home screen, which shows no coins: nothing has
// written "num_coins" before the refill.
class BuyLivesPopupTest : public testing::Test
{
protected:
    // The lives are stored before the scene loads, so the popup finds them when it opens. The half
    // second at the end lets it finish opening before a button is pressed.
    void Open(int lives)
    {
        game.Prefs().SetInt(ProgressKeys::NumLives, lives);
        game.App().LoadScene(ScreenScenes::HomeSceneName);
        game.StepFrames(1);
        game.Scene().FindObjectOfType<BaseScreen>()->OpenPopup<BuyLivesPopup>(
            BuyLivesPopup::Path());
        game.StepSeconds(0.5f);
    }

    const GameConfiguration& Config() { return game.App().GetConfiguration(); }

    GameFixture game;
};

TEST_F(BuyLivesPopupTest, ARefillOnTheFirstCoinsSpendsFromTheInitialCoins)
{
    // The initial coins must cover the price, or the refill could not go through.
    ASSERT_GE(Config().InitialCoins, Config().LivesRefillCost);
    Open(2);
    // Shows that the purchase starts without a stored balance, so the result below has to come
    // from the configured initial coins.
    ASSERT_FALSE(game.Prefs().HasKey(ProgressKeys::NumCoins));
    ASSERT_TRUE(game.Press("Refill"));
    game.StepSeconds(0.2f);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), Config().MaxLives);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumCoins),
              Config().InitialCoins - Config().LivesRefillCost);
    auto* popup = game.Scene().FindObjectOfType<BuyLivesPopup>();
    // The popup may be gone already or still be closing; both mean it has let the player go.
    EXPECT_TRUE(!popup || popup->IsClosing()) << "the player goes on";
}

TEST_F(BuyLivesPopupTest, WithFullLivesTheRefillButtonTakesNoTap)
{
    Open(Config().MaxLives);
    auto* popup = game.Scene().FindObjectOfType<BuyLivesPopup>();
    EXPECT_FALSE(popup->refillButton->Interactable);
    // The press itself succeeds on a button that takes no taps, so the proof lies in the missing
    // coins key below.
    ASSERT_TRUE(game.Press("Refill"));
    game.StepSeconds(0.2f);
    EXPECT_FALSE(game.Prefs().HasKey(ProgressKeys::NumCoins)) << "nothing spent";
}

} // namespace
} // namespace Quillaby
