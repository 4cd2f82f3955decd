#pragma once

#include "platform/gui/UiEvent.h"
#include "platform/scene/Behaviour.h"

namespace Quillaby::Platform::Anim
{
class Animator;
}

namespace Quillaby
{

class BaseScreen;

// The root component of every popup resource ("Popups/<ClassName>"). Its
// screen shows it over a dark panel; Close plays the "Close" state and
// destroys it half a second later.
class Popup : public Platform::Behaviour
{
public:
    static constexpr const char* ResourceFolder = "Popups/";
    static constexpr const char* CloseState = "Close";
    static constexpr float DestroyDelay = 0.5f;

    BaseScreen* ParentScreen = nullptr;
    // Raised on the popup's first frame.
    Platform::Gui::UiEvent<> OnOpen;
    // Raised when the popup starts closing.
    Platform::Gui::UiEvent<> OnClose;

    // A second close while the first one plays does nothing.
    void Close();
    bool IsClosing() const { return closing; }
    // Whether the player sees it whole: the top popup of its screen, none on
    // its way over it (true without a screen).
    bool IsOnTop() const;
    // Closes the popup `seconds` of game time from now (a popup that goes by itself).
    void CloseAfter(float seconds);

    // The name the popup's class is registered under, for tools and tests.
    virtual const char* ClassName() const = 0;

protected:
    // Subclasses that override these call the base version first.
    void Awake() override;
    void Start() override;

    Platform::Anim::Animator* animator = nullptr;

private:
    bool closing = false;
};

} // namespace Quillaby
