/*
 * Follows a clear from its event to the goals row of the HUD. A test starts goals in the harness's
 * play, creates event entities in its world and runs a frame; the tracking systems consume the
 * events and lower the matching goals, and the widgets show the result. The goals must be started
 * before the widget is initialized or restarted from them. The last test needs none of this and
 * fills the popup items directly.
 */
#include "game/GoalsWidget.h"

#include "core/events/BlockerDestroyedEvent.h"
#include "core/events/CollectibleCollectedEvent.h"
#include "core/events/SlotDestroyedEvent.h"
#include "core/events/TileDestroyedEvent.h"
#include "game/EndGameGoalItem.h"
#include "game/GoalWidget.h"
#include "game/HudHarness.h"
#include "platform/anim/Animator.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/UiFactory.h"
#include "support/GoalRecords.h"
#include "systems/CollectBlockersGoalTrackingSystem.h"
#include "systems/CollectCollectiblesGoalTrackingSystem.h"
#include "systems/CollectSlotsGoalTrackingSystem.h"
#include "systems/CollectTilesGoalTrackingSystem.h"
#include "ui/GoalItem.h"

#include <functional>
#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

using Platform::Ecs::SystemGroup;

using namespace GoalRecords;

// The HUD's goals row with the four tracking systems switched on, as at level start.
class GoalsWidgetTest : public testing::Test
{
protected:
    GoalsWidgetTest()
    {
        // Fixes what the random goals resolve to: RandomColor1 is Color5, RandomColor2 is Color2
        // and RandomColor3 is Color6.
        hud.SetColorOrder({ColorTileType::Color5, ColorTileType::Color2, ColorTileType::Color6});
        CreateTracking<CollectTilesGoalTrackingSystem>();
        CreateTracking<CollectSlotsGoalTrackingSystem>();
        CreateTracking<CollectBlockersGoalTrackingSystem>();
        CreateTracking<CollectCollectiblesGoalTrackingSystem>();
    }

    // No game screen runs here to switch the systems on, so each one is enabled and initialized by
    // hand.
    template <class System> void CreateTracking()
    {
        auto& system = hud.world.CreateSystem<System>(SystemGroup::Simulation, hud.scene);
        system.Enabled = true;
        system.Initialize();
    }

    void Start(const std::vector<LevelGoalData>& goals)
    {
        // Starting the goals resolves the random ones against the pools' colour order. The widget
        // comes second because it builds its children from the goals it is given.
        hud.play.Goals().Start(goals, hud.tilePools.RandomizedColors());
        widget.Initialize(hud.play.Goals());
        hud.Frame();
    }

    // Reads the amounts through the widgets rather than from the play, so it also checks that each
    // widget points at the current goal.
    std::vector<int> Amounts() const
    {
        std::vector<int> amounts;
        for (const GoalWidget* goal : widget.Widgets())
            amounts.push_back(goal->Goal()->Amount());
        return amounts;
    }

    // Sums all four event types, so an event left behind by any of the tracking systems is
    // noticed.
    int EventsLeft()
    {
        return hud.world.Query<TileDestroyedEvent>().Count() +
               hud.world.Query<SlotDestroyedEvent>().Count() +
               hud.world.Query<BlockerDestroyedEvent>().Count() +
               hud.world.Query<CollectibleCollectedEvent>().Count();
    }

    // Must stay declared before the widget: members are initialized in this order, and building
    // the widget needs the scene and the atlas. The widget is only a reference to an object built
    // in that scene.
    HudHarness hud;
    GoalsWidget& widget = GameHud::BuildGoals(hud.scene, hud.Atlas());
};

// The harness shows nothing: its records come as shown, so the goals have the last look.
constexpr ClearRecord AlreadyShown{.Shown = true};

struct CountingCase
{
    const char* Name;
    // A std::function because the lambdas stored here capture the type and the count, which a
    // plain function pointer cannot hold.
    std::function<void(Platform::Ecs::World&)> Raise;
    // Tiles Color2 ×10, Tiles Color2 ×5, random position 1 (Color2) ×4, random
    // position 0 (Color5) ×4, Ice ×3, Stone ×3, Donut ×3.
    std::vector<int> Expected;
};

class GoalCountingTest : public GoalsWidgetTest, public testing::WithParamInterface<CountingCase>
{
};

TEST_P(GoalCountingTest, AnEventLowersExactlyTheGoalsAskingForIt)
{
    // Three of the seven goals end up asking for Color2, two by name and one through its random
    // position, so a single tile can lower all three.
    Start({Tiles(ColorTileType::Color2, 10), Tiles(ColorTileType::Color2, 5),
           RandomTiles(RandomColorTileType::RandomColor2, 4),
           RandomTiles(RandomColorTileType::RandomColor1, 4), Slots(SlotType::Ice, 3),
           Blockers(BlockerType::Stone, 3), Collectibles(CollectibleType::Donut, 3)});

    // All the events of a case are raised before the one frame that handles them, so the larger
    // cases test several events at once.
    GetParam().Raise(hud.world);
    hud.Frame();

    EXPECT_EQ(Amounts(), GetParam().Expected);
    EXPECT_EQ(EventsLeft(), 0) << "every event is consumed, counted or not";
}

// The caller names Event and the compiler deduces Type. The returned lambda holds copies of both
// arguments, so it can run long after this call, when the test body invokes it.
template <class Event, class Type>
std::function<void(Platform::Ecs::World&)> Raise(Type type, int n)
{
    return [type, n](Platform::Ecs::World& world)
    {
        for (int i = 0; i < n; ++i)
            world.CreateEntity(Event{type, {}, AlreadyShown});
    };
}

// One Color2 tile takes 10, 5 and 4 to 9, 4 and 3; twelve exceed all three goals, which stop at 0
// instead of going negative. Two Color5 tiles lower only the random goal at position 0, from 4 to
// 2. The cases with a type no goal asks for keep every amount, yet their events must be consumed
// all the same.
INSTANTIATE_TEST_SUITE_P(
    Events, GoalCountingTest,
    testing::Values(CountingCase{"ColourCountsForBothTileGoalsAndItsRandomGoal",
                                 Raise<TileDestroyedEvent>(ColorTileType::Color2, 1),
                                 {9, 4, 3, 4, 3, 3, 3}},
                    CountingCase{"TwelveTilesInOneFrameClampAtZero",
                                 Raise<TileDestroyedEvent>(ColorTileType::Color2, 12),
                                 {0, 0, 0, 4, 3, 3, 3}},
                    CountingCase{"AnotherColourOnlyItsRandomGoal",
                                 Raise<TileDestroyedEvent>(ColorTileType::Color5, 2),
                                 {10, 5, 4, 2, 3, 3, 3}},
                    CountingCase{"AColourNoGoalAsksFor",
                                 Raise<TileDestroyedEvent>(ColorTileType::Color1, 3),
                                 {10, 5, 4, 4, 3, 3, 3}},
                    CountingCase{"IceCountsForTheIceGoal",
                                 Raise<SlotDestroyedEvent>(SlotType::Ice, 1),
                                 {10, 5, 4, 4, 2, 3, 3}},
                    CountingCase{"JellyIsNotIce",
                                 Raise<SlotDestroyedEvent>(SlotType::Jelly, 2),
                                 {10, 5, 4, 4, 3, 3, 3}},
                    CountingCase{"StoneCountsForTheStoneGoal",
                                 Raise<BlockerDestroyedEvent>(BlockerType::Stone, 2),
                                 {10, 5, 4, 4, 3, 1, 3}},
                    CountingCase{"WoodIsNotStone",
                                 Raise<BlockerDestroyedEvent>(BlockerType::Wood, 2),
                                 {10, 5, 4, 4, 3, 3, 3}},
                    CountingCase{"ADonutCountsForTheDonutGoal",
                                 Raise<CollectibleCollectedEvent>(CollectibleType::Donut, 1),
                                 {10, 5, 4, 4, 3, 3, 2}},
                    CountingCase{"ACakeIsNotADonut",
                                 Raise<CollectibleCollectedEvent>(CollectibleType::Cake, 1),
                                 {10, 5, 4, 4, 3, 3, 3}}),
    [](const testing::TestParamInfo<CountingCase>& info) { return info.param.Name; });

TEST_F(GoalsWidgetTest, AMetGoalShowsItsTickOnceWithPop)
{
    Start({Slots(SlotType::Ice, 3)});
    GoalWidget& goal = *widget.Widgets().front();
    Platform::GameObject& object = goal.GetGameObject();
    auto* tick = object.Find("Tick")->GetComponent<Platform::Gui::Image>();
    // Collects the name of every trigger sent to the tick's animator, so a second pop would appear
    // as a second entry.
    std::vector<std::string> pops;
    tick->GetComponent<Platform::Anim::Animator>()->OnTrigger = [&pops](std::string_view trigger)
    { pops.emplace_back(trigger); };
    EXPECT_FALSE(tick->Enabled());

    // Four events for a goal of three: the last one reaches a goal already met, and must neither
    // take the amount below 0 nor play the pop again.
    for (int i = 0; i < 4; ++i)
    {
        hud.world.CreateEntity(SlotDestroyedEvent{SlotType::Ice, {}, AlreadyShown});
        hud.Frame();
    }

    EXPECT_EQ(goal.Goal()->Amount(), 0);
    EXPECT_TRUE(goal.IsCompleted());
    // The label is still brought down to "0" although the group around it is hidden once the goal
    // is met.
    EXPECT_EQ(object.Find("AmountGroup/AmountLabel")->GetComponent<Platform::Gui::Label>()->Text(),
              "0");
    EXPECT_FALSE(object.Find("AmountGroup")->ActiveSelf());
    EXPECT_TRUE(tick->Enabled());
    EXPECT_EQ(pops, std::vector<std::string>{"Pop"});
}

TEST_F(GoalsWidgetTest, EachGoalIsOneChildInGoalOrderWithItsIconOnTheFirstChild)
{
    Start({Tiles(ColorTileType::Color4, 3), RandomTiles(RandomColorTileType::RandomColor3, 2),
           Slots(SlotType::Jelly, 1), Blockers(BlockerType::Wood, 1),
           Collectibles(CollectibleType::Cupcake, 1)});
    // The second icon is a resolved random colour: RandomColor3 is the third entry of the
    // fixture's order, Color6.
    const char* icons[] = {"tile_color4", "tile_color6", "slot_jelly", "blocker_wood",
                           "collectible_cupcake"};

    Platform::GameObject& row = widget.GetGameObject();
    // Fatal, because the loop below indexes five children and five widgets.
    ASSERT_EQ(row.ChildCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        // Adds the icon's name to any failure in this pass, to tell which goal it was.
        SCOPED_TRACE(icons[i]);
        const GoalWidget* goal = row.Child(i).GetComponent<GoalWidget>();
        EXPECT_EQ(goal, widget.Widgets()[std::size_t(i)]);
        const auto* icon = row.Child(i).Child(0).GetComponent<Platform::Gui::Image>();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Sprite, hud.Atlas().Find(icons[i]));
    }
    EXPECT_EQ(widget.Widgets()[1]->Goal()->Color(), ColorTileType::Color6);
}

TEST_F(GoalsWidgetTest, ARestartShowsEveryGoalFullAgainWithTheSameRandomColour)
{
    Start({RandomTiles(RandomColorTileType::RandomColor1, 2), Blockers(BlockerType::Grass, 5)});
    hud.world.CreateEntity(TileDestroyedEvent{ColorTileType::Color5, {}, AlreadyShown});
    hud.world.CreateEntity(TileDestroyedEvent{ColorTileType::Color5, {}, AlreadyShown});
    hud.world.CreateEntity(BlockerDestroyedEvent{BlockerType::Grass, {}, AlreadyShown});
    hud.Frame();
    // Color5 is RandomColor1, so two tiles finish the first goal, and one Grass takes the second
    // from 5 to 4. The restart therefore has both a shown tick and a partly lowered amount to
    // undo.
    ASSERT_EQ(Amounts(), (std::vector<int>{0, 4}));

    // The play's goals are renewed first, since the widget's restart takes its amounts from them.
    // No frame runs before the checks, so that call alone must bring the row up to date.
    hud.play.Goals().Start(
        {RandomTiles(RandomColorTileType::RandomColor1, 2), Blockers(BlockerType::Grass, 5)},
        hud.tilePools.RandomizedColors());
    widget.OnGameRestarted();

    EXPECT_EQ(Amounts(), (std::vector<int>{2, 5}));
    Platform::GameObject& first = widget.GetGameObject().Child(0);
    EXPECT_TRUE(first.Find("AmountGroup")->ActiveSelf());
    EXPECT_FALSE(first.Find("Tick")->GetComponent<Platform::Gui::Image>()->Enabled());
    EXPECT_EQ(first.Find("AmountGroup/AmountLabel")->GetComponent<Platform::Gui::Label>()->Text(),
              "2");
    // The same colour order is passed again, so position 0 still resolves to Color5.
    EXPECT_EQ(widget.Widgets()[0]->Goal()->Color(), ColorTileType::Color5);
    EXPECT_EQ(widget.GetGameObject().ChildCount(), 2) << "widgets are rebuilt in place";
}

TEST_F(GoalsWidgetTest, ThePlayerHasWonOnceEveryGoalIsMet)
{
    Start({Tiles(ColorTileType::Color1, 1), Slots(SlotType::Ice, 1)});
    EXPECT_FALSE(hud.play.Goals().AllMet());
    hud.world.CreateEntity(TileDestroyedEvent{ColorTileType::Color1, {}, AlreadyShown});
    hud.Frame();
    // One goal met out of two is not enough; the ice goal still stands at 1.
    EXPECT_FALSE(hud.play.Goals().AllMet());
    hud.world.CreateEntity(SlotDestroyedEvent{SlotType::Ice, {}, AlreadyShown});
    hud.Frame();
    EXPECT_TRUE(hud.play.Goals().AllMet());
}

TEST_F(GoalsWidgetTest, ALevelWithoutGoalsIsWonAtOnce)
{
    // With an empty list no goal is left unmet, so AllMet holds without any event, and the row
    // gets no children.
    Start({});
    EXPECT_TRUE(hud.play.Goals().AllMet());
    EXPECT_EQ(widget.GetGameObject().ChildCount(), 0);
}

TEST(GoalItemsTest, PopupItemsShowTheIconWithTheAmountOrTheVerdict)
{
    HudHarness hud;
    using Platform::Gui::RectLayout;
    namespace UiFactory = Platform::Gui::UiFactory;
    Platform::GameObject& canvas = UiFactory::CreateCanvas(hud.scene, "Popup").GetGameObject();
    // Creates a stretched image on the canvas and returns its address, the form in which SetParts
    // takes images.
    const auto image = [&](const char* name)
    { return &UiFactory::CreateImage(hud.scene, name, &canvas, RectLayout::Stretch()); };
    const auto* sprite = hud.Atlas().Find("slot_ice");

    auto& item = canvas.AddComponent<GoalItem>();
    Platform::Gui::Label& amount =
        UiFactory::CreateLabel(hud.scene, "Amount", &canvas, RectLayout::Stretch(), "");
    Platform::Gui::Image* tile = image("Tile");
    // The parts must be set before Initialize, which writes the sprite and the text into them.
    item.SetParts(tile, &amount);
    item.Initialize(sprite, 12);
    EXPECT_EQ(tile->Sprite, sprite);
    EXPECT_EQ(amount.Text(), "12");

    auto& result = canvas.AddComponent<EndGameGoalItem>();
    Platform::Gui::Image* tick = image("Tick");
    Platform::Gui::Image* cross = image("Cross");
    Platform::Gui::Label& left =
        UiFactory::CreateLabel(hud.scene, "Left", &canvas, RectLayout::Stretch(), "");
    // Shares the tile image with the first item, whose own checks are finished by now.
    result.SetParts(tile, tick, cross, &left);
    // Anything left shows the cross and the count, such as "3 left"; 0 shows the tick and no text.
    // A goal overshot to -2 is treated like 0.
    const struct
    {
        int Left;
        bool Met;
        const char* Text;
    } cases[] = {{3, false, "3 left"}, {1, false, "1 left"}, {0, true, ""}, {-2, true, ""}};
    for (const auto& c : cases)
    {
        // The same item is filled again for each case, so every call has to set both images: going
        // from 1 to 0 must turn the cross off as well as the tick on.
        result.Initialize(sprite, c.Left);
        EXPECT_EQ(tick->Enabled(), c.Met) << c.Left;
        EXPECT_EQ(cross->Enabled(), !c.Met) << c.Left;
        EXPECT_EQ(left.Text(), c.Text) << c.Left;
    }
}

} // namespace
} // namespace Quillaby
