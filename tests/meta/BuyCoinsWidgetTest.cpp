/*
 * Loads the map with a stored balance and follows the text of its coin counter through one
 * purchase and one spending. The balance must be stored before the scene loads, since the first
 * text is expected to be that balance without a count. After each change the test steps frame by
 * frame and collects the distinct texts in order.
 */
#include "meta/BuyCoinsWidget.h"

#include "app/GameApp.h"
#include "app/ScreenScenes.h"
#include "core/ProgressKeys.h"
#include "meta/CoinsSystem.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "support/GameFixture.h"
#include "ui/CountingNumber.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// The map's coin counter while the balance rises and falls: it counts
// through the balances in between, up or down, and ends on the balance.
TEST(BuyCoinsWidgetTest, TheBalanceCountsToEachNewBalanceAndEndsOnIt)
{
    GameFixture game;
    game.Prefs().SetInt(ProgressKeys::NumCoins, 1000);
    game.App().LoadScene(ScreenScenes::MapSceneName);
    game.StepFrames(3);
    const auto* widget = game.Scene().FindObjectOfType<BuyCoinsWidget>();
    ASSERT_NE(widget, nullptr);
    const Platform::Gui::Label& amount = *widget->numCoinsText;
    EXPECT_EQ(amount.Text(), "1,000") << "the first balance at once";

    // The cases build on each other: 1000 + 500 gives 1,500, and 1500 - 1200 gives 300. Changing
    // their order or amounts changes the expected ends.
    const struct
    {
        const char* Name;
        int Change;
        const char* Ends;
    } cases[] = {{"bought", 500, "1,500"}, {"spent", -1200, "300"}};
    auto& coins = game.Scene().GetServices().Get<CoinsSystem>();
    for (const auto& c : cases)
    {
        const std::string before = amount.Text();
        if (c.Change > 0)
            coins.BuyCoins(c.Change);
        else
            coins.SpendCoins(-c.Change);
        std::vector<std::string> shown;
        // Runs 0.2 seconds past the count's length, so the last text collected is the one it came
        // to rest on.
        for (float t = 0; t < CountingNumber::CountSeconds + 0.2f; t += Platform::Time::FixedStep)
        {
            game.StepFrames(1);
            if (shown.empty() || shown.back() != amount.Text())
                shown.push_back(amount.Text());
        }
        EXPECT_GT(shown.size(), 8u) << c.Name << ": it counts";
        EXPECT_EQ(shown.back(), c.Ends) << c.Name;
        // The first text collected comes one frame after the change, so it must not be the final
        // one yet.
        EXPECT_NE(shown.front(), c.Ends) << c.Name << ": not at once";
    }
}

} // namespace
} // namespace Quillaby
