#pragma once

#include <array>
#include <string_view>

// "Connect" climbs a semitone with each tile a chain holds past its first, up
// to an octave, where it stays: one clip per step, since the mixer plays
// clips at their own pitch.
namespace Quillaby::ConnectPitch
{

inline constexpr int TopStep = 12;

// Step 0 is "Connect" itself; step s is "Connect+s".
extern const std::array<std::string_view, TopStep + 1> Names;

// The step of a chain of `chainLength` tiles (a lone pressed tile is step 0).
int StepFor(int chainLength);
std::string_view SoundFor(int chainLength);

} // namespace Quillaby::ConnectPitch
