#pragma once

namespace Quillaby::Platform::Anim
{

// The player's wish for calmer motion, a service the game keeps in step with
// its settings: effects that move, flash or shake read it when they play.
struct MotionSettings
{
    bool Reduced = false;
};

} // namespace Quillaby::Platform::Anim
