#pragma once

#include "core/LevelData.h"

#include <string>
#include <vector>

namespace Quillaby::GoalFeasibility
{

// Goals no play can meet, as "Goals[i]: <problem>": slots, blockers and
// collectibles exist only where the layout puts them (the refill makes colour
// tiles only), grass breaks only under the crusher, and a colour missing from
// AvailableColors never comes back once its cells are cleared.
std::vector<std::string> Check(const LevelData& level);

} // namespace Quillaby::GoalFeasibility
