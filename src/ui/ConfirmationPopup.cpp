/*
 * Fills the popup's two labels and keeps the accept callback, which the button handler runs later;
 * a label left unset is skipped.
 */
#include "ui/ConfirmationPopup.h"

#include "platform/gui/Label.h"

namespace Quillaby
{

void ConfirmationPopup::SetInfo(std::string primary, std::string secondary,
                                std::function<void()> onAccept)
{
    if (primaryText)
        primaryText->SetText(std::move(primary));
    if (secondaryText)
        secondaryText->SetText(std::move(secondary));
    // Replaces any earlier callback; with an empty one, accepting does nothing.
    onAcceptAction = std::move(onAccept);
}

void ConfirmationPopup::OnAcceptButtonPressed()
{
    if (onAcceptAction)
        onAcceptAction();
}

} // namespace Quillaby
