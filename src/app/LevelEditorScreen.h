#pragma once

#include "core/BoardCell.h"
#include "core/GridCell.h"
#include "core/LevelData.h"
#include "core/PlatformParts.h"
#include "platform/render/Color.h"
#include "platform/util/Translation.h"
#include "ui/BaseScreen.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillaby
{

class LevelDraft;
class ScreenTransition;

// The pictures the editor paints cells with, each list indexed by its
// enumeration's values in order.
struct LevelEditorSprites
{
    std::vector<const Platform::Render::Sprite*> Colors;
    std::vector<const Platform::Render::Sprite*> Blockers;
    std::vector<const Platform::Render::Sprite*> Collectibles;
    std::vector<const Platform::Render::Sprite*> Slots;
    std::vector<const Platform::Render::Sprite*> Boosters;
};

// The level editor's screen: the record of the LevelDraft service drawn as a
// grid painted from a palette, the record's fields with their steppers and
// toggles, undo and redo, saving, opening and the play-test. Every control
// edits through the draft, so each edit is one step of its history.
class LevelEditorScreen : public BaseScreen
{
public:
    static constexpr const char* ObjectName = "LevelEditorScreen";
    static constexpr int MaxGoals = 4;

    // A whole-number field with its stepper; Width and Height resize the grid.
    struct NumberField
    {
        std::string_view Name;
        const char* Caption;
        std::int32_t LevelData::*Member;
        std::int32_t Step;
    };
    static constexpr std::array<NumberField, 7> NumberFields{{
        {"Number", Platform::TrNoop("Level"), &LevelData::Number, 1},
        {"Width", Platform::TrNoop("Columns"), &LevelData::Width, 1},
        {"Height", Platform::TrNoop("Rows"), &LevelData::Height, 1},
        {"Moves", Platform::TrNoop("Moves"), &LevelData::Moves, 1},
        {"Star1Score", Platform::TrNoop("1 star"), &LevelData::Star1Score, 100},
        {"Star2Score", Platform::TrNoop("2 stars"), &LevelData::Star2Score, 100},
        {"Star3Score", Platform::TrNoop("3 stars"), &LevelData::Star3Score, 100},
    }};
    // The rows a problem of the level check can name besides the number fields.
    static constexpr std::string_view ColorsField = "AvailableColors";
    static constexpr std::string_view GoalsField = "Goals";
    static constexpr std::string_view GridField = "Tiles";

    // One row of the goal list as the builder made it.
    struct GoalRow
    {
        Platform::GameObject* Row = nullptr;
        Platform::Gui::Image* Icon = nullptr;
        Platform::Gui::Label* Amount = nullptr;
    };

    // Set in the scene.
    ScreenTransition* ToGame = nullptr;
    ScreenTransition* ToMap = nullptr;
    LevelEditorSprites Sprites;
    // The grid's area and one cell object per cell of the largest board (a
    // tile picture and a booster picture as its children), row by row.
    Platform::GameObject* GridArea = nullptr;
    std::vector<Platform::Gui::Image*> Cells;
    std::vector<Platform::Gui::Image*> CellTiles;
    std::vector<Platform::Gui::Image*> CellBoosters;
    // Index for index with NumberFields.
    std::array<Platform::Gui::Label*, NumberFields.size()> Values{};
    // A field's problem mark beside it, by the field's name in the record.
    std::vector<std::pair<std::string, Platform::Gui::Label*>> ProblemMarks;
    std::array<Platform::Gui::Image*, 6> ColorToggles{};
    std::vector<Platform::Gui::Image*> PowerupToggles;
    std::array<GoalRow, MaxGoals> Goals{};
    std::vector<Platform::Gui::Image*> BrushButtons;
    // What the last save, open or play-test said; the level check's problem.
    Platform::Gui::Label* Message = nullptr;
    Platform::Gui::Label* ProblemText = nullptr;
    Platform::Gui::Label* FileLabel = nullptr;

    // Shows a cell on a square with its tile and booster pictures over it
    // (the grid's cells and the palette's brushes).
    void ShowCell(const GridCell& cell, Platform::Gui::Image& square, Platform::Gui::Image& tile,
                  Platform::Gui::Image& booster) const;

    LevelDraft& Draft();
    // The brush is the draft's, so it is still chosen after a play-test.
    const std::string& Brush();
    void ChooseBrush(const std::string& token);
    // Paints the brush on a cell; a stroke (a drag) is one step of the history.
    void Paint(BoardCell cell, int stroke = 0);
    int NewStroke() { return ++strokes; }
    void StepField(std::size_t field, int direction);
    void ToggleColor(int color);
    void TogglePowerup(std::size_t powerup);
    void AddGoal();
    void RemoveGoal(std::size_t goal);
    // The next kind of goal (each colour, each random colour, each slot, each
    // blocker, each treat), the amount kept.
    void CycleGoal(std::size_t goal);
    void StepGoalAmount(std::size_t goal, int direction);
    void Undo();
    void Redo();
    // One edit of the draft (a step of its history), then shown.
    void Apply(const std::function<void(LevelData&)>& change, int stroke = 0);
    // Writes the level file when the level check finds no problem; else shows
    // the problem beside its field and writes nothing.
    bool Save();
    // Reads a level file into the draft (one step of the history); a file the
    // reader refuses changes nothing and shows why.
    bool Open(const std::filesystem::path& file);
    // The game scene on the draft's record; it comes back here.
    void PlayTest();
    void Leave();

    // The level check's problem with the draft, "" when none.
    std::string Problem() const;
    // The field the problem names ("Moves", "Goals", ...).
    static std::string FieldOf(std::string_view problem);
    const std::string& MessageText() const;

    // Where a level without a file of its own is saved.
    static std::filesystem::path DefaultFile(std::int32_t number);

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Refresh();
    void RefreshGrid();
    void RefreshGoals();
    void RefreshProblem();
    void Say(std::string text);

    LevelDraft* draft = nullptr;
    int strokes = 0;
};

} // namespace Quillaby
