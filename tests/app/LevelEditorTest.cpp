/*
 * Works the level editor through its buttons, keys and drags, then checks the level record behind
 * it, the saved file or what the screen shows. The record lives in a LevelDraft held by the app's
 * services, which the fixture replaces before it loads the editor scene. Several tests leave for a
 * play-test and return, and rely on the draft, its undo history and the chosen brush lasting
 * through the change of scene. Buttons act after a delay, so each press and scene change is
 * followed by stepped time.
 */
#include "app/EditorScene.h"
#include "app/LevelEditorScreen.h"
#include "app/ScreenScenes.h"
#include "core/CellToken.h"
#include "core/LevelDraft.h"
#include "core/LevelReader.h"
#include "core/ProgressKeys.h"
#include "game/GameScreen.h"
#include "game/PausePopup.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/input/Key.h"
#include "platform/prefs/IPrefs.h"
#include "platform/resources/TextFile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "support/GameFixture.h"
#include "support/LevelSketch.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace Quillaby
{
namespace
{

using Platform::Input::Key;

// Each call builds an equal record, so tests compare the draft with a new SmallLevel() to show
// that nothing has changed or that everything was undone.
LevelData SmallLevel()
{
    LevelSketch sketch;
    sketch.Rows = {"c0 c1 c2 c3", "c1 c2 c3 c0", "c2 c3 c0 c1"};
    sketch.Goals = R"({"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 5})";
    sketch.Colors = {0, 1, 2, 3};
    return PlayLevel(sketch);
}

class LevelEditor : public ::testing::Test
{
protected:
    void Open(const LevelData& level, const std::filesystem::path& file = {})
    {
        // The draft must be in place before the scene loads, so that the editor comes up showing
        // this level. Assigning a new draft also replaces whatever an earlier one held, and the
        // file is set afterwards because the assignment would overwrite it.
        Draft() = LevelDraft(level);
        Draft().File = file;
        game.App().LoadScene(EditorScene::Name);
        game.StepSeconds(1);
        ASSERT_NE(Editor(), nullptr);
    }

    LevelDraft& Draft() { return game.App().GetServices().Get<LevelDraft>(); }
    // Null when the current scene has no editor, which the tests use to tell whether they are in
    // it.
    LevelEditorScreen* Editor() { return game.Scene().FindObjectOfType<LevelEditorScreen>(); }
    // Refers to the draft itself, so its content follows later edits; a test that needs an earlier
    // state has to copy it.
    const LevelData& Level() { return Draft().Level(); }
    std::vector<std::string> Grid() { return CellToken::FormatGrid(Level()); }

    void Press(const std::string& name)
    {
        ASSERT_TRUE(game.Press(name)) << name;
        // A button acts once its press has popped.
        game.StepSeconds(0.5f);
    }

    void Drag(std::initializer_list<BoardCell> cells)
    {
        // The cells are first turned into screen points and then sent as one drag, so the whole
        // path is a single stroke. A cell outside the grid has no point and stops the drag with a
        // failure.
        std::vector<Platform::Vector2> points;
        for (const BoardCell cell : cells)
        {
            const auto point = game.EditorCellScreenPosition(cell);
            ASSERT_TRUE(point) << cell.X << "," << cell.Y;
            points.push_back(*point);
        }
        game.DragAlong(points);
        game.StepFrames(2);
    }

    bool MarkShown(const std::string& field)
    {
        // The mark is found by name: the field "Moves" has its mark at
        // "Canvas/Layout/MovesProblem". A mark that does not exist counts as not shown.
        const Platform::GameObject* mark = game.Scene().Find("Canvas/Layout/" + field + "Problem");
        return mark && mark->ActiveInHierarchy();
    }

    // The test framework makes a new fixture object for each test, so no draft or preference held
    // by the game carries over.
    GameFixture game;
};

TEST_F(LevelEditor, ADragPaintsARunOfCellsUndoneAndRedoneAsOneStep)
{
    Open(SmallLevel());
    Press("Brush:stone");
    // Cells are column first, then row, so {2, 1} is the third cell of the second row. The stroke
    // turns a corner to cover more than one row.
    Drag({{0, 0}, {1, 0}, {2, 0}, {2, 1}});
    EXPECT_EQ(Grid(),
              (std::vector<std::string>{"stone stone stone c3", "c1 c2 stone c0", "c2 c3 c0 c1"}));
    Press("Brush:/ice");
    Drag({{3, 2}});
    // This brush adds to the cell: the tile c1 stays and gets the ice.
    EXPECT_EQ(Grid().back(), "c2 c3 c0 c1/ice");

    Press("Undo");
    EXPECT_EQ(Grid().back(), "c2 c3 c0 c1");
    // The second undo takes back all four stone cells at once, since they came from one drag.
    Press("Undo");
    EXPECT_EQ(Level(), SmallLevel());
    Press("Redo");
    // Redo brings back only the step undone last, the stones; the ice would need another one.
    EXPECT_EQ(Grid().front(), "stone stone stone c3");
    // The keyboard's Ctrl+Z and Ctrl+Shift+Z do the same.
    game.PressKey(Key::Undo);
    game.StepFrames(2);
    EXPECT_EQ(Level(), SmallLevel());
    game.PressKey(Key::Redo);
    game.StepFrames(2);
    EXPECT_EQ(Grid().front(), "stone stone stone c3");
}

TEST_F(LevelEditor, TheGridGrowsAndShrinksWithinTheReadersLimits)
{
    Open(SmallLevel());
    // The level starts 4 wide, so this is more presses than the limit needs; the surplus ones must
    // change nothing.
    for (int press = 0; press < LevelData::MaxSide; ++press)
        Press("WidthPlus");
    EXPECT_EQ(Level().Width, LevelData::MaxSide);
    // Columns count from 0, so the last one is MaxSide - 1; a position for it shows that the
    // screen grew along with the record.
    EXPECT_TRUE(game.EditorCellScreenPosition({LevelData::MaxSide - 1, 2}));
    for (int press = 0; press < LevelData::MaxSide; ++press)
        Press("HeightMinus");
    EXPECT_EQ(Level().Height, LevelDraft::MinHeight);
    // The second row must be gone from the screen too, not just from the record.
    EXPECT_FALSE(game.EditorCellScreenPosition({0, 1}));
    EXPECT_EQ(LevelReader::Validate(Level()), "");
    // The cell painted on the grid's new column is the record's.
    Press("Brush:donut");
    Drag({{LevelData::MaxSide - 1, 0}});
    // Takes the text after the last space, which is the token of the row's last cell.
    EXPECT_EQ(Grid().front().substr(Grid().front().rfind(' ') + 1), "donut");
}

TEST_F(LevelEditor, GoalsAreAddedChangedAndRemoved)
{
    Open(SmallLevel());
    Press("AddGoal");
    ASSERT_EQ(Level().Goals.size(), 2u);
    // One step of the kind moves the new goal to Color2, as checked below.
    Press("Goal2Kind");
    Press("Goal2Plus");
    Press("Goal2Plus");
    // A copy, because the list changes below and the goal is compared again afterwards.
    const LevelGoalData added = Level().Goals[1];
    EXPECT_EQ(added.Type, GoalType::CollectTiles);
    EXPECT_EQ(added.ColorTileType, ColorTileType::Color2);
    EXPECT_EQ(added.Amount, 12);
    // Stepping through every kind comes back round to the first.
    for (int kind = 0; kind < 20; ++kind)
        Press("Goal2Kind");
    // The 20 presses end where they began only if the number of kinds divides 20, so a change to
    // the list of kinds may call for another count here.
    EXPECT_EQ(Level().Goals[1], added);
    Press("Goal1Remove");
    ASSERT_EQ(Level().Goals.size(), 1u);
    // With the first goal removed, the second moves up to index 0 and keeps its values.
    EXPECT_EQ(Level().Goals[0], added);
    Press("Undo");
    EXPECT_EQ(Level().Goals.size(), 2u);
}

TEST_F(LevelEditor, TheLevelsFieldsFollowTheirControls)
{
    Open(SmallLevel());
    Press("MovesPlus");
    Press("Star3ScorePlus");
    // The colour buttons are switches: Color5 was off and is added, while Color1 was on and is
    // taken out.
    Press("Color5");
    Press("Color1");
    Press("OfferBomb");
    EXPECT_EQ(Level().Moves, 31);
    EXPECT_EQ(Level().Star3Score, 190);
    EXPECT_EQ(Level().AvailableColors,
              (std::vector<ColorTileType>{ColorTileType::Color2, ColorTileType::Color3,
                                          ColorTileType::Color4, ColorTileType::Color5}));
    EXPECT_TRUE(Level().IsBombAvailable);
    // The record alone is not enough; the label beside the control must show the new value too.
    const auto* moves = game.Scene().Find("Canvas/Layout/MovesValue");
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(moves->GetComponent<Platform::Gui::Label>()->Text(), "31");
}

TEST_F(LevelEditor, SavesAFileTheReaderReadsBackToTheSameRecord)
{
    TempFolder folder;
    // The "levels" folder does not exist yet, so saving has to create it.
    const std::filesystem::path file = folder.Path() / "levels" / "mine.json";
    Open(SmallLevel(), file);
    Press("Brush:c4");
    Drag({{1, 1}});
    Press("Brush:+star");
    Drag({{1, 1}});
    Press("OfferSwap");
    Press("Save");
    const auto text = Platform::ReadTextFile(file, 1 << 20);
    ASSERT_TRUE(text.Text) << text.Error;
    const auto read = LevelReader::Parse(*text.Text, file.string());
    ASSERT_TRUE(read.Ok()) << read.Error;
    // Compares the record parsed from the file with the draft, so a field lost in writing or
    // reading shows up here.
    EXPECT_EQ(*read.Value, Level());
    EXPECT_NE(Editor()->MessageText().find("mine.json"), std::string::npos)
        << Editor()->MessageText();

    // And the editor opens it again as it was saved.
    Press("MovesPlus");
    ASSERT_TRUE(Editor()->Open(file));
    EXPECT_EQ(Level(), *read.Value);
}

TEST_F(LevelEditor, AnInvalidLevelShowsItsProblemBesideTheFieldAndIsNotSaved)
{
    TempFolder folder;
    const std::filesystem::path file = folder.Path() / "bad.json";
    LevelData level = SmallLevel();
    // One move is still accepted, so no mark shows at first; a single press of minus takes it to 0
    // and makes the level invalid.
    level.Moves = 1;
    Open(level, file);
    EXPECT_FALSE(MarkShown("Moves"));
    Press("MovesMinus");
    EXPECT_TRUE(MarkShown("Moves"));
    EXPECT_FALSE(MarkShown("Star3Score"));
    Press("Save");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(Editor()->MessageText(), "Not saved");
    const auto* problem = game.Scene().Find("Canvas/Layout/ProblemText");
    ASSERT_NE(problem, nullptr);
    // Searching from position 0 only finds the text at the very start, so the message must begin
    // with the field's name.
    EXPECT_EQ(problem->GetComponent<Platform::Gui::Label>()->Text().rfind("Moves: ", 0), 0u)
        << problem->GetComponent<Platform::Gui::Label>()->Text();
    // A play-test of it is refused too.
    Press("PlayTest");
    game.StepSeconds(1);
    // The editor is still on screen, so no play-test was started.
    EXPECT_NE(Editor(), nullptr);

    Press("MovesPlus");
    EXPECT_FALSE(MarkShown("Moves"));
    for (const char* color : {"Color1", "Color2", "Color3", "Color4"})
        Press(color);
    // All four colours of the level are now switched off, and an empty choice is a problem of its
    // own.
    EXPECT_TRUE(MarkShown(std::string(LevelEditorScreen::ColorsField)));
}

TEST_F(LevelEditor, AFileTheReaderRefusesIsNotOpenedAndItsMessageShown)
{
    TempFolder folder;
    folder.Write("broken.json", R"({"Number": 1, "Width": 3, "Height": 1, "Grid": ["c0 c9 c1"]})");
    Open(SmallLevel(), folder.Path() / "mine.json");
    EXPECT_FALSE(Editor()->Open(folder.Path() / "broken.json"));
    EXPECT_NE(Editor()->MessageText().find("broken.json"), std::string::npos)
        << Editor()->MessageText();
    EXPECT_EQ(Level(), SmallLevel());
    // A refused file must not become the one that the next save writes to.
    EXPECT_EQ(Draft().File, folder.Path() / "mine.json");
}

TEST_F(LevelEditor, APlayTestPlaysTheEditedRecordAndComesBackToTheEdits)
{
    Open(SmallLevel());
    Press("MovesMinus");
    Press("Brush:wood");
    Drag({{3, 2}});
    // Copied here, to compare with both the level being played and the draft found on return.
    const LevelData edited = Level();
    Press("PlayTest");
    game.StepSeconds(2);
    // Read once the play-test is running, so the comparisons below are about what leaving it
    // costs.
    const int lives = game.Prefs().GetInt(ProgressKeys::NumLives);
    ASSERT_NE(game.Scene().FindObjectOfType<GameScreen>(), nullptr);
    EXPECT_TRUE(game.Screen().IsPlayTest());
    EXPECT_EQ(game.Screen().GetLevelData(), edited);
    // Clears whatever popup the start of the level has opened, so that the next press reaches the
    // screen's own button.
    game.CloseAllPopups();
    game.StepSeconds(1);
    Press("Pause");
    game.StepSeconds(1);
    Press("Quit");
    game.StepSeconds(1);
    // Quitting from the pause popup asks first, and this is the yes.
    Press("Accept");
    game.StepSeconds(2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Level(), edited);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), lives);
    // The exit asks nothing: no life is at stake.
    Press("PlayTest");
    game.StepSeconds(2);
    game.CloseAllPopups();
    game.StepSeconds(1);
    Press("Exit");
    game.StepSeconds(2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NumLives), lives);
    // The history is there too.
    Press("Undo");
    // The first undo takes back the wood and the second the move count, the two edits made before
    // the play-test.
    EXPECT_EQ(Grid().back(), "c2 c3 c0 c1");
    Press("Undo");
    EXPECT_EQ(Level(), SmallLevel());
}

// A designer tells the brushes apart by their pictures alone.
TEST_F(LevelEditor, NoTwoBrushesShowTheSamePicture)
{
    Open(SmallLevel());
    // The square's sprite and tint, the tile's sprite and tint, the booster's
    // sprite and size.
    using Look = std::tuple<const void*, float, float, float, float, const void*, float, float,
                            const void*, float>;
    std::vector<std::pair<Look, std::string>> looks;
    const std::vector<std::string>& brushes = LevelEdits::Brushes();
    // Buttons and brush tokens are paired by index below, so their numbers must match.
    ASSERT_EQ(Editor()->BrushButtons.size(), brushes.size());
    for (std::size_t i = 0; i < brushes.size(); ++i)
    {
        const std::string& token = brushes[i];
        const Platform::GameObject* picture =
            Editor()->BrushButtons[i]->GetGameObject().Find("Picture");
        ASSERT_NE(picture, nullptr) << token;
        // Treats a hidden part like a missing one. A sprite left on an inactive part would
        // otherwise make two brushes count as different although they look the same.
        const auto shown = [&](const char* part) -> const Platform::Gui::Image*
        {
            const Platform::GameObject* object = picture->Find(part);
            return object && object->ActiveInHierarchy()
                       ? object->GetComponent<Platform::Gui::Image>()
                       : nullptr;
        };
        const auto* square = picture->GetComponent<Platform::Gui::Image>();
        const auto* tile = shown("Tile");
        const auto* booster = shown("Booster");
        const Look look{square->Sprite,
                        square->Tint.R,
                        square->Tint.G,
                        square->Tint.B,
                        square->Tint.A,
                        tile ? tile->Sprite : nullptr,
                        tile ? tile->Tint.R : 0,
                        tile ? tile->Tint.A : 0,
                        booster ? booster->Sprite : nullptr,
                        booster ? booster->GetGameObject()
                                      .GetComponent<Platform::Gui::RectTransform>()
                                      ->Layout.SizeDelta.X
                                : 0};
        // Each brush is compared with those before it, so every pair is checked once and a failure
        // names both.
        for (const auto& [other, name] : looks)
            EXPECT_NE(look, other) << token << " looks like " << name;
        looks.emplace_back(look, token);
    }
}

TEST_F(LevelEditor, TheChosenBrushIsStillChosenAfterAPlayTest)
{
    Open(SmallLevel());
    Press("Brush:stone");
    Press("PlayTest");
    game.StepSeconds(2);
    ASSERT_NE(game.Scene().FindObjectOfType<GameScreen>(), nullptr);
    game.CloseAllPopups();
    game.StepSeconds(1);
    Press("Exit");
    game.StepSeconds(2);
    ASSERT_NE(Editor(), nullptr);
    // The editor is looked up again after the return, so this asks the screen now showing, and the
    // drag after it shows that the brush also paints.
    EXPECT_EQ(Editor()->Brush(), "stone");
    Drag({{0, 0}});
    EXPECT_EQ(Grid().front(), "stone c1 c2 c3");
}

// A play-test takes no life, so its questions must not threaten one.
TEST_F(LevelEditor, APlayTestsPauseAsksWithoutSpeakingOfALife)
{
    Open(SmallLevel());
    Press("PlayTest");
    game.StepSeconds(2);
    game.CloseAllPopups();
    game.StepSeconds(1);
    for (const auto& [key, title, question] :
         {std::tuple{"Restart", PausePopup::RestartTitle, PausePopup::PlayTestRestartQuestion},
          std::tuple{"Quit", PausePopup::QuitTitle, PausePopup::PlayTestQuitQuestion}})
    {
        // Forgets the popups recorded so far, so that the list checked below holds just the two
        // from this round.
        game.ClearOpenedPopups();
        Press("Pause");
        game.StepSeconds(1);
        Press(key);
        game.StepSeconds(1);
        ASSERT_EQ(game.OpenedPopupNames(),
                  (std::vector<std::string>{"PausePopup", "ConfirmationPopup"}));
        const std::vector<std::string>& texts = game.OpenedPopups().back().Texts;
        EXPECT_EQ(texts, (std::vector<std::string>{title, question, "Yes", "No"})) << key;
        for (const std::string& text : texts)
            EXPECT_EQ(text.find("life"), std::string::npos) << key << ": " << text;
        // Closes the question unanswered, so the play-test goes on and the next round can pause it
        // again.
        game.CloseAllPopups();
        game.StepSeconds(1);
    }
}

TEST_F(LevelEditor, AWonPlayTestStoresNothingAndReturnsToTheEditor)
{
    LevelSketch sketch;
    // The top row starts with three c0 tiles and the goal asks for three of Color1, so the one
    // drag below wins the level.
    sketch.Rows = {"c0 c0 c0 c1", "c1 c2 c3 c2", "c2 c3 c1 c3"};
    sketch.Goals = R"({"Type": "CollectTiles", "ColorTileType": "Color1", "Amount": 3})";
    sketch.Colors = {0, 1, 2, 3};
    // The number picks which progress keys are checked after the win.
    sketch.Number = 2;
    Open(PlayLevel(sketch));
    Press("PlayTest");
    game.StepSeconds(2);
    ASSERT_NE(game.Scene().FindObjectOfType<GameScreen>(), nullptr);
    game.CloseAllPopups();
    game.StepSeconds(1);
    game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
    // Leaves time for the chain and the win to play out before the popup is closed.
    game.StepSeconds(6);
    ASSERT_TRUE(game.Screen().PlayerWon());
    EXPECT_FALSE(game.Prefs().HasKey(ProgressKeys::LevelStars(2)));
    EXPECT_FALSE(game.Prefs().HasKey(ProgressKeys::LevelScore(2)));
    // Reads 0 while no progress has been stored, so the win has unlocked nothing.
    EXPECT_EQ(game.Prefs().GetInt(ProgressKeys::NextLevel), 0);
    ASSERT_TRUE(game.Press("Close"));
    game.StepSeconds(2);
    EXPECT_NE(Editor(), nullptr);
}

TEST_F(LevelEditor, TheMapOffersTheEditorOnlyWithTheStoreSetting)
{
    game.App().LoadScene(ScreenScenes::MapSceneName);
    game.StepSeconds(1);
    const auto names = game.ReachableButtonNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Editor"), 0);
    game.Prefs().SetInt(ProgressKeys::EditorEnabled, 1);
    // The map is loaded again after the setting is stored, so that it comes up with the button.
    game.App().LoadScene(ScreenScenes::MapSceneName);
    game.StepSeconds(1);
    Press("Editor");
    game.StepSeconds(2);
    EXPECT_NE(Editor(), nullptr);
}

} // namespace
} // namespace Quillaby
