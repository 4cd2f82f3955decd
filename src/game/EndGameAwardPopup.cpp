/*
 * Starts the popup's closing countdown after the base class has started.
 */
#include "game/EndGameAwardPopup.h"

namespace Quillaby
{

void EndGameAwardPopup::Start()
{
    Popup::Start();
    CloseAfter(LifeSeconds);
}

} // namespace Quillaby
