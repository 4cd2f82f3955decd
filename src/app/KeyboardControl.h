#pragma once

#include "app/BoardKeys.h"
#include "app/FocusRing.h"
#include "app/PointerFeed.h"
#include "platform/input/Key.h"
#include "platform/util/Translation.h"

#include <optional>
#include <string>

namespace Quillaby::Platform
{
class Engine;
class Scene;
class GameObject;
namespace Gui
{
class UiSystem;
}
namespace Input
{
class FrameInput;
}
} // namespace Quillaby::Platform

namespace Quillaby
{

class BaseScreen;

// What the keys (and a gamepad's buttons, which arrive as keys) mean on every
// screen. Esc is back: the top popup's own close or cancel button, in play the
// pause button, on the map the back button, and on home a question before
// quitting. Tab, Shift+Tab and the arrows move a focus ring over the buttons of
// the top popup or the screen; Enter and Space press it. In play the arrows,
// Enter, Space and 1 to 4 act on the board and the powerup bar instead.
// Every press is a tap of the pointer where the button is drawn, so a key
// does exactly what a finger would. A reload of the scene keeps the focus on
// the same button once it shows again.
class KeyboardControl
{
public:
    static constexpr const char* QuitTitle = Platform::TrNoop("Quit");
    static constexpr const char* QuitQuestion = Platform::TrNoop("Quit Quillaby?");

    KeyboardControl(Platform::Engine& engine, Platform::Input::FrameInput& input,
                    Platform::Gui::UiSystem& ui);

    // Once a frame, right after the input latch and the UI's update.
    void Update();
    // The name of the button with the focus; empty when none has it.
    std::string FocusName() const;
    // The board's cursor once a key has shown it; none off the game screen.
    std::optional<BoardCell> Cursor() const { return board.Cursor(); }
    bool HoldsChain() const { return board.HoldsChain(); }

private:
    void Handle(Platform::Input::Key key, Platform::Scene& scene);
    void Back(Platform::Scene& scene, BaseScreen& screen);
    void HandleInPlay(Platform::Input::Key key, Platform::Scene& scene);
    void MoveFocus(int by, const Platform::GameObject* root);
    void PressFocus(const Platform::GameObject* root);
    bool PressNamed(const std::string& name, const Platform::GameObject* root);
    void AskToQuit(BaseScreen& screen);
    void FollowScene(Platform::Scene& scene);
    void CarryFocus(Platform::Scene& scene);

    Platform::Engine& engine;
    Platform::Input::FrameInput& input;
    Platform::Gui::UiSystem& ui;
    PointerFeed feed;
    BoardKeys board;
    FocusRing ring;
    const Platform::Scene* followed = nullptr;
    // The focused button by name, with its scene, its popup and the load it
    // was in: a reload of the scene (a change of language) shows the focus
    // on it again once it is back.
    std::string carriedButton;
    std::string carriedScene;
    std::string carriedPopup;
    int carriedLoad = 0;
};

} // namespace Quillaby
