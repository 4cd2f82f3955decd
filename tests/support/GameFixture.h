#pragma once

#include "app/GameApp.h"
#include "core/LevelData.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/ecs/World.h"
#include "platform/scene/Vector2.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Quillaby::Platform
{
class IPrefs;
class Scene;
} // namespace Quillaby::Platform

namespace Quillaby
{

class GameScreen;
class LevelCreationSystem;

// A board cell, column x from the left, row y from the top.
struct Cell
{
    int X = 0;
    int Y = 0;
};

// The real game, headless: null backends, an in-memory store, a fixed seed.
// It builds the real game scene for a level and plays it like a player, one
// fixed 60 Hz frame at a time:
//   GameFixture game;
//   game.StartLevel({"c0 c0 c0", "c1 c2 c3"});
//   game.DragAcross({{0, 0}, {1, 0}, {2, 0}});
//   ASSERT_TRUE(game.Settle());
class GameFixture
{
public:
    struct Options
    {
        std::uint32_t Seed = 1;
        int ScreenWidth = 720;
        int ScreenHeight = 1280;
        // Draws through SDL's software renderer, so Screenshot works.
        bool Drawing = false;
    };

    GameFixture();
    explicit GameFixture(const Options& options);
    ~GameFixture();
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    // Stores a random colour order (ColorTileType numbers) before the level
    // starts, as the map's start popup does; without it the level shuffles its own.
    void SetColorOrder(std::span<const int> colors);
    // The level is written as "Levels/{Number}" of a private assets folder;
    // returns once the board is built.
    void StartLevel(const LevelData& level);
    // Grid rows of cell tokens (row 0 first); every colour available, 30 moves.
    void StartLevel(std::initializer_list<std::string> rows);
    void StartLevel(const std::vector<std::string>& rows);
    // A level of the game's own assets.
    void StartLevelNumber(int number);

    void StepFrames(int frames);
    void StepSeconds(float seconds);
    // Press on the first cell's screen position, one cell per frame, release
    // on the last one.
    void DragAcross(std::initializer_list<Cell> cells);
    void DragAcross(std::span<const Cell> cells);
    // Steps until input is unlocked, nothing is waiting or running, two frames
    // in a row; false when that did not happen within `maxSeconds` (a stuck board).
    bool Settle(float maxSeconds = 20.0f);
    bool IsSettled();

    Platform::Vector2 CellScreenPosition(Cell cell);

    GameApp& App() { return *app; }
    Platform::Ecs::World& World();
    Platform::Scene& Scene();
    Platform::IPrefs& Prefs();
    GameScreen& Screen();
    LevelCreationSystem& Board();
    template <class T> T& System() { return World().GetSystem<T>(); }

    const std::vector<Platform::Audio::NullAudioBackend::PlayRecord>& Sounds();
    // Clip names played since the last ClearSounds, in order.
    std::vector<std::string> SoundNames();
    void ClearSounds();

    // Draws the current frame to a PNG (needs Options::Drawing).
    bool Screenshot(const std::string& path);

private:
    void WriteLevel(const LevelData& level);
    void BuildBoard();

    Options options;
    std::filesystem::path assetRoot;
    std::unique_ptr<GameApp> app;
    std::vector<int> colorOrder;
};

} // namespace Quillaby
