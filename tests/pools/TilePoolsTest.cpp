/*
 * Checks how the board's tile pools choose and remember a level's colour order. Initialize reads
 * the order from the prefs store, keeps it if it is usable, and otherwise shuffles the level's
 * colours and stores the result. Later tile requests then go through that order to one of the
 * colour pools. The tests write the store before Initialize and afterwards read back both the
 * store and the pool each tile came from.
 */
#include "pools/TilePools.h"

#include "pools/ListShuffle.h"
#include "pools/PoolTestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::GameObject;

// Wires a TilePools component to six colour pools and two background pools. The tests call
// Initialize themselves, since what is in the store at that moment decides the outcome.
class TilePoolsTest : public ::testing::Test
{
protected:
    TilePoolsTest()
    {
        GameObject& root = test.Scene().CreateObject("TilePools");
        tilePools = &root.AddComponent<TilePools>();
        // The position in colorPools equals the numeric value of the colour, which is one below
        // the number in its name: Color1 is 0 and Color5 is 4.
        for (int i = 0; i < 6; ++i)
            colorPools.push_back(
                &test.MakePool(PoolTestEngine::Plain("Color" + std::to_string(i))));
        tilePools->SetColorTilePools(colorPools);
        tilePools->SetBackgroundTilePools(&test.MakePool(PoolTestEngine::Plain("Light")),
                                          &test.MakePool(PoolTestEngine::Plain("Dark")));
        // As numbers these are 1, 3, 4 and 5. The gaps make a colour's value differ from its
        // position in the list.
        level.AvailableColors = {ColorTileType::Color2, ColorTileType::Color4,
                                 ColorTileType::Color5, ColorTileType::Color6};
    }

    // Writes the count and one key per entry. Keys left by a longer earlier order are not removed;
    // the count alone says how many are in use.
    void StoreOrder(const std::vector<int>& order)
    {
        test.Prefs.SetInt("num_available_colors", int(order.size()));
        for (std::size_t i = 0; i < order.size(); ++i)
            test.Prefs.SetInt("available_colors_" + std::to_string(i), order[i]);
    }

    // The colour number of the pool a tile came from.
    int ColorOf(const GameObject& tile) const
    {
        // Works because a tile stays a child of its pool's object. A tile from another pool, such
        // as a background, would give 6, the size of the list.
        const auto found = std::find(colorPools.begin(), colorPools.end(),
                                     tile.Parent()->GetComponent<ObjectPool>());
        return int(found - colorPools.begin());
    }

    PoolTestEngine test;
    TilePools* tilePools = nullptr;
    std::vector<ObjectPool*> colorPools;
    LevelData level;
};

TEST_F(TilePoolsTest, WithoutAStoredOrderTheLevelColoursAreShuffledAndStored)
{
    ListShuffle::Seed(5);
    tilePools->Initialize(level);

    ASSERT_EQ(test.Prefs.GetInt("num_available_colors"), 4);
    std::vector<ColorTileType> stored;
    for (int i = 0; i < 4; ++i)
        stored.push_back(ColorTileType(test.Prefs.GetInt("available_colors_" + std::to_string(i))));
    // This form of is_permutation takes the second range to be as long as the first, which the
    // count of 4 asserted above ensures.
    EXPECT_TRUE(std::is_permutation(stored.begin(), stored.end(), level.AvailableColors.begin()));
    EXPECT_EQ(tilePools->RandomizedColors(), stored);
    ASSERT_EQ(tilePools->RandomizedColorTilePools().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(tilePools->RandomizedColorTilePools()[i], colorPools[std::size_t(stored[i])]);
}

TEST_F(TilePoolsTest, AStoredOrderIsKeptAndRandomColoursWrapAroundIt)
{
    // 2 and 0 are not among this level's colours, yet the order is kept: a stored order need not
    // match AvailableColors.
    StoreOrder({2, 0, 5});
    tilePools->Initialize(level);

    EXPECT_EQ(test.Prefs.GetInt("num_available_colors"), 3);
    EXPECT_EQ(ColorOf(tilePools->GetRandomColorTile(RandomColorTileType::RandomColor1)), 2);
    EXPECT_EQ(ColorOf(tilePools->GetRandomColorTile(RandomColorTileType::RandomColor3)), 5);
    // 4 mod 3 = 1: the second colour of the order.
    EXPECT_EQ(ColorOf(tilePools->GetRandomColorTile(RandomColorTileType::RandomColor5)), 0);
}

TEST_F(TilePoolsTest, AMissingColourKeyReadsAsTheFirstColour)
{
    // available_colors_1 is left unset on purpose; it reads as 0, which is Color1.
    test.Prefs.SetInt("num_available_colors", 2);
    test.Prefs.SetInt("available_colors_0", 4);
    tilePools->Initialize(level);

    EXPECT_EQ(tilePools->RandomizedColors(),
              (std::vector<ColorTileType>{ColorTileType::Color5, ColorTileType::Color1}));
}

TEST_F(TilePoolsTest, AStoredOrderThatDoesNotFitTheLevelIsReplacedByAFreshOne)
{
    // RandomColor3 needs a third position, so a stored order of two is too short for a level with
    // this goal.
    LevelGoalData thirdColour;
    thirdColour.Type = GoalType::CollectRandomTiles;
    thirdColour.RandomColorTileType = RandomColorTileType::RandomColor3;
    const struct
    {
        const char* Name;
        int Count;
        std::vector<int> Entries;
        std::vector<LevelGoalData> Goals;
    } cases[] = {
        {"entry above the colours", 1, {99}, {}},
        {"negative entry", 2, {1, -1}, {}},
        {"no colours", 0, {}, {}},
        {"negative count", -3, {}, {}},
        {"more positions than colours", 7, {0, 1, 2, 3, 4, 5, 0}, {}},
        {"huge count", 200'000'000, {0}, {}},
        {"shorter than a goal's random colour", 2, {1, 3}, {thirdColour}},
    };
    for (const auto& [name, count, entries, goals] : cases)
    {
        StoreOrder(entries);
        // Must follow StoreOrder, which writes the true number of entries; this replaces it with
        // the count under test, such as -3 with no entries.
        test.Prefs.SetInt("num_available_colors", count);
        level.Goals = goals;
        tilePools->Initialize(level);

        const auto& order = tilePools->RandomizedColors();
        // With both ends given, ranges of different lengths compare as unequal, so an order of the
        // wrong size fails cleanly.
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), level.AvailableColors.begin(),
                                        level.AvailableColors.end()))
            << name;
        ASSERT_EQ(test.Prefs.GetInt("num_available_colors"), 4) << name;
        for (std::size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(test.Prefs.GetInt("available_colors_" + std::to_string(i)), int(order[i]))
                << name;
    }
}

TEST_F(TilePoolsTest, RefillTilesComeFromTheOrderOnly)
{
    StoreOrder({1, 3});
    tilePools->Initialize(level);

    std::vector<int> seen;
    // With an even pick between two colours, 40 draws would all but surely show both.
    for (int i = 0; i < 40; ++i)
        seen.push_back(ColorOf(tilePools->GetRandomColorTile()));
    EXPECT_NE(std::find(seen.begin(), seen.end(), 1), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 3), seen.end());
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int c) { return c == 1 || c == 3; }));
}

TEST_F(TilePoolsTest, ResetAllReturnsEveryBoardObjectInUse)
{
    StoreOrder({0});
    tilePools->Initialize(level);
    // Color3 is not in the stored order {0}; GetColorTile takes the colour directly, and ResetAll
    // must reach that pool too.
    GameObject& tile = tilePools->GetColorTile(ColorTileType::Color3);
    GameObject& background = tilePools->GetDarkBackgroundTile();

    tilePools->ResetAll();

    EXPECT_FALSE(tile.ActiveSelf());
    EXPECT_FALSE(background.ActiveSelf());
}

} // namespace
} // namespace Quillaby
