/*
 * Changes a goal's remaining amount and stops it at 0.
 */
#include "game/LevelGoal.h"

namespace Quillaby
{

void LevelGoal::UpdateAmount(int diff)
{
    const int updated = amount + diff;
    amount = updated > 0 ? updated : 0;
}

} // namespace Quillaby
