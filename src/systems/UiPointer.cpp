/*
 * Asks the UI system whether it consumed this frame's pointer; without one, the answer is false.
 */
#include "systems/UiPointer.h"

#include "platform/gui/UiSystem.h"
#include "platform/scene/Services.h"

namespace Quillaby::UiPointer
{

bool TakenByUi(const Platform::Services& services)
{
    const auto* ui = services.Find<Platform::Gui::UiSystem>();
    return ui && ui->PointerConsumedThisFrame();
}

} // namespace Quillaby::UiPointer
