/*
 * Builds the level editor's scene in code and wires it to one LevelEditorScreen. Build picks one
 * of two layout tables by the window's size, then creates the canvas, the screen object and,
 * through the helpers, the parts. The helpers hand the screen pointers to the images and labels it
 * works with, while the buttons' listeners call back into it by index or token, so the order in
 * which its lists are filled matters. In the upright layout the heights chain downwards: the end
 * of the fields places the goals, and the end of the goals places the bot test's panel.
 */
#include "app/EditorScene.h"

#include "app/ArtPalette.h"
#include "app/EditorBotPanel.h"
#include "app/LevelEditorGrid.h"
#include "app/LevelEditorScreen.h"
#include "app/ScreenScenes.h"
#include "app/TemplateArt.h"
#include "app/UiKit.h"
#include "core/CellToken.h"
#include "core/EnumNames.h"
#include "core/LevelDraft.h"
#include "core/PowerupFacts.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaling.h"
#include "platform/gui/Image.h"
#include "platform/gui/Label.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/TextEffect.h"
#include "platform/gui/UiFactory.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "ui/AnimatedButton.h"
#include "ui/ScreenTransition.h"
#include "ui/SetFps.h"

#include <optional>
#include <string>

namespace Quillaby::EditorScene
{

using namespace Platform;
using Gui::RectLayout;
using Render::Color;
using Render::SpriteAtlas;
namespace UiFactory = Gui::UiFactory;

namespace
{

struct Place
{
    float X, Y, W, H;
};

// Where the parts go, in canvas units; every box is placed from its top-left
// corner, y down.
struct Layout
{
    Vector2 Area;
    Place Grid;
    // Only the top is given: the palette starts at Grid.X, and its width follows from BrushSide
    // and BrushesPerRow.
    float PaletteTop;
    // The left edge of the number fields, the toggles and the goals, and of the bot test's panel
    // when BotPanel is empty.
    float FieldsLeft;
    float FieldsTop;
    Place File, Undo, Redo, Save, PlayTest, ProblemText, Message;
    // None: the bot test's panel goes under the goals.
    std::optional<Place> BotPanel;
};

// A column: the commands over the grid, the fields beside it.
constexpr Layout Upright{{1080, 1400},
                         {10, 130, 540, 540},
                         690,
                         560,
                         130,
                         {130, 10, 200, 110},
                         {340, 25, 240, 80},
                         {590, 25, 240, 80},
                         {840, 25, 230, 80},
                         {10, 972, 540, 90},
                         {10, 1072, 540, 200},
                         {10, 1282, 540, 100},
                         std::nullopt};
// Three columns for a flat window, short enough that the bot test's smallest
// texts stay readable at 1280x720: grid and palette, fields, then the file,
// the play-test and the bot test.
constexpr Layout Flat{{1636, 920},
                      {10, 130, 500, 500},
                      640,
                      570,
                      10,
                      {1090, 10, 300, 110},
                      {130, 25, 205, 80},
                      {345, 25, 205, 80},
                      {1400, 25, 226, 80},
                      {1090, 130, 536, 90},
                      {1090, 230, 536, 170},
                      {1090, 410, 536, 80},
                      Place{1090, 500, 536, 410}};
constexpr float BrushSide = 64;
// Eight squares of 64 with gaps of 4 take 8 * 64 + 7 * 4 = 540 units, the width of the upright
// grid. In the flat layout the palette runs from 10 to 550, so a ninth brush in a row would reach
// into the fields at 570.
constexpr int BrushesPerRow = 8;
// Matches StepperRow, whose plus key ends at 450 + 60 = 510. In the flat layout the column then
// ends at 570 + 510 = 1080, 10 units before the third column, so a wider row needs new layout
// tables as well.
constexpr float FieldsWidth = 510;
constexpr float RowHeight = 62;
constexpr float FontSize = 36;
constexpr Color Panel = Color::FromBytes(0x2B, 0x1E, 0x4A, 140);
constexpr Color Key = Color::FromBytes(0x5B, 0x3C, 0xC8);
constexpr Color ProblemInk = Color::FromBytes(0xFF, 0x8A, 0x80);
constexpr Color Backdrop = Color::FromBytes(0x36, 0x27, 0x88);

// Turns a top-left corner with y down into the position of the centre with y up, counted from the
// parent's top-left anchor. The upright Undo key, (340, 25, 240, 80), gets its centre at (460,
// -65).
RectLayout Box(float x, float y, float w, float h)
{
    return RectLayout::Pinned({0, 1}, {w, h}, {x + w / 2, -(y + h / 2)});
}

RectLayout Box(const Place& place)
{
    return Box(place.X, place.Y, place.W, place.H);
}

SpriteAtlas& AtlasOf(Scene& scene)
{
    return scene.GetServices().Get<Render::Renderer>().Atlas();
}

// Gives one entry per name and a null entry for a null name, so the sprites after a gap keep their
// index.
std::vector<const Render::Sprite*> Art(SpriteAtlas& atlas, std::initializer_list<const char*> names)
{
    std::vector<const Render::Sprite*> sprites;
    for (const char* name : names)
        sprites.push_back(name ? TemplateArt::Find(atlas, name) : nullptr);
    return sprites;
}

// The position of a name in its list is its index, so names must not be reordered on their own.
// The null at the head of the slot list keeps ice at 1 and jelly at 2.
LevelEditorSprites Sprites(SpriteAtlas& atlas)
{
    return {Art(atlas, {"tile_color1", "tile_color2", "tile_color3", "tile_color4", "tile_color5",
                        "tile_color6"}),
            Art(atlas, {"blocker_grass", "blocker_stone", "blocker_wood"}),
            Art(atlas, {"collectible_cake", "collectible_cupcake", "collectible_donut"}),
            Art(atlas, {nullptr, "slot_ice", "slot_jelly"}),
            Art(atlas, {"arrows_horizontal", "arrows_vertical", "arrows_diagonal_left",
                        "arrows_diagonal_right", "cross", "booster_star"})};
}

// A key with a caption, such as "Undo".
AnimatedButton& Command(GameObject& root, const std::string& name, const RectLayout& layout,
                        const std::string& caption, Color tint = Key)
{
    AnimatedButton& button = UiKit::PlainButton(root, name, layout, tint);
    UiKit::Text(button.GetGameObject(), "Caption", RectLayout::Stretch(), caption, FontSize);
    return button;
}

// A square with a tile and a booster picture over it, none taking the pointer.
Gui::Image& CellPicture(GameObject& parent, const std::string& name, const RectLayout& layout,
                        Gui::Image*& tile, Gui::Image*& booster)
{
    Scene& scene = parent.GetScene();
    Gui::Image& square = UiFactory::CreateImage(scene, name, &parent, layout);
    // The pictures let a press through to what lies behind them: the brush's button in the
    // palette, the area in the grid.
    square.RaycastTarget = false;
    tile = &UiFactory::CreateImage(scene, "Tile", &square.GetGameObject(),
                                   RectLayout::Stretch(4, 4, 4, 4));
    tile->RaycastTarget = false;
    booster = &UiFactory::CreateImage(scene, "Booster", &square.GetGameObject(),
                                      RectLayout::Stretch(10, 10, 10, 10));
    booster->RaycastTarget = false;
    return square;
}

void BuildGrid(GameObject& root, LevelEditorScreen& screen, const Layout& at)
{
    Scene& scene = root.GetScene();
    Gui::Image& area = UiFactory::CreateImage(scene, "Grid", &root, Box(at.Grid), nullptr, Panel);
    screen.GridArea = &area.GetGameObject();
    area.GetGameObject().AddComponent<LevelEditorGrid>().Screen = &screen;
    // The pictures for a level of MaxSide by MaxSide are made here at once, whatever the size of
    // the level. Cells, CellTiles and CellBoosters run in parallel: one index gives the square,
    // the tile and the booster of the same cell.
    for (int i = 0; i < LevelData::MaxSide * LevelData::MaxSide; ++i)
    {
        Gui::Image* tile = nullptr;
        Gui::Image* booster = nullptr;
        // Every square starts as 10 by 10 in the middle of the area; this function gives none of
        // them a place of its own.
        screen.Cells.push_back(&CellPicture(area.GetGameObject(), "Cell" + std::to_string(i),
                                            RectLayout::Pinned({0.5f, 0.5f}, {10, 10}), tile,
                                            booster));
        screen.CellTiles.push_back(tile);
        screen.CellBoosters.push_back(booster);
    }
}

// Makes one button per brush in the order of LevelEdits::Brushes(), so an index into BrushButtons
// is also the index of the brush. Rows fill from the left: the brush at index 10 goes to column 2
// of row 1, at Grid.X + 136 and PaletteTop + 68.
void BuildPalette(GameObject& root, LevelEditorScreen& screen, const Layout& at)
{
    const auto& brushes = LevelEdits::Brushes();
    for (std::size_t i = 0; i < brushes.size(); ++i)
    {
        const std::string& token = brushes[i];
        const float x = at.Grid.X + float(i % BrushesPerRow) * (BrushSide + 4);
        const float y = at.PaletteTop + float(i / BrushesPerRow) * (BrushSide + 4);
        AnimatedButton& button =
            UiKit::PlainButton(root, "Brush:" + token, Box(x, y, BrushSide, BrushSide), Panel);
        // The listener holds a copy of the token, so it does not depend on a reference into the
        // brush list.
        button.OnClick.AddListener([&screen, token] { screen.ChooseBrush(token); });
        screen.BrushButtons.push_back(button.GetGameObject().GetComponent<Gui::Image>());
        // A slot or booster brush shows what it paints on an empty cell; the
        // brush that takes slots away shows a slot crossed out.
        const bool noSlot = token == "/none";
        // A slot token is only part of a cell, so "." goes in front of it to make a whole one that
        // can be parsed. A token without a leading '/' or '+' is used as it stands.
        const std::string shown = noSlot                                         ? "./ice"
                                  : token.front() == '/' || token.front() == '+' ? "." + token
                                                                                 : token;
        Gui::Image* tile = nullptr;
        Gui::Image* booster = nullptr;
        Gui::Image& square = CellPicture(button.GetGameObject(), "Picture",
                                         RectLayout::Stretch(6, 6, 6, 6), tile, booster);
        // A booster is parsed on the tile "c0", and that tile is emptied afterwards, which leaves
        // the booster alone in the picture. A token that does not parse falls back to a default
        // GridCell.
        const auto cell = CellToken::Parse(token.front() == '+' ? "c0" + token : shown);
        GridCell picture = cell.value_or(GridCell{});
        if (token.front() == '+')
            picture.Tile.TileType = TileType::Empty;
        screen.ShowCell(picture, square, *tile, *booster);
        // This comes after ShowCell, which is given the same images. The badge takes over the
        // booster image: a 26 unit square flush with the bottom-right corner replaces the
        // stretched layout, and the object is switched on whatever state ShowCell left it in.
        if (noSlot)
        {
            // A small badge in the corner, unlike the cross booster's picture.
            booster->Sprite = TemplateArt::Find(AtlasOf(root.GetScene()), "icon_close");
            booster->GetGameObject().GetComponent<Gui::RectTransform>()->Layout =
                RectLayout::Pinned({1, 0}, {26, 26}, {-13, 13});
            booster->GetGameObject().SetActive(true);
        }
    }
}

// Adds a "!" label and files it in ProblemMarks under the field's name, which is copied. Callers
// pass the names LevelEditorScreen defines, not the captions, because those are translated.
Gui::Label& ProblemMark(GameObject& root, LevelEditorScreen& screen, std::string_view field,
                        const RectLayout& layout)
{
    Gui::Label& mark =
        UiKit::Text(root, std::string(field) + "Problem", layout, "!", FontSize, ProblemInk);
    screen.ProblemMarks.emplace_back(std::string(field), &mark);
    return mark;
}

// Caption, problem mark, minus, value, plus, on one row of the fields.
Gui::Label& StepperRow(GameObject& root, const std::string& name, const std::string& caption,
                       Vector2 at, std::function<void(int)> step)
{
    // The caption ends at 250 and the minus key starts at 280; the 30 units between are left for
    // the mark, which the caller adds with ProblemMark.
    Gui::Label& label =
        UiKit::Text(root, name + "Caption", Box(at.X, at.Y, 250, RowHeight), caption, FontSize);
    label.Alignment = Gui::TextAlignment::Left;
    // Each of the two keys keeps its own copy of `step`, so the caller may pass a temporary.
    Command(root, name + "Minus", Box(at.X + 280, at.Y + 3, 60, RowHeight - 6), "-")
        .OnClick.AddListener([step] { step(-1); });
    Gui::Label& value =
        UiKit::Text(root, name + "Value", Box(at.X + 340, at.Y, 110, RowHeight), "", FontSize);
    Command(root, name + "Plus", Box(at.X + 450, at.Y + 3, 60, RowHeight - 6), "+")
        .OnClick.AddListener([step] { step(1); });
    return value;
}

// Stacks the number fields, the colour toggles and the powerup toggles, and returns the y at which
// the goals start. With n number fields that is FieldsTop + 62 * n + 74 + 80.
float BuildFields(GameObject& root, LevelEditorScreen& screen, const Layout& at)
{
    const float left = at.FieldsLeft;
    float y = at.FieldsTop;
    for (std::size_t i = 0; i < LevelEditorScreen::NumberFields.size(); ++i, y += RowHeight)
    {
        const auto& field = LevelEditorScreen::NumberFields[i];
        // The same index picks the field, its value label and the argument of StepField, so these
        // must stay in step. The listener captures it by value because the loop variable is gone
        // by the time a key is pressed.
        screen.Values[i] =
            &StepperRow(root, std::string(field.Name), Tr(field.Caption), {left, y},
                        [&screen, i](int direction) { screen.StepField(i, direction); });
        ProblemMark(root, screen, field.Name, Box(left + 250, y, 30, RowHeight));
    }
    SpriteAtlas& atlas = AtlasOf(root.GetScene());
    for (int i = 0; i < 6; ++i)
    {
        // The toggles are 62 wide and 70 apart, so the sixth ends at 5 * 70 + 62 = 412, clear of
        // the mark at 440. Object and sprite names count from 1, while ToggleColor and
        // ColorToggles count from 0.
        AnimatedButton& toggle = UiKit::RoundButton(atlas, root, "Color" + std::to_string(i + 1),
                                                    Box(left + float(i) * 70, y + 4, 62, 62),
                                                    "tile_color" + std::to_string(i + 1));
        toggle.OnClick.AddListener([&screen, i] { screen.ToggleColor(i); });
        screen.ColorToggles[std::size_t(i)] = toggle.GetGameObject().GetComponent<Gui::Image>();
    }
    ProblemMark(root, screen, LevelEditorScreen::ColorsField,
                Box(left + 440, y, 60, RowHeight + 8));
    y += RowHeight + 12;
    for (std::size_t i = 0; i < Powerups.size(); ++i)
    {
        AnimatedButton& toggle =
            UiKit::RoundButton(atlas, root, "Offer" + std::string(EnumName(Powerups[i].Type)),
                               Box(left + float(i) * 80, y, 70, 70), std::string(Powerups[i].Art));
        toggle.OnClick.AddListener([&screen, i] { screen.TogglePowerup(i); });
        screen.PowerupToggles.push_back(toggle.GetGameObject().GetComponent<Gui::Image>());
    }
    // The powerup toggles are 70 high, which leaves 10 units free above the goals.
    return y + 80;
}

// Builds a row for every element of screen.Goals without looking at the level's own goals, and
// returns the y below the last row. Build needs that value only when the layout has no place for
// the bot test's panel.
float BuildGoals(GameObject& root, LevelEditorScreen& screen, float left, float y)
{
    Gui::Label& caption =
        UiKit::Text(root, "GoalsCaption", Box(left, y, 250, RowHeight), Tr("Goals"), FontSize);
    caption.Alignment = Gui::TextAlignment::Left;
    ProblemMark(root, screen, LevelEditorScreen::GoalsField, Box(left + 250, y, 30, RowHeight));
    Command(root, "AddGoal", Box(left + 280, y + 3, 230, RowHeight - 6), Tr("Add"))
        .OnClick.AddListener([&screen] { screen.AddGoal(); });
    y += RowHeight;
    for (std::size_t i = 0; i < screen.Goals.size(); ++i, y += RowHeight)
    {
        const std::string name = "Goal" + std::to_string(i + 1);
        // The parts of a goal are children of its row, so their boxes count from the row's corner.
        // The offsets 280, 340 and 450 repeat those of StepperRow, which lines the keys up with
        // the fields above.
        GameObject& row = UiFactory::CreateObject(root.GetScene(), name, &root,
                                                  Box(left, y, FieldsWidth, RowHeight));
        AnimatedButton& kind =
            UiKit::PlainButton(row, name + "Kind", Box(0, 2, 120, RowHeight - 4), Panel);
        kind.OnClick.AddListener([&screen, i] { screen.CycleGoal(i); });
        Gui::Image& icon = UiFactory::CreateImage(root.GetScene(), "Icon", &kind.GetGameObject(),
                                                  RectLayout::Pinned({0.5f, 0.5f}, {54, 54}));
        icon.RaycastTarget = false;
        Command(row, name + "Minus", Box(280, 3, 60, RowHeight - 6), "-")
            .OnClick.AddListener([&screen, i] { screen.StepGoalAmount(i, -1); });
        Gui::Label& amount =
            UiKit::Text(row, name + "Amount", Box(340, 0, 110, RowHeight), "", FontSize);
        Command(row, name + "Plus", Box(450, 3, 60, RowHeight - 6), "+")
            .OnClick.AddListener([&screen, i] { screen.StepGoalAmount(i, 1); });
        Command(row, name + "Remove", Box(140, 3, 60, RowHeight - 6), "x", ArtPalette::Ink)
            .OnClick.AddListener([&screen, i] { screen.RemoveGoal(i); });
        // The screen gets the row, the icon and the amount label; the keys need no pointer here,
        // since their listeners already carry the row's index.
        screen.Goals[i] = {&row, &icon, &amount};
    }
    return y;
}

// A wrapping text under the play-test key, readable on a flat window.
Gui::Label& Note(GameObject& root, const std::string& name, const Place& place, Color ink)
{
    Gui::Label& note = UiKit::Text(root, name, Box(place), "", 32, ink);
    note.Wrap = true;
    note.Effect = Gui::TextEffect::None;
    return note;
}

// The listeners hold the screen by reference, so it must live as long as these buttons do. The
// file label, the problem text and the message start empty and are handed to the screen.
void BuildCommands(GameObject& root, LevelEditorScreen& screen, const Layout& at)
{
    SpriteAtlas& atlas = AtlasOf(root.GetScene());
    UiKit::RoundButton(atlas, root, "Back", Box(10, 10, 110, 110), "icon_back")
        .OnClick.AddListener([&screen] { screen.Leave(); });
    screen.FileLabel = &UiKit::Text(root, "File", Box(at.File), "", FontSize);
    Command(root, "Undo", Box(at.Undo), Tr("Undo"))
        .OnClick.AddListener([&screen] { screen.Undo(); });
    Command(root, "Redo", Box(at.Redo), Tr("Redo"))
        .OnClick.AddListener([&screen] { screen.Redo(); });
    Command(root, "Save", Box(at.Save), Tr("Save"), ArtPalette::Ink)
        .OnClick.AddListener([&screen] { screen.Save(); });
    Command(root, "PlayTest", Box(at.PlayTest), Tr("Play-test"), Color::FromBytes(0x3F, 0xA8, 0x3A))
        .OnClick.AddListener([&screen] { screen.PlayTest(); });
    screen.ProblemText = &Note(root, "ProblemText", at.ProblemText, ProblemInk);
    screen.Message = &Note(root, "Message", at.Message, Color::White());
}

// The upright layout keeps only its own height of the design's; the flat one
// shows its whole area.
Gui::CanvasScaling ScalingFor(const Layout& layout, Gui::CanvasScaling scaling)
{
    // Having a place for the bot test's panel is what marks the flat layout. `scaling` is a copy,
    // so Build can measure both layouts before it changes the canvas.
    if (layout.BotPanel)
        scaling.ReferenceResolution = layout.Area;
    else
        scaling.KeptHeight = layout.Area.Y;
    return scaling;
}

} // namespace

void Build(Scene& scene)
{
    Render::Renderer& renderer = scene.GetServices().Get<Render::Renderer>();
    renderer.SetClearColor(Backdrop);
    scene.CreateObject("SetFps").AddComponent<SetFps>();
    Gui::Canvas& canvas =
        UiKit::WholeDesignCanvas(scene, "Canvas", ScreenScenes::ScreenCanvasOrder);
    const Render::PixelSize pixels = renderer.ScreenSize();
    const Vector2 window{float(pixels.Width), float(pixels.Height)};
    // Whichever layout draws larger in this window.
    const bool flat = ScalingFor(Flat, canvas.Scaling).ScaleFor(window) >
                      ScalingFor(Upright, canvas.Scaling).ScaleFor(window);
    // Equal scales give the upright layout. In a 1280x720 window an area of 1636x920 fits at a
    // scale of about 0.78, while 1400 units of height fit only at about 0.51.
    const Layout& at = flat ? Flat : Upright;
    canvas.Scaling = ScalingFor(at, canvas.Scaling);
    UiFactory::CreateImage(scene, "Background", &canvas.GetGameObject(), RectLayout::Stretch(),
                           nullptr, Backdrop)
        .RaycastTarget = false;
    // The root has exactly the size of the layout's area and sits in the middle of the canvas, so
    // the boxes keep their places to each other and spare room falls around them.
    GameObject& root = UiFactory::CreateObject(scene, "Layout", &canvas.GetGameObject(),
                                               RectLayout::Pinned({0.5f, 0.5f}, at.Area));
    GameObject& object = scene.CreateObject(LevelEditorScreen::ObjectName);
    auto& screen = object.AddComponent<LevelEditorScreen>();
    screen.Canvas = &UiKit::PopupCanvas(scene, "PopupCanvas", ScreenScenes::ScreenCanvasOrder + 1);
    // Set before BuildPalette, which already calls ShowCell on the screen to draw the brushes.
    screen.Sprites = Sprites(AtlasOf(scene));
    for (auto [transition, target] : {std::pair{&screen.ToGame, ScreenScenes::GameSceneName},
                                      std::pair{&screen.ToMap, ScreenScenes::MapSceneName}})
    {
        // `transition` is the address of one of the screen's pointers, so the end of the loop body
        // stores the new object in ToGame or ToMap.
        auto& made =
            scene.CreateObject(std::string("To") + target).AddComponent<ScreenTransition>();
        made.Scene = target;
        made.Duration = ScreenScenes::FadeSeconds;
        made.Color = ArtPalette::Ink;
        *transition = &made;
    }
    BuildCommands(root, screen, at);
    BuildGrid(root, screen, at);
    BuildPalette(root, screen, at);
    const float goalsTop = BuildFields(root, screen, at);
    const float goalsEnd = BuildGoals(root, screen, at.FieldsLeft, goalsTop);
    // The upright panel gets ShortestHeight and with it the smallest charts. The flat place is 410
    // high, 64 more than ShortestHeight, so its charts share 150 + 64 = 214 units: 99 each, with a
    // gap of 16.
    const Place panel = at.BotPanel.value_or(
        Place{at.FieldsLeft, goalsEnd + 10, FieldsWidth, EditorBotPanel::ShortestHeight});
    // EditorBotPanel::Build reads the panel's size from the object's RectTransform, so the object
    // must already have its box when it is passed in.
    EditorBotPanel::Build(UiFactory::CreateObject(scene, BotPanelName, &root, Box(panel)), screen,
                          at.BotPanel ? EditorBotPanel::Charts::Stacked
                                      : EditorBotPanel::Charts::SideBySide);
    // Comes last, when the brush buttons and the other parts the screen points to are in place.
    screen.ChooseBrush(screen.Brush());
}

} // namespace Quillaby::EditorScene
