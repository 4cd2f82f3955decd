#pragma once

namespace Quillaby::Platform
{

// Easing curves: map linear progress 0..1 to eased progress (0 → 0, 1 → 1;
// OutBack overshoots on the way).
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

// The library's default for every tween that is not given one.
inline constexpr Ease DefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float progress);

} // namespace Quillaby::Platform
