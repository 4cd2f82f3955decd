#pragma once

#include "core/BoardCell.h"
#include "core/LevelData.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby
{

// The level a designer is editing and the history of its edits. It outlives
// the editor's scene, so a play-test comes back to the same edits.
class LevelDraft
{
public:
    static constexpr std::int32_t DefaultSide = 7;
    static constexpr std::int32_t MinWidth = 2;
    static constexpr std::int32_t MinHeight = 1;

    // DefaultSide x DefaultSide random-colour tiles, four colours, 20 moves,
    // one goal.
    static LevelData NewLevel();

    explicit LevelDraft(LevelData level = NewLevel());

    const LevelData& Level() const { return level; }
    // One step of the history; a change that leaves the record as it was
    // records nothing (false). Edits of one stroke (the same nonzero id as the
    // edit before) join one step, so a drag is undone at once.
    bool Edit(const std::function<void(LevelData&)>& change, int stroke = 0);
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undone.empty(); }
    bool CanRedo() const { return !redone.empty(); }

    // Reads a level file into the draft as one step of the history and makes
    // it the file saved to; a file the reader refuses changes nothing. An
    // empty string, or why it was refused (the reader's message).
    std::string Open(const std::filesystem::path& file);

    // Where the level is saved; empty: nowhere chosen yet.
    std::filesystem::path File;
    // Starts a play-test: the scene `playScene` plays this record, not a
    // file, and spends nothing; leaving it for any other scene returns to
    // `returnScene`.
    void BeginPlayTest(std::string playScene, std::string returnScene);
    bool IsPlayTesting() const { return !playScene.empty(); }
    // The scene a change to `next` goes to: `next`, or while a play-test
    // leaves its scene, the scene it returns to (the play-test ends).
    std::string SceneAfter(const std::string& next);
    // The palette's chosen brush, a token LevelEdits::Paint takes.
    std::string Brush = "c0";
    // What the editor says when it next opens (a file refused at start).
    std::string Notice;

private:
    // Takes the last record of `from` back, keeping the one it replaces in `to`.
    bool StepHistory(std::vector<LevelData>& from, std::vector<LevelData>& to);

    LevelData level;
    std::vector<LevelData> undone;
    std::vector<LevelData> redone;
    int lastStroke = 0;
    std::string playScene;
    std::string returnScene;
};

// The edits the editor's controls make, each keeping the record one the
// reader accepts wherever the control allows.
namespace LevelEdits
{

// Paints a brush, a cell token (CellToken), on a cell: a tile token replaces
// the tile and its booster and keeps the slot; "/ice", "/jelly" and "/none"
// set only the slot; "+h" … "+star" set only the booster, on a colour or
// random-colour tile. False when the brush does not apply there.
bool Paint(LevelData& level, BoardCell cell, std::string_view brush);
// New size within the reader's limits; the cells both sizes share stay, new
// ones are random-colour tiles (an empty cell would stay empty in play).
void Resize(LevelData& level, std::int32_t width, std::int32_t height);
// Every brush the palette offers, each a token Paint takes.
const std::vector<std::string>& Brushes();

} // namespace LevelEdits

} // namespace Quillaby
