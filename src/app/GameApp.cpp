/*
 * Boots the game into one Parts object, which owns or points to everything the running game uses,
 * and then drives it. Boot checks the save store, loads the configuration, opens the display,
 * makes the services that need these, and last adds the frame hooks and registers the scenes; a
 * step that fails returns null with the reason in `error`. Afterwards frames come from the
 * MainLoop when there is a window, shown or offscreen, and straight from the engine when there is
 * none. The order of the steps in Boot and of the fields in Parts both matter.
 */
#include "app/GameApp.h"

#include "app/DemoScene.h"
#include "app/EditorScene.h"
#include "app/GameScene.h"
#include "app/GameSystemsSetup.h"
#include "app/KeyboardControl.h"
#include "app/PlayRecorder.h"
#include "app/PopupTemplates.h"
#include "app/ScreenScenes.h"
#include "app/TemplateArt.h"
#include "app/Templates.h"
#include "app/WindowMemory.h"
#include "core/FileUtils.h"
#include "core/LevelDraft.h"
#include "core/ProgressCheck.h"
#include "core/ProgressKeys.h"
#include "meta/CoinsSystem.h"
#include "meta/LanguageReload.h"
#include "meta/LivesSystem.h"
#include "meta/PurchaseManager.h"
#include "meta/SettingsPopup.h"
#include "platform/anim/MotionSettings.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/OpenAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/StatsLog.h"
#include "platform/engine/Window.h"
#include "platform/gui/TtfTextRasterizer.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/FrameInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/prefs/SqlitePrefs.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/render/Renderer.h"
#include "platform/render/SvgRasterCache.h"
#include "platform/resources/AssetRoot.h"
#include "platform/resources/JsonParseResult.h"
#include "platform/resources/Resources.h"
#include "platform/services/TestAdService.h"
#include "platform/services/TestStoreCatalogue.h"
#include "platform/services/TestStoreService.h"
#include "platform/util/Format.h"
#include "platform/util/Random.h"
#include "platform/util/SystemClock.h"
#include "platform/util/Threads.h"
#include "platform/util/Translation.h"
#include "pools/ListShuffle.h"
#include "sound/SoundClips.h"
#include "systems/EndOfFallSystem.h"
#include "ui/BaseScreen.h"
#include "ui/StartupNotice.h"

#include <future>

namespace Quillaby
{

using namespace Platform;

namespace
{

std::filesystem::path AssetRootOf(const GameAppOptions& options)
{
    return options.AssetRoot.empty() ? DefaultAssetRoot() : options.AssetRoot;
}

// Null when the caller brings its own prefs: Parts then keeps only a pointer to them, so they must
// outlive the game.
std::unique_ptr<IPrefs> MakePrefs(const GameAppOptions& options)
{
    if (options.Prefs)
        return nullptr;
    if (options.PersistentPrefs)
        return std::make_unique<SqlitePrefs>();
    return std::make_unique<InMemoryPrefs>();
}

std::unique_ptr<Audio::IAudioBackend> MakeAudio(const GameAppOptions& options)
{
    if (options.Silent)
        return std::make_unique<Audio::NullAudioBackend>();
    return Audio::OpenAudioBackend();
}

// An offscreen run still opens a window, a headless one. The options are copied, so the caller's
// stay as they were.
WindowOptions DisplayedWindow(const GameAppOptions& options)
{
    WindowOptions window = options.Window;
    window.Headless = options.Output == GameAppOptions::Display::Offscreen;
    return window;
}

// Where something is shown, fontconfig reads its configuration on a thread
// while the window opens; where nothing is, no text is drawn nor looked for.
std::unique_ptr<Gui::TtfTextRasterizer> MakeText(const GameAppOptions& options)
{
    if (options.Output == GameAppOptions::Display::None)
        return std::make_unique<Gui::TtfTextRasterizer>();
    // Kept ahead of the async call, so that the environment is settled before another thread may
    // read it.
    Window::PrepareEnvironment(DisplayedWindow(options));
    // A shared_future can be copied, and so can the lambda that holds it; its get() may also be
    // called more than once. The first call waits if the search has not finished.
    std::shared_future<Gui::TtfTextRasterizer::FontFiles> fonts =
        std::async(AsyncLaunch(), Gui::TtfTextRasterizer::FindFontFiles);
    return std::make_unique<Gui::TtfTextRasterizer>([fonts] { return fonts.get(); });
}

// Null when the caller brings its own ledger. Otherwise purchases go to a file beside the saved
// progress, but only when the prefs are persistent and a default file is known; in the other cases
// the ledger is made without a file.
std::unique_ptr<Commerce::PendingPurchaseLedger> MakeLedger(const GameAppOptions& options)
{
    if (options.StoreLedger)
        return nullptr;
    const auto progress = options.PersistentPrefs ? SqlitePrefs::DefaultFile() : std::nullopt;
    if (!progress)
        return std::make_unique<Commerce::PendingPurchaseLedger>();
    return std::make_unique<Commerce::PendingPurchaseLedger>(progress->parent_path() /
                                                             "test-store-purchases.txt");
}

// Never stops the boot: a missing or unreadable catalogue is reported on stderr and leaves the
// store with no products. Problems found while reading the entries are reported too, and the
// products that were read are kept.
std::vector<Commerce::StoreProduct> LoadStoreCatalogue(const Resources& resources)
{
    constexpr std::string_view path = "Config/test-store";
    const auto text = resources.LoadText(path);
    // A default result has no Value, so a missing file takes the same way out as bad JSON; `text`
    // tells the two apart in the message.
    const auto parsed = text ? JsonValue::Parse(*text) : JsonParseResult{};
    if (!parsed.Value)
    {
        std::fprintf(stderr, "Test store: no catalogue in %.*s: %s\n", int(path.size()),
                     path.data(), text ? parsed.Error.c_str() : "missing");
        return {};
    }
    std::vector<std::string> problems;
    auto products = Commerce::TestStoreCatalogue::Read(*parsed.Value, problems);
    for (const auto& problem : problems)
        std::fprintf(stderr, "Test store: %s\n", problem.c_str());
    return products;
}

// Every clip, declared once per process (a process that boots the game many
// times, the tests, makes the samples at most once). Never destroyed, so it
// outlives every backend that plays from it.
Audio::AudioBank& SoundBank()
{
    // The static is initialised once even if several threads arrive together, and being a plain
    // pointer it has no destructor to run at exit.
    static Audio::AudioBank* bank = []
    {
        auto* made = new Audio::AudioBank();
        RegisterSoundClips(*made);
        return made;
    }();
    return *bank;
}

} // namespace

// Fields are built from top to bottom and destroyed from bottom to top, so moving one changes who
// outlives whom. The loop, the recorder, the store and the ads are given the engine or pieces of
// it; they stand below it and go before it.
struct GameApp::Parts
{
    // `stats` ends up null both when no path was given and when the file could not be opened; Boot
    // tells the two apart. The seed, when given, makes `random` repeatable.
    explicit Parts(const GameAppOptions& options)
        : options(options),
          stats(options.StatsPath.empty() ? nullptr : StatsLog::Open(options.StatsPath)),
          resources(AssetRootOf(options)), ownPrefs(MakePrefs(options)),
          prefs(options.Prefs ? options.Prefs : ownPrefs.get()),
          random(options.Seed ? Platform::Random(*options.Seed) : Platform::Random())
    {
        // All fields are built by now, so this phase includes opening the prefs.
        Phase("store");
    }

    GameAppOptions options;
    std::unique_ptr<StatsLog> stats;
    Platform::Resources resources;
    // Empty when the caller supplied the prefs; use `prefs`, which is set in both cases.
    std::unique_ptr<IPrefs> ownPrefs;
    // Must stay below `ownPrefs`, which it may point to, and above `coins`, `lives` and `motion`,
    // which dereference it while Parts is being built.
    IPrefs* prefs;
    Platform::Random random;
    SystemClock systemClock;
    StartupNotice notice;
    LanguageReload languageReload;
    std::unique_ptr<Audio::IAudioBackend> audio;
    GameConfiguration configuration;
    std::string configurationText;
    // Outlive every scene; they read the configuration only once it is loaded.
    // The editor's level outlives its scene: a play-test comes back to it.
    LevelDraft draft;
    CoinsSystem coins{*prefs, configuration};
    LivesSystem lives{*prefs, configuration};
    Input::FrameInput input;
    Anim::MotionSettings motion{SettingsPopup::ReducesMotion(*prefs)};
    Physics::PhysicsWorld physics;
    std::unique_ptr<Window> screen;
    std::unique_ptr<Render::NullRenderBackend> nullBackend;
    std::unique_ptr<Render::Renderer> renderer;
    std::unique_ptr<Gui::TtfTextRasterizer> text;
    std::unique_ptr<Gui::UiSystem> ui;
    std::unique_ptr<KeyboardControl> keys;
    // Made after every service it is given, so it and its scene go first.
    Platform::Engine engine;
    // Null when the display is None; Run, RunFrames and the frame hooks each check for that.
    std::unique_ptr<MainLoop> loop;
    std::unique_ptr<PlayRecorder> recorder;
    std::unique_ptr<Commerce::PendingPurchaseLedger> ownLedger{MakeLedger(options)};
    // Bound once, to the caller's ledger or to `ownLedger`, which must therefore be declared
    // first.
    Commerce::PendingPurchaseLedger& ledger{options.StoreLedger ? *options.StoreLedger
                                                                : *ownLedger};
    std::unique_ptr<Commerce::TestStoreService> store;
    Commerce::TestAdService ads{engine.GetScenes(), engine.GetTime()};

    // Called after the work it names, so "window" closes the stretch that ended with the window
    // open. Does nothing without a stats file.
    void Phase(std::string_view name)
    {
        if (stats)
            stats->Phase(name);
    }
    bool OpenDisplay(std::string& error);
    void ProvideServices();
    void AddFrameHooks();
    void TellSaveFailure(SqlitePrefs& saved);
    void RegisterContent();
};

// Leaves `renderer` set whenever it returns true. `screen` is set only for Window and Offscreen,
// and `nullBackend` only for None, so later code tests `screen` to learn whether there is a
// window.
bool GameApp::Parts::OpenDisplay(std::string& error)
{
    if (options.Output == GameAppOptions::Display::None)
    {
        nullBackend = std::make_unique<Render::NullRenderBackend>(
            Render::PixelSize{options.Window.Width, options.Window.Height});
        renderer = std::make_unique<Render::Renderer>(*nullBackend);
        renderer->SetDisplayed(false);
        // No window will report its size here, so the size asked for is queued as if one had.
        input.Queue().Push(
            Input::InputEvent::WindowResize(options.Window.Width, options.Window.Height));
        return true;
    }
    WindowOptions window = DisplayedWindow(options);
    window.IconFile = (resources.AssetRoot() / "art" / "mascot.svg").string();
    // Only a window the player sees goes back to its last place; an offscreen one keeps the size
    // it was asked for.
    if (options.RememberWindow && options.Output == GameAppOptions::Display::Window)
        window.Remembered = WindowMemory::Recall(*prefs);
    screen = Window::Open(window);
    if (!screen)
    {
        error = "no window could be opened (no display?); try --screenshot FILE";
        return false;
    }
    renderer = std::make_unique<Render::Renderer>(screen->Backend());
    return true;
}

// Runs once audio, renderer, UI and store have been made, since their pointers are dereferenced
// here without a check.
void GameApp::Parts::ProvideServices()
{
    Services& services = engine.GetServices();
    services.Provide(resources);
    services.Provide(*prefs);
    services.Provide(random);
    // Naming the interface files the clock under IClock, whichever clock it is; the same goes for
    // the store and the ads below. A clock from the options replaces the system's.
    services.Provide<IClock>(options.Clock ? *options.Clock : systemClock);
    services.Provide(notice);
    services.Provide(languageReload);
    services.Provide(*audio);
    services.Provide(SoundBank());
    services.Provide(configuration);
    services.Provide(coins);
    services.Provide(draft);
    services.Provide(lives);
    services.Provide(input);
    services.Provide(physics);
    services.Provide(motion);
    services.Provide(*renderer);
    services.Provide(*ui);
    services.Provide<Commerce::IStoreService>(*store);
    services.Provide<Commerce::IAdvertisingService>(ads);
    if (loop)
        services.Provide(*loop);
}

void GameApp::Parts::AddFrameHooks()
{
    // With a loop, the input is handed to the loop in Boot. Without one this hook begins each
    // input frame, and it is added before the hook that reads the input.
    if (!loop)
        engine.AddFrameStartHook([this] { input.BeginFrame(); });
    engine.AddFrameStartHook(
        [this]
        {
            ui->Update(input);
            keys->Update();
            // The screen saver may come on the menus, not in the middle of a level.
            if (screen)
                screen->HoldOffScreenSaver(engine.ActiveScene().Name() == GameApp::GameSceneName);
            resources.Poll();
            // A silent game never makes a sample; a playing one makes them
            // once its first frame is up, so they do not slow it down. A
            // sound asked for before then starts when it is made.
            if (!options.Silent && renderer->PresentedFrames() > 0)
                SoundBank().SynthesiseInBackground();
            SoundBank().Poll();
            audio->Advance(engine.GetTime().DeltaTime());
            store->Update();
            ads.Update();
        });
    // Keeps frames coming while a purchase, an ad or a sample being made in line is under way,
    // even if the picture is still.
    engine.AddBusyTest(
        [this] {
            return store->IsBusy() || ads.IsBusy() || ads.IsShowing() ||
                   SoundBank().IsMakingInLine();
        });
    // The cast looks at the prefs actually in use, so SqlitePrefs supplied by the caller are
    // watched as well, and other kinds get no hook.
    if (auto* saved = dynamic_cast<SqlitePrefs*>(prefs))
        engine.AddFrameStartHook([this, saved] { TellSaveFailure(*saved); });
}

// On the screen that is up, or the next one to start when none is.
void GameApp::Parts::TellSaveFailure(SqlitePrefs& saved)
{
    std::string text = saved.TakeSaveFailureNotice();
    if (text.empty())
        return;
    // This `screen` hides the field of the same name: it is the BaseScreen in the active scene,
    // not the window.
    if (auto* screen = engine.ActiveScene().FindObjectOfType<BaseScreen>())
        screen->ShowAlert(text);
    else
        notice.Text = std::move(text);
}

// Most of what is registered here is a builder that runs later, so the lambdas copy the small
// values they need and reach the rest through Parts, which stays at one address on the heap.
void GameApp::Parts::RegisterContent()
{
    const std::filesystem::path art = TemplateArt::ArtFolder(resources.AssetRoot());
    // The player's game starts warm from rasters kept by the last run;
    // screenshots and tests stay clear of the player's folders.
    if (options.Output == GameAppOptions::Display::Window)
    {
        if (const auto folder = Render::SvgRasterCache::DefaultFolder())
            renderer->Atlas().CacheRastersIn(*folder);
    }
    // Comes after the cache folder is set, so that this load can already use the kept rasters.
    renderer->Atlas().LoadFolder(art.string());
    // `art` is captured by copy because the local is gone by the time the template is made.
    resources.Register<Prefab>(Templates::SelectionLineName, [this, art]
                               { return Templates::SelectionLine(renderer->Atlas(), art); });
    // The level number is fixed here from the options, while the configuration is passed as a
    // pointer and read when the scene is built.
    const GameScene::Settings settings{&configuration, options.LevelNumber, art};
    engine.GetScenes().Register(GameApp::GameSceneName,
                                [settings](Scene& scene) { GameScene::Build(scene, settings); });
    engine.GetScenes().Register(DemoScene::Name, DemoScene::Build);
    engine.GetScenes().Register(EditorScene::Name, EditorScene::Build);
    const GameConfiguration* config = &configuration;
    engine.GetScenes().Register(ScreenScenes::HomeSceneName, [config](Scene& scene)
                                { ScreenScenes::BuildHome(scene, *config); });
    engine.GetScenes().Register(ScreenScenes::MapSceneName,
                                [config](Scene& scene) { ScreenScenes::BuildMap(scene, *config); });
    PopupTemplates::RegisterAll(resources, renderer->Atlas(), configuration, coins);
    // Has to come before the busy test below, which looks up one of these systems at once and
    // keeps a reference to it.
    GameSystemsSetup::CreateAll(engine.GetWorld(), engine.ActiveScene());
    // The rules time a fall: frames go on until it ends, even when none of
    // its pictures moves.
    engine.AddBusyTest([&fall = engine.GetWorld().GetSystem<EndOfFallSystem>()]
                       { return fall.IsFalling(); });
    // The home screen makes it too; a run that starts elsewhere (a level, a
    // tool) needs the store as much.
    PurchaseManager::EnsureExists(engine.ActiveScene(), configuration, coins);
}

// On failure the half-built Parts are simply dropped, and whatever was made so far goes with them.
// The store is checked for another user before Repair gets at it, and the configuration is loaded
// before Repair, which needs its MaxLives.
std::unique_ptr<GameApp> GameApp::Boot(const GameAppOptions& options, std::string& error)
{
    auto parts = std::make_unique<Parts>(options);
    if (!options.StatsPath.empty() && !parts->stats)
    {
        error = "cannot write the stats file " + options.StatsPath;
        return nullptr;
    }
    // Null for prefs of any other kind, which skips both lock checks and the recovery notice.
    const auto* store = dynamic_cast<const SqlitePrefs*>(parts->prefs);
    // Two games on one store would overwrite each other's progress.
    if (store && store->IsInUseElsewhere())
    {
        error = Tr("Quillaby is already running; close it before starting it again");
        return nullptr;
    }
    // Not being able to tell whether another game holds the store stops the boot too.
    if (store && !store->LockRefusal().empty())
    {
        error = FormatText(
            // TRANSLATORS: {0} names the lock file and what went wrong with it.
            Tr("Quillaby cannot make sure it is the only game using your progress ({0}); fix or "
               "remove that file and start it again"),
            store->LockRefusal());
        return nullptr;
    }
    // Before any thread starts: choosing a language sets the environment.
    if (const std::string language = parts->prefs->GetString(ProgressKeys::Language);
        !language.empty())
        SetLanguage(language);
    auto configuration = FileUtils::LoadConfiguration(parts->resources);
    if (!configuration.Ok())
    {
        error = configuration.Error;
        return nullptr;
    }
    // Moved into the existing object, not put in place of it: `coins` and `lives` were given that
    // object when Parts was built.
    parts->configuration = std::move(*configuration.Value);
    parts->configurationText =
        parts->resources.LoadText(FileUtils::ConfigurationPath).value_or(std::string());
    ProgressCheck::Repair(*parts->prefs, parts->configuration.MaxLives);
    // The list shuffle takes its seed separately from Parts::random, which got the same one in the
    // constructor; a seeded run sets both.
    if (options.Seed)
        ListShuffle::Seed(*options.Seed);
    // Stays ahead of OpenDisplay: swapped, the font search would no longer overlap with opening
    // the window, and the environment would be prepared too late for it.
    parts->text = MakeText(options);
    if (!parts->OpenDisplay(error))
        return nullptr;
    parts->Phase("window");
    if (store)
        parts->notice.Text = store->RecoveryNotice();
    // The UI takes the renderer and the text rasterizer, and the keyboard control takes the UI, so
    // the three steps cannot change places.
    parts->ui = std::make_unique<Gui::UiSystem>(*parts->renderer, *parts->text);
    parts->keys = std::make_unique<KeyboardControl>(parts->engine, parts->input, *parts->ui);
    parts->ui->SetTextScale(SettingsPopup::TextScale(*parts->prefs));
    parts->Phase("fonts");
    parts->audio = MakeAudio(options);
    parts->Phase("sound");
    // True for Window and Offscreen alike, so both run through a MainLoop.
    if (parts->screen)
    {
        parts->loop = std::make_unique<MainLoop>(parts->engine, *parts->screen, *parts->renderer,
                                                 parts->input);
        parts->loop->SetStats(parts->stats.get());
    }
    parts->store = std::make_unique<Commerce::TestStoreService>(
        parts->engine.GetScenes(), parts->engine.GetTime(), LoadStoreCatalogue(parts->resources),
        parts->ledger);
    parts->store->SetAfterPayment(options.AfterPayment);
    parts->ProvideServices();
    parts->AddFrameHooks();
    // The recorder gets references into Parts, including the configuration's text as read above.
    // The last argument is true only when a real window is shown.
    if (options.JournalSink)
    {
        parts->recorder = std::make_unique<PlayRecorder>(
            PlayRecorder::Parts{parts->engine, parts->input, *parts->prefs, parts->random,
                                *parts->renderer, parts->configurationText},
            options.JournalSink, options.Output == GameAppOptions::Display::Window);
        parts->engine.SetJournal(parts->recorder.get());
    }
    parts->RegisterContent();
    parts->Phase("art");
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<GameApp>(new GameApp(std::move(parts)));
}

GameApp::GameApp(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

// The body runs before `parts` is destroyed, so the recorder can still use the engine, input and
// prefs it refers to. It is defined here because Parts is incomplete in the header.
GameApp::~GameApp()
{
    FinishPlayJournal();
}

void GameApp::FinishPlayJournal()
{
    if (parts->recorder)
        parts->recorder->Finish();
}

// The phase is marked whether or not the load succeeded. Inside a frame the scene changes only
// later, so the phase then covers just the request.
bool GameApp::LoadScene(const std::string& name)
{
    const bool loaded = parts->engine.GetScenes().LoadScene(name);
    parts->Phase("scene");
    return loaded;
}

// Returns at once without a loop. The window object outlives the loop, so its place can still be
// read after the loop ends.
void GameApp::Run()
{
    if (!parts->loop)
        return;
    parts->loop->Run();
    if (parts->options.RememberWindow)
        WindowMemory::Remember(*parts->prefs, parts->screen->Place());
}

// Without a loop the engine is stepped directly, and the hook from AddFrameHooks begins the input
// frames.
void GameApp::RunFrames(int frames)
{
    if (parts->loop)
        parts->loop->RunFrames(frames);
    else
        parts->engine.StepFrames(frames);
}

// True, with `error` untouched, when no stats were asked for.
bool GameApp::CloseStats(std::string& error)
{
    return !parts->stats || parts->stats->Close(error);
}

bool GameApp::Screenshot(const std::string& path)
{
    return parts->renderer->Screenshot(path);
}

// This and the getters below return references into Parts, good for as long as the GameApp lives.
// Boot fills in the pointers they dereference before it hands the game out.
Engine& GameApp::GetEngine()
{
    return parts->engine;
}
Services& GameApp::GetServices()
{
    return parts->engine.GetServices();
}
Ecs::World& GameApp::GetWorld()
{
    return parts->engine.GetWorld();
}
Render::Renderer& GameApp::GetRenderer()
{
    return *parts->renderer;
}
Input::FrameInput& GameApp::GetInput()
{
    return parts->input;
}
KeyboardControl& GameApp::GetKeyboard()
{
    return *parts->keys;
}
IPrefs& GameApp::GetPrefs()
{
    return *parts->prefs;
}
Resources& GameApp::GetResources()
{
    return parts->resources;
}
Random& GameApp::GetRandom()
{
    return parts->random;
}
const GameConfiguration& GameApp::GetConfiguration() const
{
    return parts->configuration;
}
const std::string& GameApp::GetConfigurationText() const
{
    return parts->configurationText;
}
const GameAppOptions& GameApp::GetOptions() const
{
    return parts->options;
}

// Asks the backend itself what it is, not the Silent option.
Audio::NullAudioBackend* GameApp::GetNullAudio()
{
    return dynamic_cast<Audio::NullAudioBackend*>(parts->audio.get());
}

} // namespace Quillaby
