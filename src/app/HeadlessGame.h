#pragma once

#include "app/AssetFolder.h"
#include "app/GameApp.h"
#include "core/BoardCell.h"
#include "core/LevelData.h"
#include "core/PowerupType.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/Key.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Vector2.h"
#include "platform/time/Time.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Quillaby::Platform
{
class Behaviour;
class IClock;
class IPrefs;
class Scene;
namespace Commerce
{
class PendingPurchaseLedger;
}
namespace Gui
{
class UiSystem;
}
namespace Ecs
{
class World;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class GameScreen;
class LevelCreationSystem;

// The real game without a screen, played like a player: null backends, an
// in-memory store, a fixed seed, fixed 60 Hz frames, pointer input through
// the real path (scripted events → FrameInput → PlayerInputSystem → physics
// pick). Levels are written to a private assets folder as "Levels/{Number}".
class HeadlessGame
{
public:
    struct Options
    {
        std::uint32_t Seed = 1;
        int ScreenWidth = 720;
        int ScreenHeight = 1280;
        // The game screen's LevelNumber.
        int LevelNumber = 1;
        // Draws through SDL's software renderer, so Screenshot works.
        bool Drawing = false;
        // A configuration file to play with; empty: the game's own.
        std::filesystem::path Configuration;
        // The configuration's text to play with instead of any file (a replay's).
        std::string ConfigurationText;
        // Game time per frame. A step longer than every wait of the game (the
        // bots' 1 s) ends each fall, blast delay and timed step in one frame:
        // the same events in the same order, in far fewer frames.
        float FrameStep = Platform::Time::FixedStep;
        // A folder whose level files (N.json) the game starts with; empty: none.
        std::filesystem::path Levels;
        // A store and a clock kept by the caller (see GameAppOptions); null:
        // a store of the game's own and the device's clock.
        Platform::IPrefs* Prefs = nullptr;
        Platform::IClock* Clock = nullptr;
        // The test store's ledger kept by the caller, and what runs after its
        // payments (see GameAppOptions); null: a ledger in memory.
        Platform::Commerce::PendingPurchaseLedger* StoreLedger = nullptr;
        std::function<void()> AfterPayment;
        // Starting a level returns while the level-goals popup still covers
        // the board, rather than once it has closed itself.
        bool KeepLevelGoalsPopup = false;
        // Where each play's journal goes (GameAppOptions::JournalSink).
        std::function<void(PlayJournal)> JournalSink;
    };

    HeadlessGame();
    explicit HeadlessGame(const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // False when the configuration could not be loaded (BootError says why);
    // nothing else may be called then.
    bool Booted() const { return app != nullptr; }
    const std::string& BootError() const { return bootError; }

    // Stores a random colour order (ColorTileType numbers), as the map's start
    // popup does; without one the level shuffles its own at start.
    void SetColorOrder(std::span<const int> colors);
    // Each returns once the board is built. The level is entered as from the
    // map, so it is played whatever LevelNumber says.
    void StartLevel(const LevelData& level);
    // Grid rows of cell tokens, row 0 first; every colour available, 30 moves.
    void StartLevel(const std::vector<std::string>& rows);
    void StartLevel(std::initializer_list<std::string> rows);
    // A level of the game's own assets.
    void StartLevelNumber(int number);
    // Writes a level file without starting it.
    void WriteLevel(int number, const std::string& text);
    // Starts a level written before, as from the map.
    void StartWrittenLevel(int number);
    // Restarts the play's random draws (tiles, colour order) from `seed`, as a
    // fresh boot with that seed would.
    void Reseed(std::uint32_t seed);
    // Loads the game scene, steps the two frames that build the board and, unless
    // Options::KeepLevelGoalsPopup, on until the level-goals popup has closed
    // itself; the level is whatever the game screen chooses.
    void LoadGameScene();

    // A popup the scene's screen opened, with the texts it showed last.
    struct OpenedPopup
    {
        std::string Name;
        std::vector<std::string> Texts;
    };
    // Every popup opened since the last ClearOpenedPopups, in the order they
    // were pushed; popups that opened and closed between two looks included.
    const std::vector<OpenedPopup>& OpenedPopups() const { return opened; }
    std::vector<std::string> OpenedPopupNames() const;
    // Closes the open popups top first, as the popup's own button would.
    void CloseAllPopups();
    void ClearOpenedPopups();

    void StepFrames(int frames);
    void StepSeconds(float seconds);
    // A press on the first cell's screen position, one cell per frame, and a
    // release on the last. A faster finger covers `cellsPerFrame` cell steps
    // (a diagonal step counts one) in each frame, reporting each cell it
    // passes on the way and where it stands when the frame ends.
    void DragAcross(std::span<const BoardCell> cells, float cellsPerFrame = 1.0f);
    void DragAcross(std::initializer_list<BoardCell> cells);
    // The same through screen points (pixels, y down).
    void DragAlong(std::span<const Platform::Vector2> points);
    // Taps the centre of the powerup bar's button of that type; false, with
    // nothing done, when it is not reachable (a powerup the level does not
    // offer, a popup over it).
    bool PressPowerup(PowerupType type);
    // A key (or a gamepad button's key) pressed at the start of the next frame.
    void PressKey(Platform::Input::Key key);
    // A press and, a frame later, a release at a screen point (pixels, y down).
    void TapAt(Platform::Vector2 screen);
    // Taps the centre of the reachable button of that name (the top popup's
    // first); false, with nothing done, when none is drawn.
    bool Press(const std::string& name);
    // The names of the reachable buttons, the top popup's first, each once.
    std::vector<std::string> ReachableButtonNames();
    // Steps until the board is at rest two frames in a row; false when it is
    // not within `maxSeconds` of game time (a stuck board).
    bool Settle(float maxSeconds = 20.0f);
    // Input unlocked (or locked by a verdict, a waiting powerup or an open popup), no gravity,
    // refill or booster request waiting, no tile still to animate, no tween or timed step running.
    bool IsAtRest();

    Platform::Vector2 CellScreenPosition(BoardCell cell);
    // The centre of a cell of the level editor's grid on screen; none when
    // the editor is not open or the cell lies off its grid.
    std::optional<Platform::Vector2> EditorCellScreenPosition(BoardCell cell);

    GameApp& App() { return *app; }
    Platform::Ecs::World& World();
    Platform::Scene& Scene();
    Platform::IPrefs& Prefs();
    GameScreen& Screen();
    LevelCreationSystem& Board();

    const std::vector<Platform::Audio::NullAudioBackend::PlayRecord>& Sounds();
    // The effects (not the looping music) played since the last ClearSounds, in order.
    std::vector<std::string> SoundNames();
    void ClearSounds();

    // Draws the current frame to a PNG (needs Options::Drawing).
    bool Screenshot(const std::string& path);
    // Off: frames are stepped undrawn, the next drawn one shows all that
    // changed meanwhile. Drawing every frame is most of a drawn run's cost.
    void SetDrawing(bool on);
    // The UI laid out for the objects alive now, for reading between frames.
    Platform::Gui::UiSystem& FreshUi();

private:
    // A behaviour found once and kept until its object is destroyed: the
    // lookups of every frame would otherwise walk the scene's behaviours.
    struct KeptFind
    {
        Platform::ObjectRef Object;
        Platform::Behaviour* Found = nullptr;
    };
    template <class T> T* FindKept(KeptFind& kept);

    void Step();
    // Records newly pushed popups and the texts of those still open.
    void WatchPopups();

    Options options;
    AssetFolder assets;
    std::string bootError;
    std::unique_ptr<GameApp> app;
    Platform::Input::ScriptedInput script;
    std::vector<OpenedPopup> opened;
    // The objects of `opened`, index for index.
    std::vector<Platform::ObjectRef> openedObjects;
    // Popups already recorded and still alive, cleared or not.
    std::vector<Platform::ObjectRef> seenPopups;
    KeptFind keptScreen;
    KeptFind keptGameScreen;
};

} // namespace Quillaby
