/*
 * Starts the configured scene change through Transition and passes back its answer.
 */
#include "ui/ScreenTransition.h"

#include "ui/Transition.h"

namespace Quillaby
{

bool ScreenTransition::PerformTransition()
{
    return Transition::LoadLevel(GetScene(), Scene, Duration, Color);
}

} // namespace Quillaby
