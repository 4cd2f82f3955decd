#pragma once

#include "platform/scene/Services.h"

namespace Quillaby::Platform::Anim
{

// The player's wish for calmer motion, a service the game keeps in step with
// its settings: effects that move, flash or shake read it when they play.
struct MotionSettings
{
    bool Reduced = false;
};

// Whether the services hold the wish for calmer motion (none held: no).
inline bool IsMotionReduced(const Services& services)
{
    const auto* motion = services.Find<MotionSettings>();
    return motion && motion->Reduced;
}

} // namespace Quillaby::Platform::Anim
