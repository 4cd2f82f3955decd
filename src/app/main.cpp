/*
 * Turns the command line into one run of the game and gives back its exit code. main answers help
 * first, then fills an Options, and a wrong option ends the run with code 2. A level check returns
 * before a game is booted; otherwise Run goes to Replay for a journal, or boots a GameApp, loads
 * the scene that StartScene picks and hands over to Play. Options is the state they share: it is
 * complete once ParseOptions returns and is only read after that, so what follows from several
 * options, such as Headless, is worked out there.
 */
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/EditorScene.h"
#include "app/GameApp.h"
#include "app/JournalFolder.h"
#include "app/PlayJournal.h"
#include "app/PlayReplay.h"
#include "app/ScreenScenes.h"
#include "app/WebProbe.h"
#include "core/FileUtils.h"
#include "core/LevelCheck.h"
#include "core/LevelDraft.h"
#include "game/GameScreenFit.h"
#include "platform/engine/Engine.h"
#include "platform/engine/MainLoop.h"
#include "platform/engine/Window.h"
#include "platform/engine/WindowOptions.h"
#include "platform/prefs/InMemoryPrefs.h"
#include "platform/resources/AssetRoot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Compat.h"
#include "platform/util/Format.h"
#include "platform/util/Translation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace
{

using namespace Quillaby;
using namespace Quillaby::Platform;

// Shown for help and, on stderr, after a wrong option. The defaults and limits named here are set
// elsewhere (Options, AppOptions, ApplyOption), so a change there needs one here too.
constexpr const char* Usage = R"(Usage: quillaby [options]
  --window WxH        window size in points (default 720x1280, or smaller
                      in that shape to fit the screen)
  --level N           start at level N (opens the game screen)
  --scene NAME        start on home, map or game (default home; game with --level)
  --screenshot FILE   run without a screen and write the frame to FILE (PNG)
  --frames N          frames to run before the screenshot (default 60)
  --seconds S         seconds of game time to run before the screenshot
  --stats FILE        write start-up phases and frame timings to FILE
                      (also QUILLABY_STATS=FILE)
  --check-levels      check every level file and the configuration, then exit
                      (exit code 1 when there is a problem)
  --assets DIR        the assets folder (levels, configuration, art); default:
                      the one beside the program
  --demo              show the platform's demo scene instead of the game
  --editor [FILE]     open the level editor on FILE (a level file), or on a
                      new level; saving writes FILE (or, for a new level,
                      <N>.json in the player's data folder under levels/)
  --layout            print the game screen's rectangles for --window and
                      --level as JSON (window pixels), then exit; no window opens
  --replay FILE       play a journal of a play again in the window, at its own
                      pace, the mouse and keys ignored; exit code 1 when it
                      leaves the journal (a frame named on stderr), 2 when the
                      journal is damaged. Every play's journal is kept in
                      $XDG_STATE_HOME/quillaby/plays/ (the last 50)
  --help, -h          show this text
  --version           show the version
)";

struct Options
{
    // FitDisplay doubles as the sign that no --window was given: ParseWindowSize clears it, and
    // ParseOptions and AppOptions read it.
    WindowOptions Window{.FitDisplay = true};
    std::optional<int> Level;
    std::optional<std::string> Scene;
    // Empty means no screenshot, and so a run with a window unless --layout is given.
    std::string Screenshot;
    std::string Stats;
    std::filesystem::path Assets;
    std::filesystem::path Replay;
    // Three cases: none is no editor, an empty path is the editor on a new level, and any other
    // path is the file to open or to create.
    std::optional<std::filesystem::path> Editor;
    int Frames = 60;
    bool CheckLevels = false;
    bool Demo = false;
    bool Layout = false;
};

// The number must fill the whole text: "12" gives 12, while "12px" stops before the p and gives
// none.
template <class T> std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    const auto [end, error] = FromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Splits at the first x, so "720x1280x2" fails because "1280x2" is no whole number. Both limits,
// 64 and 8192, are allowed themselves. A refused text leaves the window options unchanged.
bool ParseWindowSize(std::string_view text, WindowOptions& window)
{
    const auto x = text.find('x');
    if (x == std::string_view::npos)
        return false;
    const auto width = ParseNumber<int>(text.substr(0, x));
    const auto height = ParseNumber<int>(text.substr(x + 1));
    if (!width || !height || *width < 64 || *height < 64 || *width > 8192 || *height > 8192)
        return false;
    window.Width = *width;
    window.Height = *height;
    window.FitDisplay = false;
    return true;
}

// Gives the scene's registered name for the word typed by the player; none for another word, which
// ApplyOption turns into an error.
std::optional<std::string> SceneName(std::string_view choice)
{
    if (choice == "home")
        return ScreenScenes::HomeSceneName;
    if (choice == "map")
        return ScreenScenes::MapSceneName;
    if (choice == "game")
        return ScreenScenes::GameSceneName;
    return std::nullopt;
}

// Applies one option with its value; an error message when it is wrong.
std::optional<std::string> ApplyOption(std::string_view name, std::string_view value,
                                       Options& options)
{
    if (name == "--window")
    {
        if (!ParseWindowSize(value, options.Window))
            return "--window wants WIDTHxHEIGHT between 64 and 8192, like 720x1280";
    }
    else if (name == "--level")
    {
        options.Level = ParseNumber<int>(value);
        if (!options.Level || *options.Level < 1)
            return "--level wants a level number from 1";
    }
    else if (name == "--scene")
    {
        options.Scene = SceneName(value);
        if (!options.Scene)
            return "--scene wants home, map or game";
    }
    else if (name == "--screenshot")
    {
        // An empty name would also mean "no screenshot" and open a window.
        if (value.empty())
            return "--screenshot wants a file name";
        options.Screenshot = std::string(value);
    }
    else if (name == "--stats")
        options.Stats = std::string(value);
    else if (name == "--assets")
        options.Assets = std::filesystem::path(value);
    else if (name == "--replay")
    {
        // An empty path is how Run tells that no replay was asked for, so it cannot stand for a
        // file.
        if (value.empty())
            return "--replay wants a journal file";
        options.Replay = std::filesystem::path(value);
    }
    else if (name == "--frames")
    {
        const auto frames = ParseNumber<int>(value);
        if (!frames || *frames < 1)
            return "--frames wants a whole number from 1";
        options.Frames = *frames;
    }
    else if (name == "--seconds")
    {
        const auto seconds = ParseNumber<double>(value);
        // NaN passes no comparison, so it is refused by name.
        if (!seconds || !std::isfinite(*seconds) || *seconds <= 0.0 || *seconds > 3600.0)
            return "--seconds wants a number of seconds above 0";
        // Rounded up, so that even a tiny time runs one frame: at 60 frames a second, 0.51 s is
        // 30.6 frames and becomes 31. The limit of 3600 s above keeps the product well inside an
        // int. --frames writes the same field, so the later of the two options counts.
        options.Frames = int(std::ceil(*seconds * MainLoop::DefaultFps));
    }
    else
        return "unknown option " + std::string(name);
    return std::nullopt;
}

// Has to name the same options as ApplyOption. One missing here is reported as unknown before
// ApplyOption sees it.
bool TakesValue(std::string_view name)
{
    for (const std::string_view option :
         {"--window", "--level", "--scene", "--screenshot", "--stats", "--frames", "--seconds",
          "--assets", "--replay"})
    {
        if (name == option)
            return true;
    }
    return false;
}

// Stops at the first wrong argument and returns its message; none means all went well. Rules about
// combinations come after the loop, so the order of the options does not matter to them.
std::optional<std::string> ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view name = argv[i];
        if (name == "--check-levels" || name == "--demo" || name == "--layout")
        {
            bool& flag = name == "--check-levels" ? options.CheckLevels
                         : name == "--demo"       ? options.Demo
                                                  : options.Layout;
            flag = true;
            continue;
        }
        if (name == "--editor")
        {
            // The file is optional: a next argument that is no option names it.
            const bool file = i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--");
            // "--editor a.json" takes both arguments, while "--editor --stats s.txt" leaves the
            // path empty and --stats to the next round.
            options.Editor = file ? std::filesystem::path(argv[++i]) : std::filesystem::path();
            continue;
        }
        if (!name.starts_with("--"))
            return "unexpected argument " + std::string(name);
        // Asked before looking for a value, so a misspelt last option is called unknown and not
        // short of a value.
        if (!TakesValue(name))
            return "unknown option " + std::string(name);
        if (i + 1 >= argc)
            return std::string(name) + " needs a value";
        // The next argument is the value whatever it looks like, even when it starts with two
        // dashes.
        if (auto error = ApplyOption(name, argv[++i], options))
            return error;
    }
    // The layout is the game screen's, and only it has one.
    if (options.Layout &&
        (options.Demo || (options.Scene && *options.Scene != ScreenScenes::GameSceneName)))
        return "--layout prints the game screen's layout: leave out --demo and --scene, or "
               "give --scene game";
    if (options.Editor && (options.Level || options.Scene || options.Demo || options.Layout))
        return "--editor opens the editor: leave out --level, --scene, --demo and --layout";
    // A replay plays the journal's level in a window of the journal's size.
    if (!options.Replay.empty() &&
        (options.Level || options.Scene || options.Demo || options.Layout || options.Editor ||
         !options.Screenshot.empty() || !options.Window.FitDisplay))
        return "--replay plays the journal's own level in its own window: leave out --level, "
               "--scene, --demo, --layout, --editor, --screenshot and --window";
    // Set last, as it depends on two options. AppOptions, Play and Run take it as the sign that no
    // window opens.
    options.Window.Headless = !options.Screenshot.empty() || options.Layout;
    return std::nullopt;
}

// Translates the options into what GameApp::Boot wants. Replay starts from the same values and
// then overrides those that the journal decides.
GameAppOptions AppOptions(const Options& options)
{
    GameAppOptions app;
    // Also true for --layout, which is headless too, so a layout run likewise saves no progress
    // and makes no sound.
    const bool screenshot = options.Window.Headless;
    // Layout is asked first: it is headless as well and would otherwise count as Offscreen.
    app.Output = options.Layout ? GameAppOptions::Display::None
                 : screenshot   ? GameAppOptions::Display::Offscreen
                                : GameAppOptions::Display::Window;
    app.Window = options.Window;
    app.AssetRoot = options.Assets;
    app.LevelNumber = options.Level.value_or(1);
    // A screenshot run leaves the player's progress alone and plays no sound.
    app.PersistentPrefs = !screenshot;
    app.Silent = screenshot;
    // A size asked for with --window wins over the remembered one.
    app.RememberWindow = app.Output == GameAppOptions::Display::Window && options.Window.FitDisplay;
    const char* statsVariable = std::getenv("QUILLABY_STATS");
    // --stats wins over the variable, and with neither the path is empty. The null test matters
    // because getenv gives null for a variable that is not set.
    app.StatsPath = !options.Stats.empty() ? options.Stats : statsVariable ? statsVariable : "";
    return app;
}

// One JSON object: the window, the level, whether the HUD stands beside the
// board, and each rectangle of the layout by name.
bool PrintLayout(Scene& scene, const Options& options)
{
    // Present only when the game screen is the active scene; without it nothing is printed and
    // Play reports the failure.
    const auto* fit = scene.FindObjectOfType<GameScreenFit>();
    if (!fit)
        return false;
    const GameScreenLayout& layout = fit->Layout();
    std::printf(R"({"window": {"w": %d, "h": %d}, "level": %d, "landscape": %s)",
                options.Window.Width, options.Window.Height, options.Level.value_or(1),
                layout.Landscape ? "true" : "false");
    // The text so far leaves the JSON object open, so each part begins with its own comma and the
    // closing brace follows the loop.
    for (const GameScreenLayout::Part& part : GameScreenLayout::Parts)
    {
        // Part.Rect is a pointer to a member, which picks this part's rectangle out of the layout.
        // The name is printed by its length since a string_view need not end in a zero.
        const ScreenRect& rect = layout.*part.Rect;
        std::printf(R"(, "%.*s": {"x": %g, "y": %g, "w": %g, "h": %g})", int(part.Name.size()),
                    part.Name.data(), double(rect.X), double(rect.Y), double(rect.W),
                    double(rect.H));
    }
    std::printf("}\n");
    return true;
}

// The first match decides. An explicit --scene beats the game scene that --level alone would open,
// so "--scene map --level 5" starts on the map with level 5 as the app's level number.
std::string StartScene(const Options& options)
{
    if (options.Demo)
        return DemoScene::Name;
    if (options.Editor)
        return EditorScene::Name;
    if (options.Scene)
        return *options.Scene;
    return options.Level || options.Layout ? ScreenScenes::GameSceneName
                                           : ScreenScenes::HomeSceneName;
}

// Runs the loaded scene to its end and gives the exit code. Headless runs last a fixed number of
// frames, and a window runs until the main loop ends.
int Play(GameApp& app, const Options& options)
{
    // Comes before the headless case, because a layout run is headless too but may have no
    // screenshot file to write.
    if (options.Layout)
    {
        app.RunFrames(2);
        if (PrintLayout(app.GetEngine().ActiveScene(), options))
            return 0;
        std::fprintf(stderr, "quillaby: the game screen did not open, so it has no layout\n");
        return 1;
    }
    if (options.Window.Headless)
    {
        app.RunFrames(options.Frames);
        return app.Screenshot(options.Screenshot) ? 0 : 1;
    }
#ifdef __EMSCRIPTEN__
    WebProbe::Publish(app);
#endif
    app.Run();
    return 0;
}

// Runs from the replay's OnFinished, so a replay that is cut short does not get here; Replay
// reports that one itself.
void TellReplayEnd(const PlayReplay& replay, const std::filesystem::path& file)
{
    if (const auto& divergence = replay.Divergence())
        std::fprintf(stderr, "quillaby: the replay of %s leaves its journal at %s\n",
                     file.string().c_str(), divergence->c_str());
    else
        std::fprintf(stderr, "quillaby: the replay of %s played its %zu frames as recorded\n",
                     file.string().c_str(), replay.Playback().FrameCount());
}

// Plays the journal in the window; the player's progress is not touched.
int Replay(const Options& options)
{
    std::string error;
    const auto journal = PlayJournal::Load(options.Replay, error);
    if (!journal)
    {
        // TRANSLATORS: {0} says what is wrong with the file, in English.
        const std::string message = FormatText(Tr("This replay cannot be played: {0}"), error);
        std::fprintf(stderr, "quillaby: %s\n", message.c_str());
        Window::ShowError("Quillaby", message);
        return 2;
    }
    // Stands in for the player's saved values. The game keeps a pointer to it, so it is declared
    // before the game and outlives it.
    InMemoryPrefs store;
    for (const auto& [key, value] : journal->StoreToReplay())
    {
        if (const int* number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
    // The game boots from a folder with the journal's own configuration and level, not the
    // installed ones, which may have changed since. That also means --assets has no effect on a
    // replay. The folder object has to live as long as the game that reads from it.
    const AssetFolder assets({}, journal->Start.ConfigurationText, {});
    assets.WriteLevel(journal->Level.Number, journal->Start.LevelText);
    GameAppOptions app = AppOptions(options);
    // Size and seed come from the journal, since another window size or another random sequence
    // could lead the same input to a different play.
    app.Window.Width = journal->Start.ScreenWidth;
    app.Window.Height = journal->Start.ScreenHeight;
    app.Window.FitDisplay = false;
    app.AssetRoot = assets.Root();
    app.Seed = journal->Start.Random.Seed;
    app.PersistentPrefs = false;
    app.Prefs = &store;
    app.RememberWindow = false;
    auto game = GameApp::Boot(app, error);
    if (!game)
    {
        std::fprintf(stderr, "quillaby: %s\n", error.c_str());
        Window::ShowError("Quillaby", error);
        return 1;
    }
    // Declared after the game it refers to, so it is destroyed first.
    PlayReplay replay(*game, *journal);
    replay.OnFinished = [&replay, &options] { TellReplayEnd(replay, options.Replay); };
    game->Run();
    // The loop can end before the journal does, for example when the window is closed. This alone
    // is no failure: the exit code is 1 only for a divergence.
    if (!replay.Finished())
        std::fprintf(stderr, "quillaby: the replay stopped at frame %zu of %zu\n",
                     replay.NextFrame(), replay.Playback().FrameCount());
    return replay.Divergence() ? 1 : 0;
}

// A file not there yet is where the new level will be saved; one the reader
// refuses is left as it is, and the editor says why.
void OpenInEditor(LevelDraft& draft, const std::filesystem::path& file)
{
    // With an error_code, exists returns false on trouble where the other form would throw.
    std::error_code error;
    if (!std::filesystem::exists(file, error))
    {
        draft.File = file;
        return;
    }
    // Open answers with the reason for a refusal, or an empty text when the file was read. The
    // reason goes to the terminal and into the draft's notice.
    if (const std::string refused = draft.Open(file); !refused.empty())
    {
        std::fprintf(stderr, "quillaby: %s\n", refused.c_str());
        // TRANSLATORS: {0} says why, in English.
        draft.Notice = FormatText(Tr("Not opened: {0}"), refused);
    }
}

// Exit codes: 2 for a level that does not load, 1 when the app cannot boot or the statistics
// cannot be written, otherwise what Play or Replay returns.
int Run(const Options& options)
{
    // Comes first so that the messages of a failed replay or a refused level file can already be
    // translated.
    Platform::UseTranslations(Platform::DefaultLocaleFolder());
    Platform::SetLanguage("");
    if (!options.Replay.empty())
        return Replay(options);
    std::string error;
    GameAppOptions appOptions = AppOptions(options);
    // Every play the player plays keeps its journal (a bug report is that file).
    std::optional<JournalFolder> journals;
#ifndef __EMSCRIPTEN__
    // Headless runs keep no journal, nor does a system where no default folder is found.
    if (const auto folder = JournalFolder::DefaultFolder();
        folder && appOptions.Output == GameAppOptions::Display::Window)
    {
        journals.emplace(*folder);
        // The sink holds a reference to journals, which is therefore declared before the app and
        // still exists while the app shuts down.
        appOptions.JournalSink = [&journals](PlayJournal journal)
        { journals->Add(std::move(journal)); };
    }
#endif
    auto app = GameApp::Boot(appOptions, error);
    if (!app)
    {
        std::fprintf(stderr, "quillaby: %s\n", error.c_str());
        // A game started from a menu has no terminal to say it in.
        if (!options.Window.Headless)
            Window::ShowError("Quillaby", error);
        return 1;
    }
    const std::string scene = StartScene(options);
    // Loads the level once in advance, so a missing or broken one ends with a message and code 2
    // before the game screen opens.
    if (scene == ScreenScenes::GameSceneName)
    {
        const auto level = FileUtils::LoadLevel(app->GetResources(), app->GetOptions().LevelNumber);
        if (!level.Ok())
        {
            std::fprintf(stderr, "quillaby: %s\n", level.Error.c_str());
            return 2;
        }
    }
    // The draft is filled before the scene is loaded, so the editor starts with the file or the
    // notice already in place.
    if (options.Editor && !options.Editor->empty())
        OpenInEditor(app->GetServices().Get<LevelDraft>(), *options.Editor);
    app->LoadScene(scene);
    const int code = Play(*app, options);
    // Closed after the play, so its frames are counted. A failure here replaces the play's own
    // code with 1.
    if (!app->CloseStats(error))
    {
        std::fprintf(stderr, "quillaby: %s\n", error.c_str());
        return 1;
    }
    return code;
}

} // namespace

// Help and version are answered before parsing, which is why ParseOptions does not know them.
int main(int argc, char** argv)
{
    if (const auto answered = CommandLine::AnswerHelpOrVersion(argc, argv, "quillaby", Usage))
        return *answered;
    Options options;
    if (const auto error = ParseOptions(argc, argv, options))
    {
        std::fprintf(stderr, "quillaby: %s\n\n%s", error->c_str(), Usage);
        return 2;
    }
    // Wins over the options that open a game. An empty --assets falls back to the default folder.
    if (options.CheckLevels)
        return LevelCheck::PrintReport(
            options.Assets.empty() ? Platform::DefaultAssetRoot() : options.Assets,
            "quillaby: no assets folder found (looked for " + Platform::DescribeAssetSearch() +
                "); pass it with --assets DIR");
    return Run(options);
}
