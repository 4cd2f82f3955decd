/*
 * Checks what happens between choosing a powerup and picking its target: what the player can still
 * touch, and how the choice is called off. The tests start a nine by nine level with a stock of
 * each offered powerup, then press through the real UI or call the screen directly. Results are
 * read from the active powerup in the entity world, the stored counts, the overlay, and a snapshot
 * of the board taken before the action and compared afterwards.
 */
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "game/PowerupButton.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/IPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "systems/PlayerInputSystem.h"
#include "systems/PowerupResolutionSystem.h"
#include "systems/PowerupTestSupport.h"
#include "ui/Popup.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using namespace PowerupTestSupport;

// Both stocked and offered by Start, which takes the end of this list as Offered + 4; the two must
// change together.
constexpr PowerupType Offered[] = {PowerupType::Crusher, PowerupType::Bomb, PowerupType::Swap,
                                   PowerupType::ColorBomb};

// Nine by nine, so the pause popup's buttons lie over tiles.
std::vector<std::string> WideBoard()
{
    return RandomRows(9, 9, 5, 7);
}

class PowerupCancelTest : public testing::Test
{
public:
    // Writes the stock before the level starts. It may be called again within one test, and each
    // call puts the counts back to `owned`.
    void Start(int owned = 2)
    {
        for (const PowerupType type : Offered)
            game.Prefs().SetInt(ProgressKeys::NumBoosters(int(type)), owned);
        LevelSketch sketch = EndlessLevel({0, 1, 2, 3, 4});
        sketch.Rows = WideBoard();
        sketch.Powerups = {Offered, Offered + 4};
        game.StartLevel(PlayLevel(sketch));
        ASSERT_TRUE(game.Settle());
    }

    std::optional<PowerupType> Active()
    {
        return PowerupResolutionSystem::ActivePowerup(game.World());
    }
    // Reads the store, not the number on the button, so the two can be checked against each other.
    int Owned(PowerupType type)
    {
        return game.Prefs().GetInt(ProgressKeys::NumBoosters(int(type)));
    }
    Platform::GameObject& Overlay() { return *game.Scene().Find("PowerupCanvas"); }
    const Platform::Gui::CanvasGroup& Dim()
    {
        return *Overlay().Find("Dim")->GetComponent<Platform::Gui::CanvasGroup>();
    }
    // The centre of a part of the screen, in window pixels.
    Platform::Vector2 CentreOf(const char* path)
    {
        // Works on a fresh layout and finds the part by object identity among the laid-out nodes,
        // so a part that exists in the scene but is not laid out is not found.
        const auto& ui = game.FreshUi();
        for (const auto& node : ui.LayoutPass().Nodes())
        {
            if (&node.Target->GetGameObject() == game.Scene().Find(path))
                return node.Screen.PointAt({0.5f, 0.5f});
        }
        // Records a failure without stopping the test; the caller goes on with a default point.
        ADD_FAILURE() << path << " is not drawn";
        return {};
    }

    GameFixture game;
};

// The pause popup opened over a waiting crusher: its buttons lie over tiles.
TEST_F(PowerupCancelTest, APressOnAPopupNeverReachesTheBoardUnderIt)
{
    Start();
    ASSERT_TRUE(game.PressPowerup(PowerupType::Crusher));
    game.Screen().OnSettingsButtonPressed();
    game.StepSeconds(0.6f);
    ASSERT_NE(game.Screen().TopPopup(), nullptr);
    // Taken with the popup already open, so that any cell missing later was lost to the presses
    // below.
    const auto before = Snapshot(game);

    // Each button is pressed twice, in turn, so repeated presses are covered too.
    for (const char* button : {"Music", "Sound", "Music", "Sound"})
    {
        SCOPED_TRACE(button);
        ASSERT_TRUE(game.Press(button));
        game.StepFrames(2);
        EXPECT_TRUE(DestroyedCells(game, before).empty());
        // The press may neither use up the crusher nor cancel it, whereas a tap off the board with
        // no popup open does cancel.
        EXPECT_EQ(Active(), PowerupType::Crusher);
        EXPECT_TRUE(InputLocked(game));
    }
}

// Each way off the powerup gives it back and hands the board back unchanged.
TEST_F(PowerupCancelTest, ATapOnItsButtonOrOffTheBoardCancelsThePowerupAndGivesItBack)
{
    // The fixture is passed in so that each way can reach the game and look up positions at the
    // moment it runs, when the overlay is up.
    struct Way
    {
        const char* Name;
        std::function<void(PowerupCancelTest&)> Cancel;
    };
    const std::vector<Way> ways = {
        {"its button again", [](PowerupCancelTest& t)
         { t.game.TapAt(t.CentreOf("PowerupsCanvas/BuyPowerupsWidget/Bomb/Button")); }},
        {"the score panel",
         [](PowerupCancelTest& t) { t.game.TapAt(t.CentreOf("ScoreCanvas/ScoreWidget")); }},
        {"the pause button",
         [](PowerupCancelTest& t) { t.game.TapAt(t.CentreOf("ControlsCanvas/Pause")); }},
        {"the screen's call", [](PowerupCancelTest& t) { t.game.Screen().CancelPowerup(); }},
    };
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.Name);
        // A new level for each way brings the stock back to 2, so no round depends on the one
        // before.
        Start();
        ASSERT_TRUE(game.PressPowerup(PowerupType::Bomb));
        game.StepSeconds(0.5f);
        // The powerup is taken from the stock when its button is pressed, not when it is used: 2
        // becomes 1 here, and cancelling has to make it 2 again.
        ASSERT_EQ(Owned(PowerupType::Bomb), 1);
        const auto before = Snapshot(game);

        way.Cancel(*this);
        game.StepSeconds(0.5f);

        EXPECT_EQ(Active(), std::nullopt);
        EXPECT_EQ(Owned(PowerupType::Bomb), 2);
        // The button's own number must follow the store, or the player would see 1 while owning 2.
        EXPECT_EQ(game.Scene()
                      .Find("PowerupsCanvas/BuyPowerupsWidget/Bomb")
                      ->GetComponent<PowerupButton>()
                      ->AmountText->Text(),
                  "2");
        EXPECT_FALSE(Overlay().ActiveSelf());
        EXPECT_FALSE(InputLocked(game));
        // Matters most for the pause button: the tap at its place must end the powerup without
        // also opening the pause popup.
        EXPECT_EQ(game.Screen().TopPopup(), nullptr) << "the tap only cancels";
        EXPECT_TRUE(DestroyedCells(game, before).empty());
        game.DragAcross({{0, 0}, {1, 0}});
        // An unlocked board is what counts here, whether or not the two tiles make a chain.
        EXPECT_FALSE(InputLocked(game)) << "the board takes chains again";
    }
}

// Hit-tests points on and off the board while a crusher waits. Over the board the dimming must
// leave a gap; over the other controls it must be what the pointer meets first.
TEST_F(PowerupCancelTest, WhileATargetIsPickedOnlyTheBoardIsLitAndTakesThePointer)
{
    Start();
    ASSERT_TRUE(game.PressPowerup(PowerupType::Crusher));
    game.StepSeconds(0.5f);
    const auto& ui = game.FreshUi();
    const auto dimmed = [&](Platform::Vector2 point)
    {
        // HitTest gives a node index, negative when nothing is hit. The dimming consists of
        // children of "Dim", so it is the parent of the object hit that is compared.
        const int node = ui.LayoutPass().HitTest(point);
        return node >= 0 &&
               ui.LayoutPass().Nodes()[std::size_t(node)].Target->GetGameObject().Parent() ==
                   Overlay().Find("Dim");
    };

    EXPECT_NEAR(Dim().Alpha, 1.0f, 1e-3f);
    // The four corners and the middle: a gap too small or out of place would cover at least one
    // corner.
    for (const BoardCell cell :
         {BoardCell{0, 0}, BoardCell{8, 0}, BoardCell{4, 4}, BoardCell{0, 8}, BoardCell{8, 8}})
        EXPECT_FALSE(dimmed(game.CellScreenPosition(cell))) << cell.X << "," << cell.Y;
    for (const char* part : {"ScoreCanvas/ScoreWidget", "ControlsCanvas/Pause",
                             "ControlsCanvas/Exit", "PowerupsCanvas/BuyPowerupsWidget"})
        EXPECT_TRUE(dimmed(CentreOf(part))) << part;
}

// A second powerup started while the first one's overlay still fades out
// keeps its own overlay.
TEST_F(PowerupCancelTest, ASecondPowerupRightAfterTheFirstKeepsItsDimmingAndHint)
{
    Start();
    GameScreen& screen = game.Screen();
    // Calls the screen directly, with no powerup chosen, so the overlay is tested apart from stock
    // and targets.
    screen.EnablePowerupOverlay();
    game.StepSeconds(0.5f);
    screen.DisablePowerupOverlay();
    // Short enough to fall inside the fade-out; after a longer wait the overlay would already be
    // off and there would be no overlap to test.
    game.StepSeconds(0.1f);

    screen.EnablePowerupOverlay();
    screen.SetPowerupText("Swap two tiles");
    // Long enough for the first fade-out to have run its course. If it were still alive, its end
    // would switch off the overlay that the second call has just shown.
    game.StepSeconds(1.0f);

    EXPECT_TRUE(Overlay().ActiveSelf());
    EXPECT_NEAR(Dim().Alpha, 1.0f, 1e-3f);
    EXPECT_NEAR(Overlay().Find("Hint")->GetComponent<Platform::Gui::Label>()->Opacity, 1.0f, 1e-3f);
}

} // namespace
} // namespace Quillaby
