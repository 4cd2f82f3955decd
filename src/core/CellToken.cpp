/*
 * Translates between cell tokens and GridCell values, in both directions from the same word
 * tables. Parse cuts a token into body, booster and slot, matches each part against its table and
 * gives up on the whole token at the first part that does not fit. Format joins the same parts in
 * the same order, and FormatGrid applies it to a whole level. CanHoldBooster is shared by both
 * directions, so the writer leaves out a booster that the reader would refuse.
 */
#include "core/CellToken.h"

#include <array>
#include <cassert>
#include <utility>

namespace Quillaby::CellToken
{

namespace
{

// A word's position is the number of its enumeration member: "dl" at index 2 is
// BoosterType::DiagonalLeft. The order here must follow the enumeration, or reading and writing
// both change meaning.
constexpr std::array<std::string_view, 6> boosterSuffixes{"h", "v", "dl", "dr", "cross", "star"};
constexpr std::array<std::string_view, 3> slotSuffixes{"", "ice", "jelly"};
constexpr std::array<std::string_view, 3> blockerWords{"grass", "stone", "wood"};
constexpr std::array<std::string_view, 3> collectibleWords{"cake", "cupcake", "donut"};

// Exact, case-sensitive search; the index of the match becomes the enumeration value.
template <typename E, std::size_t N>
std::optional<E> FindWord(const std::array<std::string_view, N>& words, std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i)
    {
        if (words[i] == word)
        {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

template <typename E, std::size_t N>
std::string_view WordOf(const std::array<std::string_view, N>& words, E value)
{
    // A negative value wraps to a huge unsigned number, so the one upper-bound test below covers
    // both ends of the range.
    const auto index = std::size_t(static_cast<std::int32_t>(value));
    return index < N ? words[index] : std::string_view("?");
}

// Splits "head<separator>tail" at the first separator; tail is empty without one.
std::pair<std::string_view, std::optional<std::string_view>> SplitAt(std::string_view text,
                                                                     char separator)
{
    const auto at = text.find(separator);
    if (at == std::string_view::npos)
    {
        return {text, std::nullopt};
    }
    // A trailing separator gives an empty tail, not a missing one: "c2+" counts as having a
    // booster part, which then matches no booster word.
    return {text.substr(0, at), text.substr(at + 1)};
}

// "c3" -> 3 for prefix 'c'; any digit 0..5.
std::optional<std::int32_t> ColorDigit(std::string_view word, char prefix)
{
    // The length test comes first so that word[0] and word[1] exist. It also keeps "cake" from
    // being taken for a colour.
    if (word.size() != 2 || word[0] != prefix || word[1] < '0' || word[1] > '5')
    {
        return std::nullopt;
    }
    return word[1] - '0';
}

std::optional<LevelTileData> ParseBody(std::string_view word)
{
    // The branches below set the tile type and the one field that goes with it; the other fields
    // keep their defaults.
    LevelTileData tile;
    if (const auto color = ColorDigit(word, 'c'))
    {
        tile.TileType = TileType::Color;
        tile.ColorTileType = static_cast<ColorTileType>(*color);
    }
    else if (const auto random = ColorDigit(word, 'r'))
    {
        tile.TileType = TileType::RandomColor;
        tile.RandomColorTileType = static_cast<RandomColorTileType>(*random);
    }
    else if (const auto blocker = FindWord<BlockerType>(blockerWords, word))
    {
        tile.TileType = TileType::Blocker;
        tile.BlockerType = *blocker;
    }
    else if (const auto collectible = FindWord<CollectibleType>(collectibleWords, word))
    {
        tile.TileType = TileType::Collectible;
        tile.CollectibleType = *collectible;
    }
    else if (word == "hole" || word == ".")
    {
        tile.TileType = word == "hole" ? TileType::Hole : TileType::Empty;
    }
    else
    {
        return std::nullopt;
    }
    return tile;
}

bool CanHoldBooster(TileType type)
{
    return type == TileType::Color || type == TileType::RandomColor;
}

std::string BodyOf(const LevelTileData& tile)
{
    switch (tile.TileType)
    {
    case TileType::Color:
        return "c" + std::to_string(static_cast<std::int32_t>(tile.ColorTileType));
    case TileType::RandomColor:
        return "r" + std::to_string(static_cast<std::int32_t>(tile.RandomColorTileType));
    case TileType::Blocker:
        return std::string(WordOf(blockerWords, tile.BlockerType));
    case TileType::Collectible:
        return std::string(WordOf(collectibleWords, tile.CollectibleType));
    case TileType::Hole:
        return "hole";
    case TileType::Empty:
        return ".";
    }
    // Reached only when TileType holds a number outside the cases above.
    return "?";
}

} // namespace

std::optional<GridCell> Parse(std::string_view token)
{
    // The slot is cut off before the booster because it comes last: "c2+h/ice" gives "c2+h" and
    // "ice", then "c2" and "h".
    const auto [content, slot] = SplitAt(token, '/');
    const auto [body, booster] = SplitAt(content, '+');
    GridCell cell;
    const auto tile = ParseBody(body);
    if (!tile)
    {
        return std::nullopt;
    }
    cell.Tile = *tile;
    if (slot)
    {
        const auto slotType = FindWord<SlotType>(slotSuffixes, *slot);
        // Normal is refused as a written slot, matching Format, which adds no slash for it.
        if (!slotType || *slotType == SlotType::Normal)
        {
            return std::nullopt;
        }
        cell.Tile.SlotType = *slotType;
    }
    if (booster)
    {
        cell.Booster = FindWord<BoosterType>(boosterSuffixes, *booster);
        // Fails for an unknown booster word and also for a known one on the wrong tile, such as
        // "grass+h".
        if (!cell.Booster || !CanHoldBooster(cell.Tile.TileType))
        {
            return std::nullopt;
        }
    }
    return cell;
}

std::string Format(const GridCell& cell)
{
    auto token = BodyOf(cell.Tile);
    if (cell.Booster && CanHoldBooster(cell.Tile.TileType))
    {
        token += "+";
        token += WordOf(boosterSuffixes, *cell.Booster);
    }
    if (cell.Tile.SlotType != SlotType::Normal)
    {
        token += "/";
        token += WordOf(slotSuffixes, cell.Tile.SlotType);
    }
    return token;
}

std::vector<std::string> FormatGrid(const LevelData& level)
{
    // Both factors are widened before the multiplication, so the product is not computed in 32
    // bits.
    const auto cells = std::size_t(level.Width) * std::size_t(level.Height);
    assert(level.Tiles.size() == cells && "the level's Tiles do not fill Width x Height");
    assert((level.Boosters.empty() || level.Boosters.size() == cells) && "Boosters size");
    std::vector<std::string> rows(std::size_t(level.Height));
    for (std::size_t i = 0; i < cells; ++i)
    {
        // Tiles are stored row by row: on a board 5 wide, tile 7 goes to row 1. With a width of 0
        // there are no cells, so this division is not reached.
        auto& row = rows[i / std::size_t(level.Width)];
        // An empty Boosters array means that no tile has a booster.
        const auto booster = level.Boosters.empty() ? std::nullopt : level.Boosters[i];
        row += (row.empty() ? "" : " ") + Format({level.Tiles[i], booster});
    }
    return rows;
}

std::string_view Help()
{
    return "expected c0..c5 or r0..r5 (optionally +h, +v, +dl, +dr, +cross or +star), grass, "
           "stone, wood, cake, cupcake, donut, hole or \".\", optionally followed by /ice or "
           "/jelly";
}

} // namespace Quillaby::CellToken
