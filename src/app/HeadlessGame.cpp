/*
 * Runs the whole game from code, for scripted play with or without offscreen drawing. A level is
 * written as text into the asset folder, chosen through the preferences and the progression
 * system, and then the game scene is loaded and stepped until the board stands. Frames go through
 * Step, which queues the script's next input, advances the engine and records newly opened popups.
 * Gestures replace the current script and step until it is used up; Settle then steps on until
 * nothing on the board is moving.
 */
#include "app/HeadlessGame.h"

#include "app/GameHud.h"
#include "app/LevelEditorScreen.h"
#include "app/LevelText.h"
#include "app/UiProbe.h"
#include "core/components/GravityTag.h"
#include "core/events/ApplyGravityData.h"
#include "core/events/FillEmptySlotsData.h"
#include "core/events/ResolveBoostersData.h"
#include "game/GameScreen.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainLoop.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/FrameInput.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Camera.h"
#include "platform/resources/AssetRoot.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/util/Random.h"
#include "pools/ListShuffle.h"
#include "pools/TilePools.h"
#include "systems/GameProgressionSystem.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"
#include "systems/PowerupResolutionSystem.h"
#include "ui/BaseScreen.h"
#include "ui/Popup.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <sstream>

namespace Quillaby
{

using Platform::Input::ScreenPoint;

namespace
{

constexpr int FramesToBuildBoard = 2;
// The level-goals popup closes itself after 2.2 s.
constexpr int MaxFramesOfLevelGoals = 4 * 60;

// Persistence is switched off and sound silenced for every headless run; the other settings follow
// the caller's options, with the asset root passed in separately.
GameAppOptions AppOptions(const HeadlessGame::Options& options, std::filesystem::path root)
{
    GameAppOptions app;
    app.Output =
        options.Drawing ? GameAppOptions::Display::Offscreen : GameAppOptions::Display::None;
    app.Window.Width = options.ScreenWidth;
    app.Window.Height = options.ScreenHeight;
    app.AssetRoot = std::move(root);
    app.Seed = options.Seed;
    app.PersistentPrefs = false;
    app.Prefs = options.Prefs;
    app.StoreLedger = options.StoreLedger;
    app.AfterPayment = options.AfterPayment;
    app.Clock = options.Clock;
    app.Silent = true;
    app.LevelNumber = options.LevelNumber;
    app.JournalSink = options.JournalSink;
    return app;
}

// Wraps rows of cell tokens in a complete level. The rows "0 1 2" and "3 4 5" give width 3 and
// height 2. Just the first row is counted, so the others must have as many tokens, and a row must
// not contain quotes or backslashes, as it goes into the JSON unescaped.
std::string GridLevel(const std::vector<std::string>& rows)
{
    // The check is needed because front() on an empty vector is undefined; no rows give a level of
    // 0 by 0.
    std::istringstream first(rows.empty() ? std::string() : rows.front());
    int width = 0;
    for (std::string token; first >> token;)
        ++width;
    std::vector<std::string> quoted;
    for (const std::string& row : rows)
        quoted.push_back("\"" + row + "\"");
    // Doubled braces are fmt's way to write a literal one.
    return fmt::format(R"({{"Number": 1, "Width": {}, "Height": {}, "Moves": 30, )"
                       R"("Star1Score": 100, "Star2Score": 200, "Star3Score": 300, )"
                       R"("Grid": [{}], "Goals": [{{"Type": "CollectTiles", "Amount": 999}}], )"
                       R"("AvailableColors": [0, 1, 2, 3, 4, 5]}})",
                       width, rows.size(), fmt::join(quoted, ", "));
}

} // namespace

// Saves a scene search on each frame: the last find is returned while its object lives, otherwise
// the scene is searched again. A miss is remembered as an empty reference, so the next call
// searches anew. Each KeptFind must be used with one type, because the stored pointer is cast back
// without a check.
template <class T> T* HeadlessGame::FindKept(KeptFind& kept)
{
    const Platform::GameObject* object = kept.Object.Get();
    if (object && !object->IsDestroyed())
        return static_cast<T*>(kept.Found);
    T* found = Scene().FindObjectOfType<T>();
    kept = {found ? found->GetGameObject().Ref() : Platform::ObjectRef{}, found};
    return found;
}

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

HeadlessGame::HeadlessGame(const Options& options)
    : options(options), assets(options.Configuration, options.ConfigurationText, options.Levels)
{
    // Boot needs the folder that assets has prepared, so it runs in the body, after the members
    // are set up. The other methods use app without a check, so bootError should be looked at
    // before they are called.
    app = GameApp::Boot(AppOptions(options, assets.Root()), bootError);
}

HeadlessGame::~HeadlessGame()
{
    // The app goes first, whatever the order of the members, while the asset folder it was booted
    // with still exists.
    app.reset();
}

// Stores the count and one key per position: 2, 0, 5 gives a count of 3 and the keys 0 to 2. A
// shorter list later leaves the old keys beyond its count in place.
void HeadlessGame::SetColorOrder(std::span<const int> colors)
{
    Platform::IPrefs& prefs = Prefs();
    prefs.SetInt(TilePools::NumAvailableColorsKey, int(colors.size()));
    for (std::size_t i = 0; i < colors.size(); ++i)
        prefs.SetInt(TilePools::AvailableColorKey(int(i)), colors[i]);
}

void HeadlessGame::WriteLevel(int number, const std::string& text)
{
    assets.WriteLevel(number, text);
}

// The level takes the same way through text and file as a shipped one, and replaces the file of
// its number.
void HeadlessGame::StartLevel(const LevelData& level)
{
    WriteLevel(level.Number, LevelText::Format(level));
    StartWrittenLevel(level.Number);
}

void HeadlessGame::StartLevel(const std::vector<std::string>& rows)
{
    WriteLevel(1, GridLevel(rows));
    StartWrittenLevel(1);
}

void HeadlessGame::StartLevel(std::initializer_list<std::string> rows)
{
    StartLevel(std::vector<std::string>(rows));
}

void HeadlessGame::StartLevelNumber(int number)
{
    const auto source = Platform::DefaultAssetRoot() / "levels" / fmt::format("{}.json", number);
    // Binary mode copies the bytes unchanged. A file that cannot be opened yields an empty text
    // here, not an error.
    std::ifstream file(source, std::ios::binary);
    WriteLevel(number, std::string(std::istreambuf_iterator<char>(file), {}));
    StartWrittenLevel(number);
}

// Hands over the choice as the map does, so both values must be set before the scene loads. The
// level's file must have been written already.
void HeadlessGame::StartWrittenLevel(int number)
{
    Prefs().SetInt("last_selected_level", number);
    World().GetSystem<GameProgressionSystem>().IsPlayerComingFromLevelScreen = true;
    LoadGameScene();
}

// The app and the list shuffle have separate generators; reseeding just one would leave the other
// where earlier play had brought it.
void HeadlessGame::Reseed(std::uint32_t seed)
{
    app->GetRandom() = Platform::Random(seed);
    ListShuffle::Seed(seed);
}

void HeadlessGame::LoadGameScene()
{
    app->LoadGameScene();
    // The game screen raises its event in the first frame, the board is built
    // in the second; until then the board arrays may still be the last scene's.
    StepFrames(FramesToBuildBoard);
    if (options.KeepLevelGoalsPopup)
        return;
    const auto* screen = FindKept<GameScreen>(keptGameScreen);
    // A popup still loading is not open yet, so both counts are asked; testing open popups alone
    // could return just before the goals appear.
    if (!screen || (!screen->HasOpenPopups() && screen->LoadingPopups() == 0))
        return;
    // The limit of 240 frames keeps a popup that never closes from hanging the run.
    for (int frame = 0;
         frame < MaxFramesOfLevelGoals && (screen->HasOpenPopups() || screen->LoadingPopups() > 0);
         ++frame)
        Step();
    // Its close animation and fading panel would still cover the controls; the
    // frame after it is gone lays the screen out without it.
    StepSeconds(Popup::DestroyDelay);
    StepFrames(1);
}

void HeadlessGame::Step()
{
    // Queued before the engine steps, so this frame sees the input; the popups are looked at
    // afterwards, to catch those the frame has opened.
    script.PushNextFrame(app->GetInput().Queue());
    app->GetEngine().Step(options.FrameStep);
    WatchPopups();
}

// Keeps three lists: seenPopups for popups still alive, and opened with openedObjects as the
// lasting record. The last two are parallel, so index i in both means the same popup and they must
// grow and be cleared together.
void HeadlessGame::WatchPopups()
{
    std::erase_if(seenPopups, [](const Platform::ObjectRef& ref) { return !ref.IsAlive(); });
    const auto* screen = FindKept<BaseScreen>(keptScreen);
    if (!screen)
        return;
    for (const Platform::ObjectRef& ref : screen->CurrentPopups)
    {
        const Platform::GameObject* object = ref.Get();
        const auto* popup = object ? object->GetComponent<Popup>() : nullptr;
        const bool seen =
            std::any_of(seenPopups.begin(), seenPopups.end(),
                        [object](const Platform::ObjectRef& each) { return each.Get() == object; });
        if (popup && !seen)
        {
            opened.push_back({popup->ClassName(), {}});
            openedObjects.push_back(ref);
            seenPopups.push_back(ref);
        }
    }
    // Texts are read again each frame until the popup starts closing, so the record ends with the
    // last ones shown, such as a score that has finished counting.
    for (std::size_t i = 0; i < opened.size(); ++i)
    {
        const Platform::GameObject* object = openedObjects[i].Get();
        const auto* popup = object ? object->GetComponent<Popup>() : nullptr;
        if (popup && !popup->IsClosing())
            opened[i].Texts = UiProbe::LabelTexts(*object);
    }
}

// Asks for the top popup anew after each Close. The loop ends only because closing takes a popup
// off the top.
void HeadlessGame::CloseAllPopups()
{
    if (auto* screen = FindKept<BaseScreen>(keptScreen))
        for (Popup* top = screen->TopPopup(); top; top = screen->TopPopup())
            top->Close();
}

// Leaves seenPopups alone, so a popup that is still open is not recorded a second time.
void HeadlessGame::ClearOpenedPopups()
{
    opened.clear();
    openedObjects.clear();
}

// In the order of opening, including popups that have closed since the last clear.
std::vector<std::string> HeadlessGame::OpenedPopupNames() const
{
    std::vector<std::string> names;
    for (const OpenedPopup& popup : opened)
        names.push_back(popup.Name);
    return names;
}

void HeadlessGame::StepFrames(int frames)
{
    for (int i = 0; i < frames; ++i)
        Step();
}

void HeadlessGame::StepSeconds(float seconds)
{
    // Rounds up to whole frames, but forgives a tiny excess: if 0.3 s at 0.1 s a frame divides to
    // 3.0000001, the result is 3 frames and not 4. A ratio of 30.6 still gives 31.
    StepFrames(int(std::ceil(seconds / options.FrameStep - 1e-3f)));
}

void HeadlessGame::DragAcross(std::span<const BoardCell> cells, float cellsPerFrame)
{
    // With a speed of 0 the inner loop would never run and the outer one would never end.
    assert(cellsPerFrame > 0 && "a drag moves");
    if (cells.empty())
        return;
    std::vector<Platform::Vector2> points;
    for (const BoardCell cell : cells)
        points.push_back(CellScreenPosition(cell));
    script = Platform::Input::ScriptedInput();
    script.PressAt(points.front().X, points.front().Y);
    std::size_t next = 1;
    // Cell steps made towards cells[next].
    float along = 0.0f;
    while (next < cells.size())
    {
        // Starts a new frame before moving, so the press has a frame of its own.
        script.NextFrame();
        for (float budget = cellsPerFrame; budget > 0.0f && next < cells.size();)
        {
            const BoardCell from = cells[next - 1];
            const BoardCell to = cells[next];
            // The longer axis counts, so a diagonal neighbour is 1 step away and (0,0) to (3,1) is
            // 3.
            const float steps = float(std::max(std::abs(to.X - from.X), std::abs(to.Y - from.Y)));
            // The tolerance lets a cell count as reached when many small additions, such as ten
            // times 0.1, fall just short. A repeated cell has 0 steps and is passed here, so the
            // division by steps below never sees zero.
            if (budget >= steps - along - 1e-4f)
            {
                budget -= steps - along;
                along = 0.0f;
                // Moves to the cell itself even if the frame goes on further, so a fast drag does
                // not cut corners.
                script.MoveTo(points[next].X, points[next].Y);
                ++next;
                continue;
            }
            along += budget;
            budget = 0.0f;
            const Platform::Vector2 at =
                points[next - 1] + (points[next] - points[next - 1]) * (along / steps);
            script.MoveTo(at.X, at.Y);
        }
    }
    script.Release().NextFrame();
    while (!script.Finished())
        Step();
}

// For paths that are not made of cells: the points are raw screen positions and the script's own
// Drag sets the pace.
void HeadlessGame::DragAlong(std::span<const Platform::Vector2> screen)
{
    std::vector<ScreenPoint> points;
    for (const Platform::Vector2 point : screen)
        points.push_back({point.X, point.Y});
    script = Platform::Input::ScriptedInput();
    script.Drag(points);
    while (!script.Finished())
        Step();
}

void HeadlessGame::TapAt(Platform::Vector2 screen)
{
    script = Platform::Input::ScriptedInput();
    // Press and release lie in separate frames, so the game sees the pointer held down in between.
    script.PressAt(screen.X, screen.Y).NextFrame().Release();
    while (!script.Finished())
        Step();
}

Platform::Gui::UiSystem& HeadlessGame::FreshUi()
{
    auto& ui = app->GetServices().Get<Platform::Gui::UiSystem>();
    // What the last frame destroyed has gone from the scene since its layout.
    ui.Layout();
    return ui;
}

// Just queues the event; it takes effect with the next Step. No key-up follows.
void HeadlessGame::PressKey(Platform::Input::Key key)
{
    app->GetInput().Queue().Push(Platform::Input::InputEvent::KeyDown(key));
}

// Taps the first reachable button of that name. If there is none, it returns false without
// stepping a frame.
bool HeadlessGame::Press(const std::string& name)
{
    const auto& ui = FreshUi();
    for (const UiProbe::VisibleButton& button : UiProbe::ReachableButtons(ui, Scene()))
    {
        if (button.Name == name)
        {
            TapAt(button.Centre);
            // Returns at once, because the tap has stepped the game and the buttons found before
            // may be gone.
            return true;
        }
    }
    return false;
}

std::vector<std::string> HeadlessGame::ReachableButtonNames()
{
    const auto& ui = FreshUi();
    std::vector<std::string> names;
    for (const UiProbe::VisibleButton& button : UiProbe::ReachableButtons(ui, Scene()))
    {
        // A name shared by several buttons is listed once, at its first place.
        if (std::find(names.begin(), names.end(), button.Name) == names.end())
            names.push_back(button.Name);
    }
    return names;
}

void HeadlessGame::DragAcross(std::initializer_list<BoardCell> cells)
{
    DragAcross(std::span<const BoardCell>(cells.begin(), cells.size()));
}

bool HeadlessGame::PressPowerup(PowerupType type)
{
    const std::string path = GameHud::PowerupButtonPath(type);
    const Platform::GameObject* object = Scene().Find(path);
    const auto& ui = app->GetServices().Get<Platform::Gui::UiSystem>();
    for (const UiProbe::VisibleButton& button : UiProbe::ReachableButtons(ui, Scene()))
    {
        // Compares the object and not the name, so another button with the same name cannot match.
        // A path that finds nothing gives false.
        if (object && &button.Target->GetGameObject() == object)
        {
            TapAt(button.Centre);
            return true;
        }
    }
    return false;
}

// A locked input normally means that the game is still working, but not when it waits for the
// player, as after a win or with a powerup armed. Falling tiles, refills and boosters count as
// unrest even then, through their pending events.
bool HeadlessGame::IsAtRest()
{
    auto& world = World();
    const auto* input = world.FindSystem<PlayerInputSystem>();
    const auto* screen = FindKept<GameScreen>(keptGameScreen);
    // The verdict keeps the board locked until the game goes on, a powerup
    // until its target is picked, a popup (the pause) until it goes.
    const bool held =
        screen && (screen->PlayerWon() || screen->PlayerLost() || screen->HasOpenPopups());
    const bool powerupWaits = PowerupResolutionSystem::ActivePowerup(world).has_value();
    return script.Finished() && (!input || !input->IsInputLocked() || held || powerupWaits) &&
           !app->GetEngine().IsBusy() && world.Query<ApplyGravityData>().IsEmpty() &&
           world.Query<FillEmptySlotsData>().IsEmpty() &&
           world.Query<ResolveBoostersData>().IsEmpty() && world.Query<GravityTag>().IsEmpty();
}

bool HeadlessGame::Settle(float maxSeconds)
{
    const int maxFrames = int(std::ceil(maxSeconds / options.FrameStep));
    int restingFrames = 0;
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        Step();
        restingFrames = IsAtRest() ? restingFrames + 1 : 0;
        // One quiet frame may lie between two stages of a chain, so two in a row are required and
        // a busy frame starts the count again. A limit of fewer than two frames therefore always
        // ends in false.
        if (restingFrames >= 2)
            return true;
    }
    return false;
}

// Needs a loaded board and a cell inside it, as the index is not checked. The result holds for the
// camera as it is now.
Platform::Vector2 HeadlessGame::CellScreenPosition(BoardCell cell)
{
    const LevelCreationSystem& board = Board();
    const auto* camera = Platform::Render::Camera::Main(app->GetServices());
    assert(camera && "the game scene has a main camera");
    return camera->WorldToScreen(board.TilePositions[std::size_t(cell.ToIndex(board.Width))]);
}

std::optional<Platform::Vector2> HeadlessGame::EditorCellScreenPosition(BoardCell cell)
{
    const auto* editor = Scene().FindObjectOfType<LevelEditorScreen>();
    if (!editor || cell.X < 0 || cell.Y < 0 || cell.X >= LevelData::MaxSide ||
        cell.Y >= LevelData::MaxSide)
        return std::nullopt;
    // The editor's grid is indexed with the largest side, whatever the width of the level being
    // edited.
    const auto* square = editor->Cells.at(std::size_t(cell.ToIndex(LevelData::MaxSide)));
    return UiProbe::ScreenCentre(FreshUi(), square->GetGameObject());
}

Platform::Ecs::World& HeadlessGame::World()
{
    return app->GetWorld();
}
// Asked anew on each call, so it follows a scene change; do not keep the reference across
// LoadGameScene.
Platform::Scene& HeadlessGame::Scene()
{
    return app->GetEngine().ActiveScene();
}
Platform::IPrefs& HeadlessGame::Prefs()
{
    return app->GetPrefs();
}

GameScreen& HeadlessGame::Screen()
{
    auto* screen = FindKept<GameScreen>(keptGameScreen);
    assert(screen && "the game scene is loaded");
    return *screen;
}

LevelCreationSystem& HeadlessGame::Board()
{
    return World().GetSystem<LevelCreationSystem>();
}

// Refers to the live record of the silent audio, so later play adds to it and ClearSounds empties
// it.
const std::vector<Platform::Audio::NullAudioBackend::PlayRecord>& HeadlessGame::Sounds()
{
    return app->GetNullAudio()->Records();
}

std::vector<std::string> HeadlessGame::SoundNames()
{
    std::vector<std::string> names;
    for (const auto& record : Sounds())
    {
        // Looping clips, such as the background music, are left out; repeated sounds stay, in the
        // order played.
        if (!record.Loop)
            names.push_back(record.Clip);
    }
    return names;
}

void HeadlessGame::ClearSounds()
{
    app->GetNullAudio()->ClearRecords();
}

bool HeadlessGame::Screenshot(const std::string& path)
{
    return app->Screenshot(path);
}

void HeadlessGame::SetDrawing(bool on)
{
    // Does nothing when no main loop is registered.
    if (auto* loop = app->GetServices().Find<Platform::MainLoop>())
        loop->SetDrawing(on);
}

} // namespace Quillaby
