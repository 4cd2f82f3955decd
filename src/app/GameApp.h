#pragma once

#include "app/GameAppOptions.h"
#include "core/GameConfiguration.h"

#include <memory>
#include <string>

namespace Quillaby::Platform
{
class Engine;
class IPrefs;
class MainLoop;
class Random;
class Resources;
class Services;
namespace Audio
{
class NullAudioBackend;
}
namespace Ecs
{
class World;
}
namespace Input
{
class FrameInput;
}
namespace Render
{
class Renderer;
}
} // namespace Quillaby::Platform

namespace Quillaby
{
class KeyboardControl;

// The booted game: the engine with every platform service in its Services,
// the game's systems created (switched off) in the world, and the scenes and
// templates registered. Nothing is loaded until a scene is asked for.
class GameApp
{
public:
    // Null, with the reason in `error`, when the window or the configuration
    // cannot be had.
    static std::unique_ptr<GameApp> Boot(const GameAppOptions& options, std::string& error);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    static constexpr const char* GameSceneName = "Game";

    // Takes effect at once outside a frame, at the frame's end inside one.
    bool LoadScene(const std::string& name);
    void LoadGameScene() { LoadScene(GameSceneName); }

    // Until the window closes (Window display only).
    void Run();
    // Fixed steps as fast as possible, with the window's events when there is one.
    void RunFrames(int frames);
    // Draws the current frame and writes it as PNG (Offscreen and Window only).
    bool Screenshot(const std::string& path);
    // Ends the --stats file; false, with the reason, when it was not written whole.
    bool CloseStats(std::string& error);
    // Ends the journal of the play being played, if one is kept (JournalSink).
    void FinishPlayJournal();

    Platform::Engine& GetEngine();
    Platform::Services& GetServices();
    Platform::Ecs::World& GetWorld();
    Platform::Render::Renderer& GetRenderer();
    Platform::Input::FrameInput& GetInput();
    // What the keys mean on every screen, and where the focus is.
    KeyboardControl& GetKeyboard();
    Platform::IPrefs& GetPrefs();
    Platform::Resources& GetResources();
    Platform::Random& GetRandom();
    const GameConfiguration& GetConfiguration() const;
    // The configuration file's text, as read at boot.
    const std::string& GetConfigurationText() const;
    // The recording backend when the game is silent; null with a real device.
    Platform::Audio::NullAudioBackend* GetNullAudio();
    const GameAppOptions& GetOptions() const;

private:
    struct Parts;

    explicit GameApp(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
};

} // namespace Quillaby
