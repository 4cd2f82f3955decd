#pragma once

#include "ui/Popup.h"

#include <string>

namespace Quillaby::Platform::Gui
{
class Label;
}

namespace Quillaby
{

// A message with an OK button and a close button; both close it.
class AlertPopup : public Popup
{
public:
    static constexpr const char* Name = "AlertPopup";

    Platform::Gui::Label* textLabel = nullptr;

    void SetText(std::string text);
    void OnButtonPressed() { Close(); }
    void OnCloseButtonPressed() { Close(); }

    const char* ClassName() const override { return Name; }
};

} // namespace Quillaby
