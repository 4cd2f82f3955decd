#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/ObjectRef.h"
#include "platform/time/StepHandle.h"
#include "ui/Popup.h"

#include <functional>
#include <string>
#include <vector>

namespace Quillaby::Platform::Gui
{
class Canvas;
}

namespace Quillaby
{

// The one screen object of a scene: owns the scene's UI canvas and the stack
// of open popups (top = frontmost), each over a dark panel of its own. Board
// input is ignored while a popup is open.
class BaseScreen : public Platform::Behaviour
{
public:
    static constexpr float PanelAlpha = 0.859375f;
    static constexpr float PanelFadeSeconds = 0.2f;

    Platform::Gui::Canvas* Canvas = nullptr;
    // Refs, so a popup destroyed while still stacked reads as null.
    std::vector<Platform::ObjectRef> CurrentPopups;

    // Loads the popup resource `popupName` (a popup whose root carries a T)
    // over the next frames, then shows it over a fresh panel and pushes it;
    // `onOpened` gets the popup before its first frame. Returns at once.
    template <class T>
    void OpenPopup(const std::string& popupName, std::function<void(T&)> onOpened = {})
    {
        BeginOpen(popupName,
                  [onOpened = std::move(onOpened)](Popup& popup)
                  {
                      if (T* typed = popup.GetComponent<T>(); typed && onOpened)
                          onOpened(*typed);
                  });
    }

    // The alert popup with `text`, over whatever is open.
    void ShowAlert(const std::string& text);

    // Closes the top popup as its own close would; nothing when none is open.
    void CloseCurrentPopup();
    // Takes the top popup and its panel off the stacks and fades the panel out.
    void ClosePopup();
    // Takes this popup's own entry and panel off the stacks, wherever it lies
    // (a popup closing itself on a timer may lie under another); nothing when
    // it is no longer stacked.
    void ClosePopup(Popup& popup);

    bool HasOpenPopups() const { return !CurrentPopups.empty(); }
    // Frontmost open popup; null when none is open.
    Popup* TopPopup() const;
    // Popups whose resource is still loading.
    int LoadingPopups() const { return loading; }
    // Drops the opens still loading: none of them will show (a restart's old play).
    void CancelLoadingPopups();

protected:
    // Subclasses call it first from their own Start.
    void Start() override;

    std::vector<Platform::ObjectRef> currentPanels;

private:
    void BeginOpen(const std::string& popupName, std::function<void(Popup&)> onOpened);
    void RemoveEntry(std::size_t index);

    int loading = 0;
    std::vector<Platform::StepHandle> loadingSteps;
};

} // namespace Quillaby
