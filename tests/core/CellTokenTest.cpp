/*
 * Pins the text form of one grid cell in both directions. Parse is checked against hand-built
 * cells and against malformed tokens, which must give no value. Format is then checked by feeding
 * its output back through Parse, so a mismatch on either side shows up as a changed cell.
 */
#include "core/CellToken.h"

#include <gtest/gtest.h>

namespace Quillaby
{
namespace
{

// Sets just the kind and the slot; callers fill in the sub-type that goes with the kind, and
// fields left alone keep GridCell's defaults.
GridCell Cell(TileType type, SlotType slot = SlotType::Normal)
{
    GridCell cell;
    cell.Tile.TileType = type;
    cell.Tile.SlotType = slot;
    return cell;
}

TEST(CellToken, ParsesEveryKindOfToken)
{
    auto color = Cell(TileType::Color, SlotType::Ice);
    color.Tile.ColorTileType = ColorTileType::Color3;
    color.Booster = BoosterType::Horizontal;
    auto random = Cell(TileType::RandomColor);
    random.Tile.RandomColorTileType = RandomColorTileType::RandomColor6;
    random.Booster = BoosterType::Star;
    auto wood = Cell(TileType::Blocker);
    wood.Tile.BlockerType = BlockerType::Wood;
    auto cupcake = Cell(TileType::Collectible, SlotType::Jelly);
    cupcake.Tile.CollectibleType = CollectibleType::Cupcake;

    // A token reads kind, then +booster, then /slot. The digit is the zero-based enum number, so
    // c2 is Color3 and r5 is RandomColor6.
    const std::vector<std::pair<std::string_view, GridCell>> table{
        {"c2+h/ice", color},
        {"r5+star", random},
        {"wood", wood},
        {"cupcake/jelly", cupcake},
        {"hole/ice", Cell(TileType::Hole, SlotType::Ice)},
        {"./jelly", Cell(TileType::Empty, SlotType::Jelly)},
    };
    for (const auto& [token, expected] : table)
    {
        EXPECT_EQ(CellToken::Parse(token), expected) << token;
    }
}

TEST(CellToken, RejectsMalformedTokens)
{
    // Order matters as well as spelling: c1/ice+h fails because the booster must come before the
    // slot. The normal slot has no suffix, so c1/normal is refused.
    for (const auto* token :
         {"", "c6", "c", "c12", "C1", "r9", "x", "c1/", "c1/normal", "c1/ice/ice", "c1+", "c1+q",
          "stone+h", "hole+v", ".+h", "c1/ice+h", "grass/snow"})
    {
        EXPECT_EQ(CellToken::Parse(token), std::nullopt) << token;
    }
}

TEST(CellToken, FormatRoundTripsEveryCell)
{
    std::vector<GridCell> cells;
    for (std::int32_t slot = 0; slot < 3; ++slot)
    {
        const auto slotType = static_cast<SlotType>(slot);
        for (std::int32_t i = 0; i < 6; ++i)
        {
            auto color = Cell(TileType::Color, slotType);
            color.Tile.ColorTileType = static_cast<ColorTileType>(i);
            // One index drives both colour and booster, pairing Color1 with Horizontal up to
            // Color6 with Star.
            color.Booster = static_cast<BoosterType>(i);
            auto random = Cell(TileType::RandomColor, slotType);
            random.Tile.RandomColorTileType = static_cast<RandomColorTileType>(i);
            cells.insert(cells.end(), {color, random});
        }
        for (std::int32_t i = 0; i < 3; ++i)
        {
            auto blocker = Cell(TileType::Blocker, slotType);
            blocker.Tile.BlockerType = static_cast<BlockerType>(i);
            auto collectible = Cell(TileType::Collectible, slotType);
            collectible.Tile.CollectibleType = static_cast<CollectibleType>(i);
            cells.insert(cells.end(), {blocker, collectible});
        }
        cells.push_back(Cell(TileType::Hole, slotType));
        cells.push_back(Cell(TileType::Empty, slotType));
    }
    for (const auto& cell : cells)
    {
        const auto token = CellToken::Format(cell);
        EXPECT_EQ(CellToken::Parse(token), cell) << token;
    }
    // A round trip would accept any spelling the two functions share, so one exact string is fixed
    // here.
    auto boosted = Cell(TileType::Color, SlotType::Jelly);
    boosted.Booster = BoosterType::DiagonalRight;
    EXPECT_EQ(CellToken::Format(boosted), "c0+dr/jelly");
}

} // namespace
} // namespace Quillaby
