/*
 * Plays real levels through the game fixture and presses the powerup buttons in them. Owned
 * powerups and coins live in the preferences, so tests set them there and read them back after a
 * press. With one owned, a press spends it and leaves a powerup system waiting for a target; with
 * none, it opens the purchase popup, which can lead on to the coin shop. Other tests cover the
 * presses that must change nothing, on locked buttons or a busy board, and the restart of a level
 * while a powerup waits.
 */
#include "game/PowerupButton.h"

#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "core/events/ResolveBombPowerupEvent.h"
#include "game/BuyPowerupsPopup.h"
#include "game/GameScreen.h"
#include "meta/PurchasableItem.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/BombPowerupResolutionSystem.h"
#include "systems/ColorBombPowerupResolutionSystem.h"
#include "systems/CrusherPowerupResolutionSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/SwapPowerupResolutionSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// Also passed as the range AllTypes to AllTypes + 4 below, so that 4 has to change along with the
// length of this list.
constexpr PowerupType AllTypes[] = {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap,
                                    PowerupType::ColorBomb};

class PowerupButtonTest : public testing::Test
{
protected:
    // Gives the player the same number of every powerup, offered or not, and then starts a level.
    // The counts are written first so that the level begins with them. It returns void because the
    // ASSERT macros require that.
    void Start(std::vector<PowerupType> offered, int owned,
               std::vector<std::string> rows = TopRowBoard())
    {
        for (const PowerupType type : AllTypes)
            game.Prefs().SetInt(ProgressKeys::NumBoosters(int(type)), owned);
        LevelSketch sketch;
        sketch.Rows = std::move(rows);
        sketch.Powerups = std::move(offered);
        game.StartLevel(PlayLevel(sketch));
        ASSERT_TRUE(game.Settle());
    }

    // The button objects are named after the enum members. The result is not checked for null, so
    // a level must have been started, and a reference should be fetched again after each Start.
    PowerupButton& Button(PowerupType type)
    {
        const std::string path = "PowerupsCanvas/BuyPowerupsWidget/" +
                                 std::string(EnumNames<PowerupType>::Members[int(type)]);
        return *game.Scene().Find(path)->GetComponent<PowerupButton>();
    }

    const GameConfiguration& Config() { return game.App().GetConfiguration(); }

    // Looks at the top popup only, so the result is null both when nothing is open and when
    // another kind of popup lies on top.
    const BuyPowerupsPopup* OpenPurchase()
    {
        const Popup* top = game.Screen().TopPopup();
        return top ? top->GetComponent<BuyPowerupsPopup>() : nullptr;
    }

    int Owned(PowerupType type)
    {
        return game.Prefs().GetInt(ProgressKeys::NumBoosters(int(type)));
    }

    // The powerup systems still waiting for a target.
    std::vector<PowerupType> Active()
    {
        // Every system is asked, so the tests' comparison with an exact list also catches a second
        // powerup started by mistake.
        std::vector<PowerupType> active;
        if (game.System<CrusherPowerupResolutionSystem>().IsResolvingPowerup())
            active.push_back(PowerupType::Crusher);
        if (game.System<BombPowerupResolutionSystem>().IsResolvingPowerup())
            active.push_back(PowerupType::Bomb);
        if (game.System<SwapPowerupResolutionSystem>().IsResolvingPowerup())
            active.push_back(PowerupType::Swap);
        if (game.System<ColorBombPowerupResolutionSystem>().IsResolvingPowerup())
            active.push_back(PowerupType::ColorBomb);
        return active;
    }

    // The dimming overlay with the hint, as drawn above the board.
    bool OverlayShown() { return game.Scene().Find("PowerupCanvas")->ActiveSelf(); }
    // Reads the label whether or not the overlay is shown, which lets a test compare the text
    // before and after a press.
    std::string Hint()
    {
        return game.Scene()
            .Find("PowerupCanvas/Hint")
            ->GetComponent<Platform::Gui::Label>()
            ->Text();
    }

    GameFixture game;
};

TEST_F(PowerupButtonTest, APowerupTheLevelDoesNotOfferIsLockedAndHasNoPressablePart)
{
    // Two of each are owned, so the three locked buttons are locked by the level's offer and not
    // by an empty stock.
    Start({PowerupType::Swap}, 2);

    for (const PowerupType type : {PowerupType::Crusher, PowerupType::Bomb, PowerupType::ColorBomb})
    {
        PowerupButton& button = Button(type);
        EXPECT_EQ(button.PowerupImage->Sprite, button.LockedSprite);
        // False means that there was nothing to press, and the count of 2 below must be untouched.
        EXPECT_FALSE(game.PressPowerup(type));
        EXPECT_EQ(Owned(type), 2);
    }
    EXPECT_EQ(Button(PowerupType::Swap).AmountText->Text(), "2");
    EXPECT_TRUE(game.PressPowerup(PowerupType::Swap));
    EXPECT_EQ(Active(), std::vector<PowerupType>{PowerupType::Swap});
    EXPECT_EQ(Owned(PowerupType::Swap), 1);
}

TEST_F(PowerupButtonTest, APressWithOneOwnedSpendsItStartsThePowerupAndShowsItsHint)
{
    // Indexed by the enum's value, so the entries must keep the order of PowerupType.
    const std::vector<const char*> hints = {"Select a tile", "Select a tile", "Swap two tiles",
                                            "Select a tile"};
    for (const PowerupType type : AllTypes)
    {
        SCOPED_TRACE(EnumNames<PowerupType>::Members[int(type)]);
        // A new level for each type, with the stock back at one, so that nothing from the previous
        // pass is still waiting.
        Start({AllTypes, AllTypes + 4}, 1);
        PowerupButton& button = Button(type);
        ASSERT_EQ(button.ButtonImage->Sprite, button.AmountSprite);

        ASSERT_TRUE(game.PressPowerup(type));

        EXPECT_EQ(Owned(type), 0);
        // Spending the last one turns the button from showing an amount to offering more, in the
        // same press.
        EXPECT_EQ(button.ButtonImage->Sprite, button.MoreSprite);
        EXPECT_FALSE(button.AmountText->GetGameObject().ActiveSelf());
        EXPECT_EQ(Active(), std::vector<PowerupType>{type});
        EXPECT_TRUE(OverlayShown());
        EXPECT_EQ(Hint(), hints[std::size_t(type)]);
    }
}

TEST_F(PowerupButtonTest, APressWithNoneOwnedOpensThePurchasePopupAndStartsNothing)
{
    Start({PowerupType::Bomb}, 0);

    ASSERT_TRUE(game.PressPowerup(PowerupType::Bomb));
    // Gives the popup time to load and open before it is looked up.
    game.StepSeconds(0.5f);

    const auto* popup = OpenPurchase();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->OfferedPowerup(), PowerupType::Bomb);
    EXPECT_EQ(popup->powerupNameText->Text(), "Bomb");
    EXPECT_EQ(popup->powerupDescriptionText->Text(), "Destroys nine tiles.");
    EXPECT_EQ(popup->powerupAmountText->Text(), "x" + std::to_string(Config().BombPowerupAmount));
    EXPECT_EQ(popup->powerupPriceText->Text(), std::to_string(Config().BombPowerupPrice));
    EXPECT_TRUE(Active().empty());
    // Neither a waiting system nor an event left in the world: the press must not have started the
    // bomb in any form.
    EXPECT_TRUE(game.World().Query<ResolveBombPowerupEvent>().IsEmpty());
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(game.System<PlayerInputSystem>().IsInputLocked());

    game.Press("Close");
    game.StepSeconds(0.5f);
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked()) << "the lock it had comes back";
}

TEST_F(PowerupButtonTest, BuyingWithExactlyThePriceLeavesNoCoinsAndAddsThePack)
{
    game.Prefs().SetInt(ProgressKeys::NumCoins, 0);
    Start({PowerupType::Swap}, 0);
    // Exactly the price, which tests the boundary: having as many coins as the pack costs is
    // enough.
    game.Prefs().SetInt(ProgressKeys::NumCoins, Config().SwapPowerupPrice);
    ASSERT_TRUE(game.PressPowerup(PowerupType::Swap));
    game.StepSeconds(0.5f);
    // Drops the sounds made so far, so that the first one recorded below belongs to the Buy
    // button.
    game.ClearSounds();

    ASSERT_TRUE(game.Press("Buy"));
    game.StepSeconds(0.5f);

    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumCoins), 0);
    EXPECT_EQ(Owned(PowerupType::Swap), Config().SwapPowerupAmount);
    EXPECT_EQ(Button(PowerupType::Swap).AmountText->Text(),
              std::to_string(Config().SwapPowerupAmount));
    EXPECT_EQ(game.SoundNames().front(), "BuyCoinsButton");
    EXPECT_EQ(OpenPurchase(), nullptr);
    EXPECT_TRUE(Active().empty()) << "a bought pack still waits for a press";
}

TEST_F(PowerupButtonTest, OneCoinShortGoesThroughTheCoinShopAndBackToTheSamePowerup)
{
    Start({PowerupType::ColorBomb}, 0);
    // One coin below the price is the largest amount that must still be refused.
    game.Prefs().SetInt(ProgressKeys::NumCoins, Config().ColorBombPowerupPrice - 1);
    ASSERT_TRUE(game.PressPowerup(PowerupType::ColorBomb));
    game.StepSeconds(0.5f);

    ASSERT_TRUE(game.Press("Buy"));
    game.StepSeconds(0.5f);

    // The failed purchase takes no coins and adds no powerups; it only leads to the shop.
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumCoins), Config().ColorBombPowerupPrice - 1);
    EXPECT_EQ(Owned(PowerupType::ColorBomb), 0);
    ASSERT_NE(game.Screen().TopPopup(), nullptr);
    EXPECT_STREQ(game.Screen().TopPopup()->ClassName(), "BuyCoinsPopup");
    EXPECT_NE(game.Scene().FindObjectOfType<PurchasableItem>(), nullptr)
        << "the coin shop with the store's offers";

    // Closes the coin shop without buying, which must bring back the popup it replaced, still
    // offering the same powerup.
    ASSERT_TRUE(game.Press("Close"));
    game.StepSeconds(0.5f);

    const auto* popup = OpenPurchase();
    ASSERT_NE(popup, nullptr) << "the purchase popup comes back";
    EXPECT_EQ(popup->OfferedPowerup(), PowerupType::ColorBomb);
}

// A press while the board is busy does nothing and spends nothing.
TEST_F(PowerupButtonTest, APressOnlyActsOnABoardAtRest)
{
    // A situation in which a press must be ignored: the board it needs and the steps that lead to
    // it from a settled level.
    struct Moment
    {
        const char* Name;
        std::vector<std::string> Rows;
        std::function<void(GameFixture&)> Reach;
    };
    // The booster case brings its own board, with a marked tile at the start of the dragged row.
    // The last case puts a reference to the screen's own object into the popup list, which makes
    // the list non-empty without loading a popup.
    const std::vector<Moment> moments = {
        {"a cascade falls", TopRowBoard(),
         [](GameFixture& game) {
             game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
         }},
        {"a booster resolves",
         {"c0+h c0 c0 c1 c2", "c1 c2 c3 c4 c5", "c2 c3 c4 c5 c1"},
         [](GameFixture& game)
         {
             game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
             game.StepFrames(20);
         }},
        {"another powerup waits", TopRowBoard(),
         [](GameFixture& game) { game.PressPowerup(PowerupType::Crusher); }},
        {"a popup is loading", TopRowBoard(),
         [](GameFixture& game) { game.Screen().OnSettingsButtonPressed(); }},
        {"a popup is open", TopRowBoard(),
         [](GameFixture& game)
         { game.Screen().CurrentPopups.push_back(game.Screen().GetGameObject().Ref()); }},
    };
    for (const Moment& moment : moments)
    {
        SCOPED_TRACE(moment.Name);
        // One bomb is owned, so an accepted press would show up as a spent powerup rather than as
        // a purchase popup.
        Start({AllTypes, AllTypes + 4}, 1, moment.Rows);
        moment.Reach(game);
        // Taken after the situation is reached, because a powerup may already be waiting: in that
        // case the list holds Crusher and must still hold only Crusher after the press.
        const std::vector<PowerupType> before = Active();
        const std::string hint = Hint();

        // The button itself can still be pressed, so this is true; it is the effect of the press
        // that must be missing.
        ASSERT_TRUE(game.PressPowerup(PowerupType::Bomb));

        EXPECT_EQ(Owned(PowerupType::Bomb), 1);
        EXPECT_EQ(Active(), before);
        EXPECT_EQ(Hint(), hint);
        EXPECT_EQ(OpenPurchase(), nullptr);
    }
}

TEST_F(PowerupButtonTest, ARestartDropsTheWaitingPowerupAndGivesTheBoardBack)
{
    Start({PowerupType::ColorBomb}, 1);
    ASSERT_TRUE(game.PressPowerup(PowerupType::ColorBomb));

    // Restarts while the powerup is still waiting for its target.
    game.Screen().RestartGame();
    ASSERT_TRUE(game.Settle());

    EXPECT_TRUE(Active().empty());
    EXPECT_FALSE(game.System<PlayerInputSystem>().IsInputLocked());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Owned(PowerupType::ColorBomb), 0) << "a powerup is paid for on the press";
    // An ordinary move shows that the board really takes input again: it is counted, which leaves
    // 29.
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(game.System<UpdateRemainingMovesUiSystem>().NumRemainingMoves(), 29);
}

} // namespace
} // namespace Quillaby
