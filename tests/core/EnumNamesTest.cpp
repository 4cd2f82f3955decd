/*
 * Ties each member of the core enumerations to one number and one name. A single template takes a
 * table in number order and checks the lookups in both directions, then the values just outside
 * the table. The test lists the tables one after another, so adding, renaming or reordering a
 * member means changing its table too, and with it the meaning of numbers already stored.
 */
#include "core/BlockerType.h"
#include "core/BoosterType.h"
#include "core/CoinIcon.h"
#include "core/CollectibleType.h"
#include "core/ColorTileType.h"
#include "core/GoalType.h"
#include "core/MoveDirection.h"
#include "core/PowerupType.h"
#include "core/RandomColorTileType.h"
#include "core/SlotType.h"
#include "core/TileType.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

// The numbers are stored in files and index pools: pin each member's number.
template <typename E> void ExpectNumbers(const std::vector<std::pair<E, std::string_view>>& table)
{
    // A member added without a table row is caught here. ASSERT leaves only this helper, so the
    // tables of the other enumerations are still checked.
    ASSERT_EQ(EnumCount<E>(), table.size()) << EnumTypeName<E>();
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const auto [value, name] = table[i];
        // The row's position is the expected number: Blocker is third in its table, so it must be
        // 2.
        EXPECT_EQ(static_cast<std::int32_t>(value), std::int32_t(i)) << name;
        EXPECT_EQ(EnumName(value), name);
        // The lookups by name and by number must lead back to the same member, so a value written
        // in either form can be read again.
        EXPECT_EQ(EnumFromName<E>(name), value);
        EXPECT_EQ(EnumFromNumber<E>(std::int32_t(i)), value);
    }
    // One below the first and one past the last number are the nearest invalid ones. Both must
    // give no value instead of being cast to a member that does not exist.
    EXPECT_EQ(EnumFromNumber<E>(-1), std::nullopt);
    EXPECT_EQ(EnumFromNumber<E>(std::int32_t(table.size())), std::nullopt);
    // Names are case sensitive: for ColorTileType this differs from "Color1" only in its first
    // letter. For the other enumerations it is simply an unknown name.
    EXPECT_EQ(EnumFromName<E>("color1"), std::nullopt);
    // A number past the end has an empty name, so callers can print a bad value without a separate
    // check.
    EXPECT_EQ(EnumName(static_cast<E>(table.size())), "");
}

TEST(EnumNames, EveryEnumerationHasItsFixedNumbers)
{
    // The type has to be spelled out in each call, because the compiler cannot deduce E from a
    // nested brace list.
    ExpectNumbers<TileType>({{TileType::Color, "Color"},
                             {TileType::RandomColor, "RandomColor"},
                             {TileType::Blocker, "Blocker"},
                             {TileType::Collectible, "Collectible"},
                             {TileType::Hole, "Hole"},
                             {TileType::Empty, "Empty"}});
    ExpectNumbers<ColorTileType>({{ColorTileType::Color1, "Color1"},
                                  {ColorTileType::Color2, "Color2"},
                                  {ColorTileType::Color3, "Color3"},
                                  {ColorTileType::Color4, "Color4"},
                                  {ColorTileType::Color5, "Color5"},
                                  {ColorTileType::Color6, "Color6"}});
    // Numbered in step with ColorTileType, so index i means the same position in both, which the
    // tokens c0 to c5 and r0 to r5 rely on.
    ExpectNumbers<RandomColorTileType>({{RandomColorTileType::RandomColor1, "RandomColor1"},
                                        {RandomColorTileType::RandomColor2, "RandomColor2"},
                                        {RandomColorTileType::RandomColor3, "RandomColor3"},
                                        {RandomColorTileType::RandomColor4, "RandomColor4"},
                                        {RandomColorTileType::RandomColor5, "RandomColor5"},
                                        {RandomColorTileType::RandomColor6, "RandomColor6"}});
    ExpectNumbers<SlotType>(
        {{SlotType::Normal, "Normal"}, {SlotType::Ice, "Ice"}, {SlotType::Jelly, "Jelly"}});
    ExpectNumbers<BlockerType>({{BlockerType::Grass, "Grass"},
                                {BlockerType::Stone, "Stone"},
                                {BlockerType::Wood, "Wood"}});
    ExpectNumbers<CollectibleType>({{CollectibleType::Cake, "Cake"},
                                    {CollectibleType::Cupcake, "Cupcake"},
                                    {CollectibleType::Donut, "Donut"}});
    // The first four members match MoveDirection below in name and number. Cross and Star come
    // after them, so inserting a member earlier would break that match.
    ExpectNumbers<BoosterType>({{BoosterType::Horizontal, "Horizontal"},
                                {BoosterType::Vertical, "Vertical"},
                                {BoosterType::DiagonalLeft, "DiagonalLeft"},
                                {BoosterType::DiagonalRight, "DiagonalRight"},
                                {BoosterType::Cross, "Cross"},
                                {BoosterType::Star, "Star"}});
    ExpectNumbers<MoveDirection>({{MoveDirection::Horizontal, "Horizontal"},
                                  {MoveDirection::Vertical, "Vertical"},
                                  {MoveDirection::DiagonalLeft, "DiagonalLeft"},
                                  {MoveDirection::DiagonalRight, "DiagonalRight"}});
    ExpectNumbers<GoalType>({{GoalType::CollectTiles, "CollectTiles"},
                             {GoalType::CollectRandomTiles, "CollectRandomTiles"},
                             {GoalType::CollectSlots, "CollectSlots"},
                             {GoalType::CollectBlockers, "CollectBlockers"},
                             {GoalType::CollectCollectibles, "CollectCollectibles"}});
    ExpectNumbers<PowerupType>({{PowerupType::Crusher, "Crusher"},
                                {PowerupType::Bomb, "Bomb"},
                                {PowerupType::Swap, "Swap"},
                                {PowerupType::ColorBomb, "ColorBomb"}});
    // VeryLarge being 5 is what lets a configuration write the icon as the plain number 5.
    ExpectNumbers<CoinIcon>({{CoinIcon::VerySmall, "VerySmall"},
                             {CoinIcon::Small, "Small"},
                             {CoinIcon::MediumSmall, "MediumSmall"},
                             {CoinIcon::MediumLarge, "MediumLarge"},
                             {CoinIcon::Large, "Large"},
                             {CoinIcon::VeryLarge, "VeryLarge"}});
}

} // namespace
} // namespace Quillaby
