#pragma once

#include "platform/engine/WindowOptions.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Quillaby::Platform
{
class IClock;
class IPrefs;
namespace Commerce
{
class PendingPurchaseLedger;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

struct PlayJournal;

// How the game boots: the same boot serves the player, tools and tests; only
// the backends differ.
struct GameAppOptions
{
    enum class Display
    {
        // No drawing at all (tests, the simulator): the null render backend.
        None,
        // SDL's software renderer without a screen: frames can be saved as PNG.
        Offscreen,
        // A real window with mouse and touch.
        Window,
    };

    Display Output = Display::Window;
    // The screen size in pixels for every display (points for a window).
    Platform::WindowOptions Window;
    // Levels and configuration; empty: the game's own assets folder.
    std::filesystem::path AssetRoot;
    // No value: seeded from the clock.
    std::optional<std::uint32_t> Seed;
    // The player's saved progress (SQLite) or a store that lives in memory.
    bool PersistentPrefs = true;
    // A store kept by the caller, used instead of either (a tool that starts
    // the game again on the same store); it must outlive the game.
    Platform::IPrefs* Prefs = nullptr;
    // The test store's unacknowledged purchases, kept by the caller with Prefs;
    // null: a file beside the saved progress, or memory without one.
    Platform::Commerce::PendingPurchaseLedger* StoreLedger = nullptr;
    // Runs right after the test store records a payment, before the game hears of it.
    std::function<void()> AfterPayment;
    // "Now" for life regeneration; null: the device's clock. Must outlive the game.
    Platform::IClock* Clock = nullptr;
    // The window opens where the store says it last stood, and the store
    // keeps where it stands when it closes (a player's window of its own size).
    bool RememberWindow = false;
    // The null audio backend, whose plays are recorded.
    bool Silent = false;
    // Where start-up phases and frame timings are written; empty: nowhere.
    std::string StatsPath;
    // The game scene's LevelNumber: played unless the level map chose one.
    int LevelNumber = 1;
    // Where the journal of each play goes when the play ends (PlayRecorder);
    // null: no journal is kept.
    std::function<void(PlayJournal)> JournalSink;
};

} // namespace Quillaby
