/*
 * Connects the editor's controls to the draft. A control that changes the level wraps its change
 * in a function for Apply, which hands it to the draft's Edit and then calls Refresh to redraw
 * fields, toggles, grid, goals and problem from the record. Undo, Redo and Open change the draft
 * through its own methods and redraw the same way. Save and PlayTest ask Problem first and go no
 * further while it has text. Refresh leaves the message line alone, so what Say put there stays
 * until the next Say.
 */
#include "app/LevelEditorScreen.h"

#include "app/EditorScene.h"
#include "app/LevelEditorGrid.h"
#include "app/LevelText.h"
#include "app/ScreenScenes.h"
#include "core/CellToken.h"
#include "core/LevelDraft.h"
#include "core/LevelReader.h"
#include "core/PowerupFacts.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Services.h"
#include "platform/util/Format.h"
#include "platform/util/ReplaceFile.h"
#include "ui/ScreenTransition.h"

#include <algorithm>
#include <utility>

namespace Quillaby
{

using Platform::Tr;
using Platform::Render::Color;

namespace
{

constexpr Color ToggleOn = Color::White();
// Also fades the brush buttons that are not chosen.
constexpr Color ToggleOff{1, 1, 1, 0.25f};
constexpr Color CellSquare = Color::FromBytes(0xE8, 0xE0, 0xF8);
constexpr Color HoleSquare = Color::FromBytes(0x2B, 0x1E, 0x4A);
constexpr Color IceSquare = Color::FromBytes(0xB8, 0xE4, 0xFF);
constexpr Color JellySquare = Color::FromBytes(0xF6, 0xB0, 0xE0);
// Random colours borrow the plain colours' pictures, and this grey is what tells the two apart.
constexpr Color RandomTint{0.55f, 0.55f, 0.55f, 1};
constexpr float CellGap = 4;

// Every kind of goal in the order the goal's button steps through them.
std::vector<LevelGoalData> GoalKinds()
{
    // The list comes to 6 + 6 + 2 + 3 + 3 = 20 kinds, their amounts left at the default. CycleGoal
    // steps through it, so a kind left out here cannot be reached with the button.
    std::vector<LevelGoalData> kinds;
    for (int i = 0; i < 6; ++i)
        kinds.push_back({.Type = GoalType::CollectTiles, .ColorTileType = ColorTileType(i)});
    for (int i = 0; i < 6; ++i)
        kinds.push_back(
            {.Type = GoalType::CollectRandomTiles, .RandomColorTileType = RandomColorTileType(i)});
    for (const SlotType slot : {SlotType::Ice, SlotType::Jelly})
        kinds.push_back({.Type = GoalType::CollectSlots, .SlotType = slot});
    for (int i = 0; i < 3; ++i)
        kinds.push_back({.Type = GoalType::CollectBlockers, .BlockerType = BlockerType(i)});
    for (int i = 0; i < 3; ++i)
        kinds.push_back(
            {.Type = GoalType::CollectCollectibles, .CollectibleType = CollectibleType(i)});
    return kinds;
}

// The first goal is taken by value so that its amount can be overwritten, which leaves only the
// other fields to decide the comparison.
bool SameKind(LevelGoalData a, const LevelGoalData& b)
{
    a.Amount = b.Amount;
    return a == b;
}

template <class List> const Platform::Render::Sprite* At(const List& list, auto value)
{
    // A negative value becomes a huge index here, so it also falls outside the list and gives no
    // picture.
    const auto index = std::size_t(value);
    return index < list.size() ? list[index] : nullptr;
}

} // namespace

void LevelEditorScreen::Start()
{
    BaseScreen::Start();
    // The exchange empties the draft's notice as it reads it, so a notice is shown once and not
    // again at the next start.
    Say(std::exchange(Draft().Notice, {}));
    Refresh();
}

LevelDraft& LevelEditorScreen::Draft()
{
    // Looked up on first use and then kept. Problem is const and reads the pointer directly, so it
    // reports nothing until a call has gone through here, as Start does.
    if (!draft)
        draft = &GetServices().Get<LevelDraft>();
    return *draft;
}

void LevelEditorScreen::Update(float)
{
    for (const Platform::Input::Key key :
         GetServices().Get<Platform::Input::FrameInput>().KeysThisFrame())
    {
        if (key == Platform::Input::Key::Undo)
            Undo();
        else if (key == Platform::Input::Key::Redo)
            Redo();
    }
}

void LevelEditorScreen::Apply(const std::function<void(LevelData&)>& change, int stroke)
{
    // The old message is cleared only when Edit returns true, but the redraw happens either way.
    if (Draft().Edit(change, stroke))
        Say({});
    Refresh();
}

const std::string& LevelEditorScreen::Brush()
{
    return Draft().Brush;
}

void LevelEditorScreen::ChooseBrush(const std::string& token)
{
    const auto& brushes = LevelEdits::Brushes();
    const auto found = std::find(brushes.begin(), brushes.end(), token);
    if (found == brushes.end())
        return;
    Draft().Brush = token;
    // The buttons match LevelEdits::Brushes index for index, so there must not be more buttons
    // than brushes. The level itself is untouched, so the tints are all that needs redrawing.
    for (std::size_t i = 0; i < BrushButtons.size(); ++i)
        BrushButtons[i]->Tint =
            brushes[i] == token ? Color::FromBytes(0xFF, 0xD8, 0x4A) : ToggleOff;
}

void LevelEditorScreen::Paint(BoardCell cell, int stroke)
{
    Apply([cell, brush = Brush()](LevelData& level) { LevelEdits::Paint(level, cell, brush); },
          stroke);
}

void LevelEditorScreen::StepField(std::size_t field, int direction)
{
    // A field index outside the table throws std::out_of_range here, before any edit begins.
    const NumberField& number = NumberFields.at(field);
    Apply(
        [&number, direction](LevelData& level)
        {
            // The value stops at 0: a score of 50 stepped down by 100 gives max(0, -50) = 0.
            const std::int32_t value = std::max(0, level.*number.Member + direction * number.Step);
            // The two sides go through Resize because the tiles are stored row by row with Width
            // as the row length. Setting the number alone would leave the tile list out of step
            // with the board.
            if (number.Member == &LevelData::Width)
                LevelEdits::Resize(level, value, level.Height);
            else if (number.Member == &LevelData::Height)
                LevelEdits::Resize(level, level.Width, value);
            else
                level.*number.Member = value;
        });
}

void LevelEditorScreen::ToggleColor(int color)
{
    Apply(
        [color](LevelData& level)
        {
            auto& colors = level.AvailableColors;
            // A colour already listed is taken out. Otherwise upper_bound finds its place, so a
            // sorted list stays sorted: adding 1 to {0, 2} gives {0, 1, 2}.
            const auto found = std::find(colors.begin(), colors.end(), ColorTileType(color));
            if (found != colors.end())
                colors.erase(found);
            else
                colors.insert(std::upper_bound(colors.begin(), colors.end(), ColorTileType(color)),
                              ColorTileType(color));
        });
}

void LevelEditorScreen::TogglePowerup(std::size_t powerup)
{
    const PowerupFacts& facts = Powerups.at(powerup);
    Apply([&facts](LevelData& level) { level.*facts.Offered = !(level.*facts.Offered); });
}

void LevelEditorScreen::AddGoal()
{
    Apply(
        [](LevelData& level)
        {
            // The screen has MaxGoals rows to show goals in, so once the list is full the button
            // adds nothing.
            if (level.Goals.size() < std::size_t(MaxGoals))
                level.Goals.push_back({.Type = GoalType::CollectTiles, .Amount = 10});
        });
}

void LevelEditorScreen::RemoveGoal(std::size_t goal)
{
    Apply(
        [goal](LevelData& level)
        {
            // The goals after the removed one move up, so a row's index means a different goal
            // after this.
            if (goal < level.Goals.size())
                level.Goals.erase(level.Goals.begin() + std::ptrdiff_t(goal));
        });
}

void LevelEditorScreen::CycleGoal(std::size_t goal)
{
    Apply(
        [goal](LevelData& level)
        {
            if (goal >= level.Goals.size())
                return;
            LevelGoalData& edited = level.Goals[goal];
            const std::vector<LevelGoalData> kinds = GoalKinds();
            const auto found = std::find_if(kinds.begin(), kinds.end(),
                                            [&edited](const LevelGoalData& kind)
                                            { return SameKind(kind, edited); });
            // The step wraps round: from index 5, the last plain colour, to 6, the first random
            // one, and from 19 to (19 + 1) % 20 = 0. A goal that matches no kind starts again at
            // the first.
            const std::size_t next =
                found == kinds.end() ? 0 : std::size_t(found - kinds.begin() + 1) % kinds.size();
            // Replacing the whole goal clears the fields its old kind used, but would also lose
            // the amount, so that is carried across.
            const std::int32_t amount = edited.Amount;
            edited = kinds[next];
            edited.Amount = amount;
        });
}

void LevelEditorScreen::StepGoalAmount(std::size_t goal, int direction)
{
    Apply(
        [goal, direction](LevelData& level)
        {
            if (goal < level.Goals.size())
                level.Goals[goal].Amount = std::max(0, level.Goals[goal].Amount + direction);
        });
}

void LevelEditorScreen::Undo()
{
    if (Draft().Undo())
        Say({});
    Refresh();
}

void LevelEditorScreen::Redo()
{
    if (Draft().Redo())
        Say({});
    Refresh();
}

std::filesystem::path LevelEditorScreen::DefaultFile(std::int32_t number)
{
    // Level 12 gives "levels/12.json" beside the preferences file, or "./12.json" when there is no
    // place for that file.
    const auto store = Platform::SqlitePrefs::DefaultFile();
    const std::filesystem::path folder = store ? store->parent_path() / "levels" : ".";
    return folder / (std::to_string(number) + ".json");
}

bool LevelEditorScreen::Save()
{
    // Redrawn first so that the problem text and the marks agree with the check that follows.
    Refresh();
    // The problem itself is shown, and marked beside its field.
    if (!Problem().empty())
    {
        Say(Tr("Not saved"));
        return false;
    }
    // The number decides the name only while the draft has no file; a draft with a file is written
    // back to that one.
    if (Draft().File.empty())
        Draft().File = DefaultFile(Draft().Level().Number);
    // An error here needs no message of its own: if the folder is missing, writing the file fails
    // below and that reason is shown.
    std::error_code ignored;
    std::filesystem::create_directories(Draft().File.parent_path(), ignored);
    if (const std::string failure =
            Platform::ReplaceFile(Draft().File, LevelText::Format(Draft().Level()) + "\n");
        !failure.empty())
    {
        // TRANSLATORS: {0} says why the file could not be written, in English.
        Say(Platform::FormatText(Tr("Not saved: {0}"), failure));
        return false;
    }
    // TRANSLATORS: {0} is the file's path.
    Say(Platform::FormatText(Tr("Saved as {0}"), Draft().File.string()));
    Refresh();
    return true;
}

bool LevelEditorScreen::Open(const std::filesystem::path& file)
{
    // Open returns the reason for refusing, or an empty string on success, which then also clears
    // the old message.
    const std::string refused = Draft().Open(file);
    // TRANSLATORS: {0} says why, in English.
    Say(refused.empty() ? std::string() : Platform::FormatText(Tr("Not opened: {0}"), refused));
    Refresh();
    return refused.empty();
}

void LevelEditorScreen::PlayTest()
{
    if (!Problem().empty())
    {
        Say(Tr("Cannot be played"));
        return;
    }
    // The draft is told of the play-test before the transition starts, with the scene to play in
    // and this one to return to. If no transition starts, that is taken back below.
    Draft().BeginPlayTest(ScreenScenes::GameSceneName, EditorScene::Name);
    // Another scene change under way: no play-test is left waiting for it.
    if (!ToGame || !ToGame->PerformTransition())
        Draft().SceneAfter({});
}

void LevelEditorScreen::Leave()
{
    if (ToMap)
        ToMap->PerformTransition();
}

std::string LevelEditorScreen::Problem() const
{
    return draft ? LevelReader::Validate(draft->Level()) : std::string();
}

std::string LevelEditorScreen::FieldOf(std::string_view problem)
{
    // The name ends at the first of these marks, so "Goals[1].Amount: ..." gives "Goals". Without
    // one, find_first_of returns npos and the whole text is kept.
    const auto end = problem.find_first_of(":[.");
    const std::string_view field = problem.substr(0, end);
    // Boosters have no row of their own and are drawn in the grid, so their problems are marked
    // there.
    return std::string(field == "Boosters" ? GridField : field);
}

const std::string& LevelEditorScreen::MessageText() const
{
    // Static because the method returns a reference, which has to outlive the call when there is
    // no label.
    static const std::string none;
    return Message ? Message->Text() : none;
}

void LevelEditorScreen::Say(std::string text)
{
    if (Message)
        Message->SetText(std::move(text));
}

void LevelEditorScreen::Refresh()
{
    const LevelData& level = Draft().Level();
    for (std::size_t i = 0; i < NumberFields.size(); ++i)
        if (Values[i])
            Values[i]->SetText(std::to_string(level.*NumberFields[i].Member));
    for (std::size_t i = 0; i < ColorToggles.size(); ++i)
        if (ColorToggles[i])
            ColorToggles[i]->Tint = std::count(level.AvailableColors.begin(),
                                               level.AvailableColors.end(), ColorTileType(i))
                                        ? ToggleOn
                                        : ToggleOff;
    // Bounded by both lists, since the toggles are a vector the scene fills and may be fewer than
    // the powerups.
    for (std::size_t i = 0; i < PowerupToggles.size() && i < Powerups.size(); ++i)
        PowerupToggles[i]->Tint = level.*Powerups[i].Offered ? ToggleOn : ToggleOff;
    if (FileLabel)
        FileLabel->SetText(Draft().File.empty() ? DefaultFile(level.Number).filename().string()
                                                : Draft().File.filename().string());
    RefreshGrid();
    RefreshGoals();
    RefreshProblem();
}

void LevelEditorScreen::ShowCell(const GridCell& cell, Platform::Gui::Image& square,
                                 Platform::Gui::Image& tile, Platform::Gui::Image& booster) const
{
    const LevelTileData& data = cell.Tile;
    // The order matters: a hole is drawn as a hole whatever its slot type says.
    square.Tint = data.TileType == TileType::Hole    ? HoleSquare
                  : data.SlotType == SlotType::Ice   ? IceSquare
                  : data.SlotType == SlotType::Jelly ? JellySquare
                                                     : CellSquare;
    square.Sprite = At(Sprites.Slots, data.SlotType);
    const Platform::Render::Sprite* picture =
        data.TileType == TileType::Color         ? At(Sprites.Colors, data.ColorTileType)
        : data.TileType == TileType::RandomColor ? At(Sprites.Colors, data.RandomColorTileType)
        : data.TileType == TileType::Blocker     ? At(Sprites.Blockers, data.BlockerType)
        : data.TileType == TileType::Collectible ? At(Sprites.Collectibles, data.CollectibleType)
                                                 : nullptr;
    tile.Sprite = picture;
    tile.Tint = data.TileType == TileType::RandomColor ? RandomTint : ToggleOn;
    // A cell with no tile picture hides the image object, so a picture left from an earlier redraw
    // does not stay visible.
    tile.GetGameObject().SetActive(picture != nullptr);
    booster.GetGameObject().SetActive(cell.Booster.has_value());
    if (cell.Booster)
        booster.Sprite = At(Sprites.Boosters, *cell.Booster);
}

void LevelEditorScreen::RefreshGrid()
{
    const LevelData& level = Draft().Level();
    const auto* area = GridArea ? GridArea->GetComponent<Platform::Gui::RectTransform>() : nullptr;
    if (!area)
        return;
    const Platform::Vector2 size = area->Layout.SizeDelta;
    const float side = LevelEditorGrid::CellSide(size, level.Width, level.Height);
    for (std::size_t i = 0; i < Cells.size(); ++i)
    {
        // The cell objects are laid out for the largest board, so their index is read with MaxSide
        // as the row length. Those beyond the current sides are hidden and not read from the
        // record.
        const BoardCell cell = BoardCell::FromIndex(std::int32_t(i), LevelData::MaxSide);
        const bool shown = cell.X < level.Width && cell.Y < level.Height;
        Cells[i]->GetGameObject().SetActive(shown);
        if (!shown)
            continue;
        // The record uses its own width as the row length: on a board 5 wide, cell (2, 1) is tile
        // 1 * 5 + 2 = 7, while its object sits at MaxSide + 2.
        const auto index = std::size_t(cell.ToIndex(level.Width));
        // The gap comes off the size but not off the spacing: with a side of 50 the squares are 46
        // wide and their centres still 50 apart, as CellAt expects.
        Cells[i]->GetComponent<Platform::Gui::RectTransform>()->Layout =
            Platform::Gui::RectLayout::Pinned(
                {0.5f, 0.5f}, {side - CellGap, side - CellGap},
                LevelEditorGrid::CellOffset(cell, side, level.Width, level.Height));
        // An empty booster list means no boosters at all; otherwise it must have an entry for each
        // tile. The three image lists must be equally long.
        ShowCell(
            {level.Tiles[index], level.Boosters.empty() ? std::nullopt : level.Boosters[index]},
            *Cells[i], *CellTiles[i], *CellBoosters[i]);
    }
}

void LevelEditorScreen::RefreshGoals()
{
    const LevelData& level = Draft().Level();
    for (std::size_t i = 0; i < Goals.size(); ++i)
    {
        // A missing row is skipped, but a row that is set must have its icon and amount set too.
        if (!Goals[i].Row)
            continue;
        const bool shown = i < level.Goals.size();
        Goals[i].Row->SetActive(shown);
        if (!shown)
            continue;
        const LevelGoalData& goal = level.Goals[i];
        Goals[i].Amount->SetText(std::to_string(goal.Amount));
        Goals[i].Icon->Tint = goal.Type == GoalType::CollectRandomTiles ? RandomTint : ToggleOn;
        Goals[i].Icon->Sprite =
            goal.Type == GoalType::CollectTiles ? At(Sprites.Colors, goal.ColorTileType)
            : goal.Type == GoalType::CollectRandomTiles
                ? At(Sprites.Colors, goal.RandomColorTileType)
            : goal.Type == GoalType::CollectSlots ? At(Sprites.Slots, goal.SlotType)
            : goal.Type == GoalType::CollectBlockers
                ? At(Sprites.Blockers, goal.BlockerType)
                : At(Sprites.Collectibles, goal.CollectibleType);
    }
}

void LevelEditorScreen::RefreshProblem()
{
    const std::string problem = Problem();
    const std::string field = FieldOf(problem);
    if (ProblemText)
        ProblemText->SetText(problem);
    // An empty field means there is no problem or none that names a field, and the test keeps a
    // mark with an empty name hidden then.
    for (auto& [name, mark] : ProblemMarks)
        mark->GetGameObject().SetActive(!field.empty() && name == field);
}

} // namespace Quillaby
