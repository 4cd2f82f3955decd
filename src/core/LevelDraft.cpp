/*
 * Keeps the level being edited together with its undo and redo history, and supplies the edits
 * that the brushes and the resizing make. Changes to the level go through Edit, which works on a
 * copy and stores whole levels as history steps, so the functions in LevelEdits know nothing of
 * undo. Those functions keep Tiles and Boosters in step with the board's size, and leave Boosters
 * empty when no cell has one. The draft also remembers which scene to return to after a play test.
 */
#include "core/LevelDraft.h"

#include "core/CellToken.h"
#include "core/LevelReader.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextFile.h"

#include <algorithm>
#include <utility>

namespace Quillaby
{

LevelData LevelDraft::NewLevel()
{
    LevelData level;
    level.Number = 1;
    level.Moves = 20;
    level.Star1Score = 1000;
    level.Star2Score = 2000;
    level.Star3Score = 3000;
    level.AvailableColors = {ColorTileType::Color1, ColorTileType::Color2, ColorTileType::Color3,
                             ColorTileType::Color4};
    level.Goals.push_back({.Type = GoalType::CollectTiles, .Amount = 20});
    // The level still has Width and Height 0 here, so there is nothing to carry over and Resize
    // fills the whole board with filler tiles.
    LevelEdits::Resize(level, DefaultSide, DefaultSide);
    return level;
}

LevelDraft::LevelDraft(LevelData level) : level(std::move(level)) {}

// Returns false and leaves the history alone, redo steps included, when the change makes no
// difference. Edits sharing a nonzero stroke number form one undo step: three cells painted with
// stroke 7 save the level only before the first, so one Undo takes back all three. Stroke 0 always
// makes its own step.
bool LevelDraft::Edit(const std::function<void(LevelData&)>& change, int stroke)
{
    LevelData edited = level;
    change(edited);
    if (edited == level)
        return false;
    if (stroke == 0 || stroke != lastStroke || undone.empty())
        undone.push_back(std::move(level));
    lastStroke = stroke;
    level = std::move(edited);
    // The redo steps led on from the level as it was before this edit and no longer follow from
    // it.
    redone.clear();
    return true;
}

// Returns an empty string on success, else the message; on failure the level and File stay as they
// were. The loaded level goes in through Edit, so Undo brings back the previous one.
std::string LevelDraft::Open(const std::filesystem::path& file)
{
    const auto text = Platform::ReadTextFile(file, Platform::Resources::MaxTextBytes);
    if (!text.Text)
        return file.string() + ": " + text.Error;
    auto read = LevelReader::Parse(*text.Text, file.string());
    if (!read.Ok())
        return read.Error;
    Edit([&read](LevelData& edited) { edited = std::move(*read.Value); });
    File = file;
    return {};
}

bool LevelDraft::Undo()
{
    return StepHistory(undone, redone);
}

bool LevelDraft::Redo()
{
    return StepHistory(redone, undone);
}

bool LevelDraft::StepHistory(std::vector<LevelData>& from, std::vector<LevelData>& to)
{
    if (from.empty())
        return false;
    // The current level goes onto the other stack as the newest saved one takes its place, which
    // lets Undo and Redo share this code with the stacks swapped.
    to.push_back(std::exchange(level, std::move(from.back())));
    from.pop_back();
    // Ends the running stroke, so a later edit with the same number saves a step of its own
    // instead of merging into one made before the undo.
    lastStroke = 0;
    return true;
}

void LevelDraft::BeginPlayTest(std::string play, std::string back)
{
    playScene = std::move(play);
    returnScene = std::move(back);
}

std::string LevelDraft::SceneAfter(const std::string& next)
{
    // With play "Game" and back "Editor", a request for "Game" during the test passes through, so
    // a replay stays in it. A request for another scene, say "Map", ends the test and yields
    // "Editor" instead.
    if (!IsPlayTesting() || next == playScene)
        return next;
    playScene.clear();
    return std::exchange(returnScene, {});
}

namespace LevelEdits
{

namespace
{

bool HoldsBooster(TileType type)
{
    return type == TileType::Color || type == TileType::RandomColor;
}

void PaintSlot(LevelTileData& tile, std::string_view slot)
{
    // Names other than ice and jelly give Normal, which is how "/none" clears a slot.
    tile.SlotType = slot == "ice"     ? SlotType::Ice
                    : slot == "jelly" ? SlotType::Jelly
                                      : SlotType::Normal;
}

// Random colours in pairs along each row, a step further along the next:
// a board with chains on it, whatever colours the play draws.
LevelTileData Filler(BoardCell cell)
{
    LevelTileData tile;
    tile.TileType = TileType::RandomColor;
    // Row 0 gets 0 0 1 1 2 2 3 3 and row 1 gets 1 1 2 2 3 3 0 0. The value depends on the position
    // alone, so a board that grows continues the same pattern.
    tile.RandomColorTileType = RandomColorTileType((cell.X / 2 + cell.Y) % 4);
    return tile;
}

// The reader's form of a level that places no booster.
void DropBoostersIfNone(LevelData& level)
{
    // Edit compares whole levels, and a list of empty entries would differ from an empty list
    // although both place no booster.
    if (std::none_of(level.Boosters.begin(), level.Boosters.end(),
                     [](const auto& booster) { return booster.has_value(); }))
        level.Boosters.clear();
}

} // namespace

// The brush's first character picks the kind: '/' sets the slot, '+' adds a booster, and the rest
// replace the tile. False means the brush could not be applied and the level is unchanged; true
// does not promise a difference, which Edit finds out for itself.
bool Paint(LevelData& level, BoardCell cell, std::string_view brush)
{
    if (cell.X < 0 || cell.Y < 0 || cell.X >= level.Width || cell.Y >= level.Height ||
        brush.empty())
        return false;
    const auto index = std::size_t(cell.ToIndex(level.Width));
    LevelTileData& tile = level.Tiles[index];
    if (brush.front() == '/')
    {
        PaintSlot(tile, brush.substr(1));
        return true;
    }
    // A booster brush is only half a token, so "+h" is parsed as "c0+h". The c0 serves the parser
    // alone: just the booster is taken from the result, and the cell keeps its own tile.
    const auto painted =
        CellToken::Parse(brush.front() == '+' ? "c0" + std::string(brush) : std::string(brush));
    if (!painted)
        return false;
    if (brush.front() == '+' && !HoldsBooster(tile.TileType))
        return false;
    if (brush.front() != '+')
    {
        // The slot is a separate layer with its own brushes, so it survives a new tile.
        const SlotType slot = tile.SlotType;
        tile = painted->Tile;
        tile.SlotType = slot;
    }
    if (!painted->Booster && level.Boosters.empty())
        return true;
    // A level without boosters has an empty list, which must grow to one entry per cell before it
    // can be indexed. A plain tile brush stores an empty entry, removing the booster that stood
    // there.
    level.Boosters.resize(level.Tiles.size());
    level.Boosters[index] = painted->Booster;
    DropBoostersIfNone(level);
    return true;
}

void Resize(LevelData& level, std::int32_t width, std::int32_t height)
{
    // Sizes out of range are pulled to the nearest limit, not refused: a width of 20 becomes 16.
    width = std::clamp(width, LevelDraft::MinWidth, LevelData::MaxSide);
    height = std::clamp(height, LevelDraft::MinHeight, LevelData::MaxSide);
    std::vector<LevelTileData> tiles;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            tiles.push_back(Filler({x, y}));
    std::vector<std::optional<BoosterType>> boosters(level.Boosters.empty() ? 0 : tiles.size());
    for (std::int32_t y = 0; y < std::min(height, level.Height); ++y)
        for (std::int32_t x = 0; x < std::min(width, level.Width); ++x)
        {
            // Indexes depend on the width, so each cell is moved by its coordinates: going from 5
            // to 7 columns, cell (2, 1) moves from entry 7 to entry 9. Cells outside the new size
            // are dropped, and new ones keep their filler.
            const auto from = std::size_t(x + y * level.Width);
            tiles[std::size_t(x + y * width)] = level.Tiles[from];
            if (!boosters.empty())
                boosters[std::size_t(x + y * width)] = level.Boosters[from];
        }
    // Set only after the copying, which needs the old width to find the source cells.
    level.Width = width;
    level.Height = height;
    level.Tiles = std::move(tiles);
    level.Boosters = std::move(boosters);
    // Shrinking may have cut off the last booster.
    DropBoostersIfNone(level);
}

const std::vector<std::string>& Brushes()
{
    // Built once on the first call and shared after that. The entries are written in the forms
    // Paint takes, so a new one must be a token CellToken can parse, or a slot name PaintSlot
    // knows.
    static const std::vector<std::string> brushes{
        "c0",   "c1",     "c2",    "c3",    "c4",   "c5",   "r0",      "r1",     "r2",   "r3",
        "r4",   "r5",     "grass", "stone", "wood", "cake", "cupcake", "donut",  "hole", ".",
        "/ice", "/jelly", "/none", "+h",    "+v",   "+dl",  "+dr",     "+cross", "+star"};
    return brushes;
}

} // namespace LevelEdits

} // namespace Quillaby
