/*
 * Checks that a rewarded video pays the configured coins only when it is watched to the end. One
 * test hands the results straight to the button, and others press it and let the test service play
 * its video. The coins and the alert text together show whether a reward was given.
 */
#include "meta/RewardedAdButton.h"

#include "meta/CoinShopFixture.h"
#include "meta/LevelScreen.h"
#include "platform/gui/Button.h"
#include "platform/services/TestAdService.h"

namespace Quillaby
{
namespace
{

using Platform::Commerce::AdShowResult;

class RewardedAdButtonTest : public CoinShopFixture
{
protected:
    // The map hides the button; these tests show it again.
    RewardedAdButton& ShowButton()
    {
        auto* screen = game->Scene().FindObjectOfType<LevelScreen>();
        screen->rewardedAdButton->SetActive(true);
        // These frames let the newly shown button update before a test reads its state or presses
        // it.
        game->StepFrames(3);
        return *screen->rewardedAdButton->GetComponent<RewardedAdButton>();
    }
};

TEST_F(RewardedAdButtonTest, TheMapHidesTheButton)
{
    auto* screen = game->Scene().FindObjectOfType<LevelScreen>();
    ASSERT_NE(screen->rewardedAdButton, nullptr);
    EXPECT_FALSE(screen->rewardedAdButton->ActiveSelf());
    EXPECT_FALSE(game->Press("RewardedAd"));
}

TEST_F(RewardedAdButtonTest, OnlyAVideoWatchedToTheEndPays)
{
    const std::pair<AdShowResult, bool> cases[] = {
        {AdShowResult::Finished, true},
        {AdShowResult::Skipped, false},
        {AdShowResult::Failed, false},
    };
    RewardedAdButton& button = ShowButton();
    for (const auto& [result, pays] : cases)
    {
        const int before = Coins();
        // Handing over the result directly covers all three outcomes without playing a video.
        button.HandleShowResult(result);
        game->StepSeconds(0.5f);
        EXPECT_EQ(Coins(), before + (pays ? Config().RewardedAdCoins : 0));
        EXPECT_EQ(AlertText(),
                  pays ? "You earned " + std::to_string(Config().RewardedAdCoins) + " coins!"
                       : std::string());
        // Only the paid row opens an alert. It is closed here because the rows after it expect no
        // alert text.
        if (pays)
        {
            ASSERT_TRUE(game->Press("OK"));
            game->StepSeconds(1);
        }
    }
}

TEST_F(RewardedAdButtonTest, TheButtonPlaysTheVideoAndPaysWhenItEnds)
{
    RewardedAdButton& button = ShowButton();
    EXPECT_TRUE(button.adButton->Interactable) << "a video is ready";
    const int before = Coins();
    ASSERT_TRUE(game->Press("RewardedAd"));
    game->StepSeconds(1);
    EXPECT_FALSE(button.adButton->Interactable) << "while one plays";
    // One second of the video has already passed, so this wait ends about a second after the video
    // does.
    game->StepSeconds(Platform::Commerce::TestAdService::VideoSeconds);
    EXPECT_EQ(Coins(), before + Config().RewardedAdCoins);
    EXPECT_EQ(AlertText(), "You earned " + std::to_string(Config().RewardedAdCoins) + " coins!");
}

TEST_F(RewardedAdButtonTest, ASkippedVideoPaysNothing)
{
    ShowButton();
    const int before = Coins();
    ASSERT_TRUE(game->Press("RewardedAd"));
    game->StepSeconds(1);
    ASSERT_TRUE(game->Press("AdSkip"));
    // Waits until the whole video would have ended, so that a reward paid late would also be
    // noticed.
    game->StepSeconds(Platform::Commerce::TestAdService::VideoSeconds + 1);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(AlertText(), "");
}

} // namespace
} // namespace Quillaby
