#pragma once

#include "core/GoalType.h"
#include "platform/scene/Vector3.h"

namespace Quillaby
{

// Told by the destruction rules where each piece that leaves the board stood,
// so the screen can show it going (the goal panel's flying pictures); found
// in the board's Services, and optional. `goal` names the kind of goal that
// counts the piece (CollectTiles for a colour tile) and `type` its value of
// that kind's enumeration. Presentation only: the rules never wait for it.
class IClearedPieceListener
{
public:
    virtual ~IClearedPieceListener() = default;
    virtual void OnPieceCleared(GoalType goal, int type, Platform::Vector3 position) = 0;
};

} // namespace Quillaby
