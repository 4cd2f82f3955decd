/*
 * Tests the edits a level can undergo and the history that records them. LevelEdits changes a
 * LevelData directly by painting cells or resizing the board, while LevelDraft wraps such changes
 * in steps that can be undone and redone. Most tests build a small board from tokens, edit it, and
 * compare the board printed back as tokens. Where an edit must leave a playable record, the level
 * reader's own validation is asked too.
 */
#include "core/LevelDraft.h"

#include "core/CellToken.h"
#include "core/LevelReader.h"
#include "support/LevelSketch.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace Quillaby
{
namespace
{

// Makes a level from rows of tokens. The goal is fixed because the tests here look at the board,
// the moves and the history.
LevelData Level(std::vector<std::string> rows)
{
    LevelSketch sketch;
    sketch.Rows = std::move(rows);
    sketch.Goals = R"({"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 5})";
    return PlayLevel(sketch);
}

// One string for each row shows tile, booster and slot together, so a comparison also notices a
// change to a part that should have stayed.
std::vector<std::string> Grid(const LevelData& level)
{
    return CellToken::FormatGrid(level);
}

// Cell is the token before and Painted the token after the brush. Applies is what Paint should
// return; where it is false, Painted repeats Cell.
struct PaintCase
{
    std::string Cell;
    std::string Brush;
    std::string Painted;
    bool Applies;
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the case in a failure, so
// it must stay in the namespace of PaintCase.
void PrintTo(const PaintCase& paint, std::ostream* out)
{
    *out << paint.Cell << " painted " << paint.Brush;
}

class LevelEditsPaint : public ::testing::TestWithParam<PaintCase>
{
};

// The middle cell of a one-row board painted with the brush.
TEST_P(LevelEditsPaint, ChangesOnlyWhatTheBrushPaints)
{
    const PaintCase& paint = GetParam();
    // The neighbours c0 and c1 are there to show that painting does not spill over to the cells
    // beside it.
    LevelData level = Level({"c0 " + paint.Cell + " c1"});
    EXPECT_EQ(LevelEdits::Paint(level, {1, 0}, paint.Brush), paint.Applies);
    EXPECT_EQ(Grid(level), std::vector<std::string>{"c0 " + paint.Painted + " c1"});
    // Holds for refused brushes too: whatever Paint returns, the level must still be one the
    // reader accepts.
    EXPECT_EQ(LevelReader::Validate(level), "");
}

// A token reads tile, then "+" and a booster, then "/" and a slot. A brush that starts with "+" or
// "/" changes that part alone, so "r1+h" painted "+dl" keeps r1 and becomes "r1+dl".
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfBrush, LevelEditsPaint,
    ::testing::Values(
        PaintCase{"c2", "grass", "grass", true},
        // A tile keeps the cell's slot and drops its booster.
        PaintCase{"c2+h/ice", "donut", "donut/ice", true},
        PaintCase{"c2/jelly", "r4", "r4/jelly", true}, PaintCase{"stone", "hole", "hole", true},
        PaintCase{"wood", ".", ".", true}, PaintCase{"c2", "c5+star", "c5+star", true},
        // A slot brush changes only the slot.
        PaintCase{"c2+v", "/ice", "c2+v/ice", true},
        PaintCase{"cake/ice", "/jelly", "cake/jelly", true},
        PaintCase{"c2/jelly", "/none", "c2", true},
        // A booster brush sits only on colour and random-colour tiles.
        PaintCase{"c3/ice", "+cross", "c3+cross/ice", true},
        PaintCase{"r1+h", "+dl", "r1+dl", true}, PaintCase{"stone", "+h", "stone", false},
        PaintCase{"hole", "+star", "hole", false}, PaintCase{"c2", "nonsense", "c2", false}));

TEST(LevelEdits, PaintOffTheBoardChangesNothing)
{
    LevelData level = Level({"c0 c1", "c2 c3"});
    const LevelData before = level;
    // Valid coordinates on this board are 0 and 1. The cells lie past the right edge, past the
    // bottom and left of the first column, which a test against the upper limits alone would miss.
    for (const BoardCell cell : {BoardCell{2, 0}, BoardCell{0, 2}, BoardCell{-1, 0}})
        EXPECT_FALSE(LevelEdits::Paint(level, cell, "stone"));
    EXPECT_EQ(level, before);
}

TEST(LevelEdits, TheLastBoosterPaintedOverLeavesALevelWithoutBoosters)
{
    LevelData level = Level({"c0+h c1"});
    // Without a booster at the start, the check after painting would pass for a Paint that never
    // clears the list.
    ASSERT_FALSE(level.Boosters.empty());
    LevelEdits::Paint(level, {0, 0}, "c2");
    EXPECT_TRUE(level.Boosters.empty());
    // So it equals the record its file reads back to.
    EXPECT_EQ(level, Level({"c2 c1"}));
}

// The size asked for and the grid expected, which may have another size when the request is
// outside the limits.
struct ResizeCase
{
    int Width;
    int Height;
    std::vector<std::string> Grid;
};

void PrintTo(const ResizeCase& resize, std::ostream* out)
{
    *out << resize.Width << " x " << resize.Height;
}

class LevelEditsResize : public ::testing::TestWithParam<ResizeCase>
{
};

TEST_P(LevelEditsResize, KeepsTheSharedCellsWithinTheReadersLimits)
{
    const ResizeCase& resize = GetParam();
    // The starting board is 3 wide and 2 high and carries a booster and a slot, so that shared
    // cells are seen to keep both.
    LevelData level = Level({"c0+h c1 stone", "c2/ice hole cake"});
    LevelEdits::Resize(level, resize.Width, resize.Height);
    EXPECT_EQ(Grid(level), resize.Grid);
    EXPECT_EQ(LevelReader::Validate(level), "");
}

// In the 4 by 3 case the new cells follow x / 2 + y in whole numbers: (3,0) gives r1, (3,1) gives
// 1 + 1 = r2 and (2,2) gives 1 + 2 = r3. The smallest board is 2 wide and 1 high, so 1 by 2
// becomes 2 by 2.
INSTANTIATE_TEST_SUITE_P(
    Sizes, LevelEditsResize,
    ::testing::Values(ResizeCase{4, 3, {"c0+h c1 stone r1", "c2/ice hole cake r2", "r2 r2 r3 r3"}},
                      ResizeCase{2, 1, {"c0+h c1"}},
                      // Below and past the limits, the nearest legal size.
                      ResizeCase{0, 0, {"c0+h c1"}}, ResizeCase{1, 2, {"c0+h c1", "c2/ice hole"}}));

TEST(LevelEdits, ResizeStopsAtTheLongestSide)
{
    LevelData level = Level({"c0 c1"});
    // Both sides are past the limit and each is cut back by itself. Tiles must then hold one
    // record for each cell of the smaller board.
    LevelEdits::Resize(level, 40, 17);
    EXPECT_EQ(level.Width, LevelData::MaxSide);
    EXPECT_EQ(level.Height, LevelData::MaxSide);
    EXPECT_EQ(level.Tiles.size(), std::size_t(LevelData::MaxSide * LevelData::MaxSide));
}

TEST(LevelEdits, EveryBrushOfThePalettePaintsSomewhere)
{
    for (const std::string& brush : LevelEdits::Brushes())
    {
        // A new board for each brush, so none depends on what an earlier one painted. The cell
        // starts as a colour tile because booster brushes refuse others.
        LevelData level = Level({"c0 c1"});
        EXPECT_TRUE(LevelEdits::Paint(level, {0, 0}, brush)) << brush;
    }
}

TEST(LevelDraft, ANewLevelIsOneTheReaderAcceptsWithAChainToPlay)
{
    const LevelData level = LevelDraft::NewLevel();
    EXPECT_EQ(LevelReader::Validate(level), "");
    EXPECT_EQ(level.Width, LevelDraft::DefaultSide);
    EXPECT_EQ(level.Height, LevelDraft::DefaultSide);
    const std::vector<std::string> grid = Grid(level);
    // Four tokens of two characters with three spaces between them make 11 characters; two tokens
    // and one space make the 5 below.
    EXPECT_EQ(grid[0].substr(0, 11), "r0 r0 r1 r1");
    // (0,1), (1,1) and (2,0) share a colour: a chain of three.
    EXPECT_EQ(grid[1].substr(0, 5), "r1 r1");
}

TEST(LevelDraft, UndoAndRedoWalkTheHistoryOfEdits)
{
    LevelDraft draft(Level({"c0 c1"}));
    // Copies of the level, kept to compare whole records after walking back and forward.
    const LevelData first = draft.Level();
    EXPECT_FALSE(draft.CanUndo());
    EXPECT_TRUE(draft.Edit([](LevelData& level) { level.Moves = 12; }));
    EXPECT_TRUE(draft.Edit([](LevelData& level) { LevelEdits::Paint(level, {0, 0}, "wood"); }));
    const LevelData last = draft.Level();

    EXPECT_TRUE(draft.Undo());
    // The first undo takes back the paint alone: the moves stay at 12, so two edits without a
    // stroke number are two steps.
    EXPECT_EQ(draft.Level().Moves, 12);
    EXPECT_EQ(Grid(draft.Level()), std::vector<std::string>{"c0 c1"});
    EXPECT_TRUE(draft.Undo());
    EXPECT_EQ(draft.Level(), first);
    EXPECT_FALSE(draft.Undo());
    EXPECT_TRUE(draft.Redo());
    EXPECT_TRUE(draft.Redo());
    EXPECT_EQ(draft.Level(), last);
    EXPECT_FALSE(draft.Redo());
}

TEST(LevelDraft, AnEditAfterUndoForgetsWhatWasUndone)
{
    LevelDraft draft(Level({"c0 c1"}));
    draft.Edit([](LevelData& level) { level.Moves = 12; });
    draft.Undo();
    // Starts a new branch from the first level. If the undone step were kept, Redo would bring
    // back 12 moves over this edit.
    draft.Edit([](LevelData& level) { level.Moves = 9; });
    EXPECT_FALSE(draft.CanRedo());
    EXPECT_FALSE(draft.Redo());
    EXPECT_EQ(draft.Level().Moves, 9);
}

TEST(LevelDraft, AnEditThatChangesNothingIsNoStep)
{
    LevelDraft draft(Level({"c0 c1"}));
    // The function runs, but c0 painted over c0 leaves an equal level. Edit goes by the result, so
    // it returns false and records no step.
    EXPECT_FALSE(draft.Edit([](LevelData& level) { LevelEdits::Paint(level, {0, 0}, "c0"); }));
    EXPECT_FALSE(draft.CanUndo());
}

TEST(LevelDraft, OneStrokeIsOneStep)
{
    LevelDraft draft(Level({"c0 c1 c2 c3"}));
    for (const int x : {0, 1, 2})
        draft.Edit([x](LevelData& level) { LevelEdits::Paint(level, {x, 0}, "stone"); }, 7);
    draft.Edit([](LevelData& level) { LevelEdits::Paint(level, {3, 0}, "wood"); }, 8);
    EXPECT_EQ(Grid(draft.Level()), std::vector<std::string>{"stone stone stone wood"});
    draft.Undo();
    EXPECT_EQ(Grid(draft.Level()), std::vector<std::string>{"stone stone stone c3"});
    draft.Undo();
    EXPECT_EQ(Grid(draft.Level()), std::vector<std::string>{"c0 c1 c2 c3"});
    // The stroke does not go on after an undo: its next edit is a step of its own.
    draft.Redo();
    // Uses number 7 again on purpose. Had it joined the old stroke, the undo below would go back
    // to c0 c1 c2 c3 instead of the three stones.
    draft.Edit([](LevelData& level) { LevelEdits::Paint(level, {3, 0}, "cake"); }, 7);
    draft.Undo();
    EXPECT_EQ(Grid(draft.Level()), std::vector<std::string>{"stone stone stone c3"});
}

TEST(LevelDraft, OpenReadsALevelFileAsOneStep)
{
    TempFolder folder;
    LevelSketch sketch;
    sketch.Rows = {"c0 wood c1"};
    sketch.Moves = 7;
    folder.Write("mine.json", LevelText(sketch));
    LevelDraft draft;
    EXPECT_EQ(draft.Open(folder.Path() / "mine.json"), "");
    // The same sketch goes through a file on one side and straight to a level on the other, so
    // both ways must agree.
    EXPECT_EQ(draft.Level(), PlayLevel(sketch));
    EXPECT_EQ(draft.File, folder.Path() / "mine.json");
    draft.Undo();
    // A draft made without a level starts as NewLevel, and one undo returns there, so opening a
    // file does not clear the history.
    EXPECT_EQ(draft.Level(), LevelDraft::NewLevel());
}

TEST(LevelDraft, AFileTheReaderRefusesChangesNothingAndSaysWhy)
{
    TempFolder folder;
    folder.Write("broken.json", R"({"Number": 1, "Width": 40, "Height": 2})");
    LevelDraft draft;
    // A name set beforehand shows whether a failed Open replaces or clears it.
    draft.File = "kept.json";
    const std::string refused = draft.Open(folder.Path() / "broken.json");
    EXPECT_NE(refused.find("Width"), std::string::npos) << refused;
    EXPECT_NE(refused.find("broken.json"), std::string::npos) << refused;
    // A file that does not exist is refused the same way, and the checks below cover both failures
    // at once.
    EXPECT_NE(draft.Open(folder.Path() / "missing.json"), "");
    EXPECT_EQ(draft.Level(), LevelDraft::NewLevel());
    EXPECT_EQ(draft.File, "kept.json");
    EXPECT_FALSE(draft.CanUndo());
}

} // namespace
} // namespace Quillaby
