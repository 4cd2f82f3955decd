/*
 * Passes the message on to the popup's label, when one is set.
 */
#include "ui/AlertPopup.h"

#include "platform/gui/Label.h"

namespace Quillaby
{

void AlertPopup::SetText(std::string text)
{
    if (textLabel)
        textLabel->SetText(std::move(text));
}

} // namespace Quillaby
