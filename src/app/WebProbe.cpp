/*
 * Lets JavaScript ask the running game for its state as a JSON string. Publish stores a pointer to
 * the app, and until then the two exported functions answer with an empty object and zero. Each
 * probe call finds the active scene's screen, has the helpers turn popups, buttons, texts and
 * stars into JSON pieces, and joins them in the shared report string. The helpers for buttons and
 * texts run a layout first, so a probe call does layout work and is dearer than asking for the
 * frame count.
 */
#ifdef __EMSCRIPTEN__

#include "app/WebProbe.h"

#include "app/GameApp.h"
#include "app/UiProbe.h"
#include "core/ProgressKeys.h"
#include "core/components/TileData.h"
#include "game/GameScreen.h"
#include "meta/HomeScreen.h"
#include "meta/LevelScreen.h"
#include "platform/engine/Engine.h"
#include "platform/gui/UiSystem.h"
#include "platform/prefs/IPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/util/Translation.h"
#include "systems/LevelCreationSystem.h"
#include "systems/UpdateRemainingMovesUiSystem.h"
#include "ui/BaseScreen.h"
#include "ui/Popup.h"

#include <emscripten.h>
#include <fmt/format.h>
#include <string>

namespace Quillaby::WebProbe
{

namespace
{

using namespace Platform;

GameApp* published = nullptr;
// Kept between calls: JavaScript reads it right after the call returns.
std::string report;

// Our names hold no quote or backslash; anything else is dropped.
std::string Quoted(std::string_view text)
{
    // Drops characters instead of escaping them, so a"b comes out as "ab". The cast to unsigned
    // keeps the bytes of UTF-8 letters, which are negative where char is signed and would
    // otherwise fail the comparison with 0x20.
    std::string out = "\"";
    for (const char c : text)
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            out += c;
    return out + "\"";
}

const char* SceneName(const BaseScreen* screen)
{
    // A null screen fails each cast and ends at the last return, like a screen of some other kind.
    if (dynamic_cast<const HomeScreen*>(screen))
        return "home";
    if (dynamic_cast<const LevelScreen*>(screen))
        return "map";
    return dynamic_cast<const GameScreen*>(screen) ? "game" : "";
}

std::string Popups(const BaseScreen* screen)
{
    if (!screen)
        return "[]";
    std::string out;
    for (const ObjectRef& ref : screen->CurrentPopups)
    {
        const GameObject* object = ref.Get();
        const Popup* popup = object ? object->GetComponent<Popup>() : nullptr;
        if (popup)
            out += (out.empty() ? "" : ",") + Quoted(popup->ClassName());
    }
    return "[" + out + "]";
}

std::string Buttons(GameApp& app)
{
    std::string out;
    auto& ui = app.GetServices().Get<Gui::UiSystem>();
    // Laid out for the objects alive now: the last frame may have destroyed some.
    ui.Layout();
    // The top popup's buttons come first and again later in the list, so a search by name that
    // stops at the first match finds the popup's button.
    for (const UiProbe::VisibleButton& button :
         UiProbe::ReachableButtons(ui, app.GetEngine().ActiveScene()))
        out += fmt::format("{}{{\"name\":{},\"x\":{},\"y\":{}}}", out.empty() ? "" : ",",
                           Quoted(button.Name), button.Centre.X, button.Centre.Y);
    return "[" + out + "]";
}

// The texts on screen, in the language they are shown in.
std::string Texts(GameApp& app)
{
    std::string out;
    auto& ui = app.GetServices().Get<Gui::UiSystem>();
    // As for the buttons: laid out for the objects alive now.
    ui.Layout();
    for (const std::string& text : UiProbe::Texts(ui))
        out += (out.empty() ? "" : ",") + Quoted(text);
    return "[" + out + "]";
}

std::string Stars(const IPrefs& prefs)
{
    std::string out;
    // The frontier level is included: with NextLevel at 3 the list has three numbers, and the
    // entry at index i belongs to level i + 1. A frontier of 0 gives an empty list.
    for (int level = 1; level <= prefs.GetInt(ProgressKeys::NextLevel); ++level)
        out += fmt::format(
            "{}{}", out.empty() ? "" : ",",
            prefs.GetInt(ProgressKeys::Numbered(ProgressKeys::LevelStarsPrefix, level)));
    return "[" + out + "]";
}

// Moves, goals and cells: what a play on the game screen changes.
std::string Play(GameApp& app)
{
    auto& world = app.GetWorld();
    const auto* moves = world.FindSystem<UpdateRemainingMovesUiSystem>();
    const auto* board = world.FindSystem<LevelCreationSystem>();
    std::string goals;
    if (board)
        for (const LevelGoal& goal : board->GetPlay().Goals().InOrder())
            goals += fmt::format("{}{}", goals.empty() ? "" : ",", goal.Amount());
    std::string cells;
    const auto* camera = Render::Camera::Main(app.GetServices());
    // The board and camera tests sit in the loop condition, so with either missing the cells stay
    // empty. One index serves TileEntities, TileGos and TilePositions, which must therefore run in
    // step.
    for (std::size_t i = 0; board && camera && i < board->TileEntities.size(); ++i)
    {
        const Ecs::Entity tile = board->TileEntities[i];
        // A cell without a tile object or without TileData is written with -1 for its colour but
        // keeps its centre, so the list still has one entry per cell and a cell's index stays
        // meaningful.
        const bool coloured = board->TileGos[i] && world.HasComponent<TileData>(tile);
        const Vector2 centre = camera->WorldToScreen(board->TilePositions[i]);
        cells += fmt::format("{}[{},{},{}]", cells.empty() ? "" : ",",
                             coloured ? int(world.GetComponent<TileData>(tile).Type) : -1, centre.X,
                             centre.Y);
    }
    // Starts with a comma and has no closing brace, because it is appended inside the object
    // quillaby_probe has left open.
    return fmt::format(R"(,"moves":{},"goals":[{}],"width":{},"cells":[{}])",
                       moves ? moves->NumRemainingMoves() : 0, goals, board ? board->Width : 0,
                       cells);
}

} // namespace

void Publish(GameApp& app)
{
    published = &app;
}

} // namespace Quillaby::WebProbe

// C linkage keeps the name unmangled for JavaScript, and EMSCRIPTEN_KEEPALIVE stops the linker
// from dropping a function no C++ code calls. The returned pointer leads into the report string,
// so the caller must copy the text before the next call rewrites it.
extern "C" EMSCRIPTEN_KEEPALIVE const char* quillaby_probe()
{
    using namespace Quillaby;
    std::string& out = WebProbe::report;
    if (!WebProbe::published)
        return "{}";
    GameApp& app = *WebProbe::published;
    const auto* screen = app.GetEngine().ActiveScene().FindObjectOfType<BaseScreen>();
    const Platform::IPrefs& prefs = app.GetPrefs();
    // The doubled brace prints a single opening one. The object is not closed here, so that the
    // game screen can still add its fields.
    out = fmt::format(R"({{"frames":{},"scene":"{}","popups":{},"buttons":{},"language":{},)"
                      R"("texts":{},"coins":{},"lives":{},"next_level":{},"stars":{})",
                      app.GetRenderer().PresentedFrames(), WebProbe::SceneName(screen),
                      WebProbe::Popups(screen), WebProbe::Buttons(app),
                      WebProbe::Quoted(Platform::CurrentLanguage()), WebProbe::Texts(app),
                      prefs.GetInt(ProgressKeys::NumCoins, app.GetConfiguration().InitialCoins),
                      prefs.GetInt(ProgressKeys::NumLives), prefs.GetInt(ProgressKeys::NextLevel),
                      WebProbe::Stars(prefs));
    if (dynamic_cast<const GameScreen*>(screen))
        out += WebProbe::Play(app);
    out += "}";
    return out.c_str();
}

// Frames shown so far; cheap enough to ask every animation frame.
extern "C" EMSCRIPTEN_KEEPALIVE int quillaby_frames()
{
    return Quillaby::WebProbe::published
               ? Quillaby::WebProbe::published->GetRenderer().PresentedFrames()
               : 0;
}

#endif
