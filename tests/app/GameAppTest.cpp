/*
 * Boots the whole game without a display, sound or stored preferences and checks what a caller
 * gets back. GameApp::Boot returns the application, or null with the reason in the error string,
 * so the tests assert on the pointer before they read services from it. One pair of tests swaps
 * the asset root for a temporary folder, to show that a bad configuration stops the boot and that
 * pictures are looked up in that folder. The last test goes through HeadlessGame, which keeps a
 * failed boot as state to be asked for.
 */
#include "app/GameApp.h"

#include "app/HeadlessGame.h"
#include "app/Templates.h"
#include "core/GameConfiguration.h"
#include "core/ProgressKeys.h"
#include "meta/CoinsSystem.h"
#include "meta/LivesSystem.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/ecs/World.h"
#include "platform/engine/Engine.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/FrameInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Services.h"
#include "platform/util/IClock.h"
#include "platform/util/Random.h"
#include "sound/SoundClips.h"
#include "support/TempFolder.h"
#include "systems/LevelCreationSystem.h"
#include "systems/PlayerInputSystem.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace Quillaby
{
namespace
{

// Preferences stay off the disk so that the coins start from the configuration and not from an
// earlier run. The seed is fixed at 5, which the first test reads back from the Random service.
GameAppOptions Headless()
{
    GameAppOptions options;
    options.Output = GameAppOptions::Display::None;
    options.PersistentPrefs = false;
    options.Silent = true;
    options.Seed = 5;
    return options;
}

TEST(GameApp, BootsWithEveryPlatformServiceAndTheGameSystemsSwitchedOff)
{
    std::string error;
    auto app = GameApp::Boot(Headless(), error);
    ASSERT_NE(app, nullptr) << error;
    const Platform::Services& services = app->GetServices();
    EXPECT_NE(services.Find<Platform::Ecs::World>(), nullptr);
    EXPECT_NE(services.Find<Platform::Input::FrameInput>(), nullptr);
    EXPECT_NE(services.Find<Platform::Physics::PhysicsWorld>(), nullptr);
    EXPECT_NE(services.Find<Platform::Render::Renderer>(), nullptr);
    EXPECT_NE(services.Find<Platform::Gui::UiSystem>(), nullptr);
    EXPECT_NE(services.Find<Platform::Audio::IAudioBackend>(), nullptr);
    EXPECT_NE(services.Find<Platform::IPrefs>(), nullptr);
    EXPECT_NE(services.Find<Platform::IClock>(), nullptr);
    EXPECT_NE(services.Find<Platform::Resources>(), nullptr);
    // Asserted where the following line dereferences the service; the checks above only compare
    // pointers and can carry on after a failure.
    ASSERT_NE(services.Find<Platform::Random>(), nullptr);
    EXPECT_EQ(services.Find<Platform::Random>()->Seed(), 5u);
    ASSERT_NE(services.Find<GameConfiguration>(), nullptr);
    EXPECT_GT(services.Find<GameConfiguration>()->DefaultZoomLevel, 0.0f);

    const auto* bank = services.Find<Platform::Audio::AudioBank>();
    ASSERT_NE(bank, nullptr);
    // Walks the game's own table of effects, so an effect added there without a clip in the bank
    // fails here under its name.
    for (const SoundEffect& effect : SoundEffects)
        EXPECT_NE(bank->Find(effect.Name), nullptr) << effect.Name;
    EXPECT_NE(bank->Find(MusicClipName), nullptr);

    // Both systems must be in the world straight after boot, before a scene is loaded, but
    // disabled, since there is no board for them to work on yet.
    EXPECT_FALSE(app->GetWorld().GetSystem<LevelCreationSystem>().Enabled);
    EXPECT_FALSE(app->GetWorld().GetSystem<PlayerInputSystem>().Enabled);
    EXPECT_TRUE(app->GetResources().IsRegistered<Platform::Prefab>(Templates::SelectionLineName));
    EXPECT_TRUE(app->GetEngine().GetScenes().HasScene(GameApp::GameSceneName));
    EXPECT_NE(app->GetNullAudio(), nullptr);
}

TEST(GameApp, CoinsAndLivesAreOneInstanceForTheRunOverItsStore)
{
    std::string error;
    auto app = GameApp::Boot(Headless(), error);
    ASSERT_NE(app, nullptr) << error;
    auto* coins = app->GetServices().Find<CoinsSystem>();
    const auto* lives = app->GetServices().Find<LivesSystem>();
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(lives, nullptr);
    const int initial = app->GetConfiguration().InitialCoins;
    // With no coins to start with, spending one below would prove nothing.
    ASSERT_GT(initial, 0);
    EXPECT_EQ(coins->NumCoins(), initial) << "the configuration as loaded";

    app->LoadGameScene();
    app->RunFrames(2);
    // Compares addresses, not values: loading a scene and running it must not replace the systems,
    // or the pointers taken before the load would go stale.
    EXPECT_EQ(app->GetServices().Find<CoinsSystem>(), coins);
    EXPECT_EQ(app->GetServices().Find<LivesSystem>(), lives);
    coins->SpendCoins(1);
    // The spending has to reach the preferences as well as the object; a start of 100 coins must
    // read 99 here.
    EXPECT_EQ(app->GetPrefs().GetInt(ProgressKeys::NumCoins), initial - 1);
}

TEST(GameApp, ABrokenConfigurationIsReportedNotPlayed)
{
    const TempFolder assets("assets");
    assets.Write("config/game.json", "{ not json");
    GameAppOptions options = Headless();
    options.AssetRoot = assets.Path();

    std::string error;
    EXPECT_EQ(GameApp::Boot(options, error), nullptr);
    EXPECT_NE(error.find("config/game.json"), std::string::npos) << error;
}

// The art comes from the configured asset root like the levels and the
// configuration: an asset root with one picture has that picture only.
TEST(GameApp, TheArtComesFromTheConfiguredAssetRoot)
{
    const TempFolder assets("assets");
    const std::filesystem::path own = Platform::DefaultAssetRoot();
    for (const char* file : {"config/game.json", "config/test-store.json", "art/icon_heart.svg"})
    {
        // copy_file does not make folders, and create_directories accepts one that exists, as when
        // the second config file arrives.
        std::filesystem::create_directories((assets.Path() / file).parent_path());
        std::filesystem::copy_file(own / file, assets.Path() / file);
    }
    // The levels folder is present but empty, and the boot below must still succeed.
    std::filesystem::create_directories(assets.Path() / "levels");
    GameAppOptions options = Headless();
    options.AssetRoot = assets.Path();

    std::string error;
    const auto app = GameApp::Boot(options, error);
    ASSERT_NE(app, nullptr) << error;
    auto& atlas = app->GetServices().Get<Platform::Render::Renderer>().Atlas();
    EXPECT_NE(atlas.Find("icon_heart"), nullptr);
    // The coin's picture was not copied above, so finding it would mean that the atlas had looked
    // elsewhere.
    EXPECT_EQ(atlas.Find("icon_coin"), nullptr) << "not from the game's own folder";
}

// A configuration that cannot be had (a wrong path, no assets beside the
// program) is a boot error to report, never an exception out of the tools.
TEST(HeadlessGame, AConfigurationThatCannotBeReadIsABootError)
{
    HeadlessGame::Options options;
    options.Configuration = "/nonexistent/quillaby/game.json";
    // The constructor must return normally even though the boot fails; the outcome is read from
    // Booted and BootError.
    const HeadlessGame game(options);
    EXPECT_FALSE(game.Booted());
    EXPECT_NE(game.BootError().find("game.json"), std::string::npos) << game.BootError();
}

} // namespace
} // namespace Quillaby
