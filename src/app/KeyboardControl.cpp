/*
 * Turns key presses into taps on the buttons a pointer would use, and keeps a focus ring that
 * shows which button Return or Space will press. Each frame Update first restores a focus lost to
 * a scene load, then passes the keys to Handle, and last lets the feed put its events into the
 * input queue. Handle sends Escape to Back, other keys to HandleInPlay when a GameScreen has no
 * popup over it, and otherwise moves or presses the focus, within the top popup if one is open.
 */
#include "app/KeyboardControl.h"

#include "app/GameHud.h"
#include "app/UiProbe.h"
#include "core/PowerupFacts.h"
#include "game/GameScreen.h"
#include "meta/HomeScreen.h"
#include "meta/LevelScreen.h"
#include "platform/engine/Engine.h"
#include "platform/gui/Button.h"
#include "platform/gui/UiSystem.h"
#include "platform/input/FrameInput.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/BaseScreen.h"
#include "ui/ConfirmationPopup.h"
#include "ui/Popup.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillaby
{

using namespace Platform;
using Input::Key;

namespace
{

// The buttons that close a popup its own way, by preference: a close cross,
// a refusal, the pause popup's resume, an alert's acknowledgement. A popup
// with none of them asks for a choice, and Esc leaves it open.
constexpr std::array<const char*, 4> CloseButtons = {"Close", "Cancel", "Continue", "OK"};

// Buttons whose centres lie closer than this (pixels) read as one row.
constexpr float RowTolerance = 24;

// The buttons the focus walks over, in reading order: rows top to bottom,
// each left to right.
std::vector<UiProbe::VisibleButton> FocusOrder(const Gui::UiSystem& ui, const GameObject* root)
{
    auto buttons = UiProbe::Buttons(ui, root);
    // A disabled button takes no focus, so PressFocus cannot tap it either.
    std::erase_if(buttons, [](const UiProbe::VisibleButton& button)
                  { return !button.Target->Interactable; });
    std::stable_sort(buttons.begin(), buttons.end(),
                     [](const UiProbe::VisibleButton& a, const UiProbe::VisibleButton& b)
                     {
                         if (std::abs(a.Centre.Y - b.Centre.Y) > RowTolerance)
                             return a.Centre.Y < b.Centre.Y;
                         return a.Centre.X < b.Centre.X;
                     });
    return buttons;
}

int FocusStep(Key key)
{
    switch (key)
    {
    case Key::Tab:
    case Key::Right:
    case Key::Down:
        return 1;
    case Key::BackTab:
    case Key::Left:
    case Key::Up:
        return -1;
    default:
        return 0;
    }
}

// The n-th digit key presses the bar's n-th button.
std::optional<PowerupType> PowerupOf(Key key)
{
    // Digit3 gives index 2, the third PowerupType. The index is also held against PowerupCount, so
    // a digit beyond the last powerup gives none.
    const int index = int(key) - int(Key::Digit1);
    if (key < Key::Digit1 || key > Key::Digit4 || std::size_t(index) >= PowerupCount)
        return std::nullopt;
    return PowerupType(index);
}

} // namespace

KeyboardControl::KeyboardControl(Engine& engine, Input::FrameInput& input, Gui::UiSystem& ui)
    : engine(engine), input(input), ui(ui), board(engine.GetWorld(), engine.GetServices(), feed)
{
}

void KeyboardControl::Update()
{
    // Runs on frames without keys too: the ring can vanish with its scene at any frame, and its
    // button's name must have been noted before that.
    CarryFocus(engine.ActiveScene());
    if (const auto keys = input.KeysThisFrame(); !keys.empty())
    {
        Scene& scene = engine.ActiveScene();
        // A key ends the wait for a lost button to come back, so the ring does not jump after the
        // player has moved on. A ring still shown is noted again next frame.
        carriedButton.clear();
        FollowScene(scene);
        // What the last frame destroyed has gone from the scene since its layout.
        ui.Layout();
        for (const Key key : keys)
            Handle(key, scene);
    }
    feed.Feed(input.Queue());
}

// The board's keyboard state lasts only while the same scene object still holds a GameScreen; any
// other case resets it.
void KeyboardControl::FollowScene(Scene& scene)
{
    if (followed == &scene && scene.FindObjectOfType<GameScreen>())
        return;
    followed = &scene;
    board.Reset();
}

// While the ring is shown, notes its button's name, the scene's name, the top popup's class and
// the load number. Once the ring is gone, looks for that button again, but only in a scene of the
// same name from another load: noted at load 4, a restart giving load 5 restores it, while a ring
// lost with load still 4 is forgotten.
void KeyboardControl::CarryFocus(Scene& scene)
{
    const GameObject* shown = ring.Shown();
    if (!shown && carriedButton.empty())
        return;
    const int load = engine.GetScenes().Loads();
    const auto* screen = scene.FindObjectOfType<BaseScreen>();
    const Popup* top = screen ? screen->TopPopup() : nullptr;
    const std::string popup = top ? top->ClassName() : "";
    if (shown && shown->Parent())
    {
        carriedButton = shown->Parent()->Name();
        carriedScene = scene.Name();
        carriedPopup = popup;
        carriedLoad = load;
        return;
    }
    // Gone within its own scene (its popup closed), or another scene came.
    if (load == carriedLoad || scene.Name() != carriedScene)
        carriedButton.clear();
    // Another popup on top, or none yet, keeps the note: later frames try again until the same
    // popup is open.
    if (carriedButton.empty() || popup != carriedPopup)
        return;
    for (const UiProbe::VisibleButton& button :
         FocusOrder(ui, top ? &top->GetGameObject() : nullptr))
    {
        if (button.Name == carriedButton)
        {
            ring.Show(&button.Target->GetGameObject());
            return;
        }
    }
}

std::string KeyboardControl::FocusName() const
{
    const GameObject* shown = ring.Shown();
    return shown && shown->Parent() ? shown->Parent()->Name() : std::string();
}

void KeyboardControl::Handle(Key key, Scene& scene)
{
    auto* screen = scene.FindObjectOfType<BaseScreen>();
    if (!screen)
        return;
    const Popup* top = screen->TopPopup();
    const GameObject* root = top ? &top->GetGameObject() : nullptr;
    if (key == Key::Escape)
    {
        Back(scene, *screen);
        return;
    }
    if (!top && scene.FindObjectOfType<GameScreen>())
    {
        HandleInPlay(key, scene);
        return;
    }
    if (const int step = FocusStep(key))
        MoveFocus(step, root);
    else if (key == Key::Return || key == Key::Space)
        PressFocus(root);
}

void KeyboardControl::Back(Scene& scene, BaseScreen& screen)
{
    // An open popup uses up Escape even when none of its buttons match, so the key never reaches
    // the screen beneath. With both "Cancel" and "OK" present, "Cancel" is tapped, being earlier
    // in CloseButtons.
    if (const Popup* top = screen.TopPopup())
    {
        const GameObject* root = &top->GetGameObject();
        for (const char* name : CloseButtons)
            if (PressNamed(name, root))
                break;
        return;
    }
    if (scene.FindObjectOfType<GameScreen>())
    {
        // A held chain is dropped first; pausing then takes another Escape. The Pause key does
        // both at once.
        if (board.HoldsChain())
            board.Drop();
        else
            PressNamed("Pause", nullptr);
    }
    else if (scene.FindObjectOfType<LevelScreen>())
        PressNamed("Back", nullptr);
    else if (scene.FindObjectOfType<HomeScreen>())
        AskToQuit(screen);
}

void KeyboardControl::HandleInPlay(Key key, Scene& scene)
{
    if (key == Key::Pause)
    {
        board.Drop();
        PressNamed("Pause", nullptr);
        return;
    }
    if (const auto powerup = PowerupOf(key))
    {
        const std::string path = GameHud::PowerupButtonPath(*powerup);
        // Matched by the object at the HUD's path, not by name. When that button is not among the
        // visible ones the digit does nothing, and it is not passed on to the board.
        for (const UiProbe::VisibleButton& button : UiProbe::Buttons(ui))
            if (&button.Target->GetGameObject() == scene.Find(path))
                feed.Tap(button.Centre);
        return;
    }
    board.Handle(key, scene);
}

void KeyboardControl::MoveFocus(int by, const GameObject* root)
{
    const auto buttons = FocusOrder(ui, root);
    if (buttons.empty())
        return;
    const GameObject* shown = ring.Shown();
    const GameObject* focused = shown ? shown->Parent() : nullptr;
    const auto at = std::find_if(buttons.begin(), buttons.end(),
                                 [focused](const UiProbe::VisibleButton& button)
                                 { return &button.Target->GetGameObject() == focused; });
    const int count = int(buttons.size());
    // Without a focus among these buttons, as when a popup has just covered the focused one, a
    // forward step starts at the first and a backward step at the last.
    int next = by > 0 ? 0 : count - 1;
    if (at != buttons.end())
        next = ((int(at - buttons.begin()) + by) % count + count) % count;
    // The added count keeps the index from going negative, as % keeps the sign: with 5 buttons,
    // one step back from 0 is (-1 + 5) % 5 = 4.
    ring.Show(&buttons[std::size_t(next)].Target->GetGameObject());
}

// Taps only if the focused button is still in this root's focus order, so a focus left beneath a
// popup is not pressed through it.
void KeyboardControl::PressFocus(const GameObject* root)
{
    const GameObject* shown = ring.Shown();
    const GameObject* focused = shown ? shown->Parent() : nullptr;
    for (const UiProbe::VisibleButton& button : FocusOrder(ui, root))
    {
        if (&button.Target->GetGameObject() == focused)
        {
            feed.Tap(button.Centre);
            return;
        }
    }
    // Nothing focused here yet: the first press shows where the focus is.
    MoveFocus(1, root);
}

// Taps the first enabled button of that name; false lets Back try the next name in its list.
bool KeyboardControl::PressNamed(const std::string& name, const GameObject* root)
{
    for (const UiProbe::VisibleButton& button : UiProbe::Buttons(ui, root))
    {
        if (button.Name == name && button.Target->Interactable)
        {
            feed.Tap(button.Centre);
            return true;
        }
    }
    return false;
}

void KeyboardControl::AskToQuit(BaseScreen& screen)
{
    screen.OpenPopup<ConfirmationPopup>(
        std::string(Popup::ResourceFolder) + ConfirmationPopup::Name,
        [this](ConfirmationPopup& popup)
        {
            // Confirming queues a Quit event in the same input queue the taps go to. The callback
            // holds this object, which must therefore outlive the popup.
            popup.SetInfo(Platform::Tr(QuitTitle), Platform::Tr(QuitQuestion),
                          [this] { input.Queue().Push(Input::InputEvent::Quit()); });
        });
}

} // namespace Quillaby
