#pragma once

#include "ui/Popup.h"

#include <functional>
#include <string>

namespace Quillaby::Platform::Gui
{
class Label;
}

namespace Quillaby
{

// A title, a question, an accept button and a cancel button. Accepting runs
// the callback and closes nothing itself (the callback closes what it needs);
// cancelling is the plain close, which runs nothing.
class ConfirmationPopup : public Popup
{
public:
    static constexpr const char* Name = "ConfirmationPopup";

    Platform::Gui::Label* primaryText = nullptr;
    Platform::Gui::Label* secondaryText = nullptr;
    std::function<void()> onAcceptAction;

    void SetInfo(std::string primary, std::string secondary, std::function<void()> onAccept);
    void OnAcceptButtonPressed();

    const char* ClassName() const override { return Name; }
};

} // namespace Quillaby
