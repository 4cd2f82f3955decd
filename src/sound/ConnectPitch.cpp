/*
 * Turns a chain's length into a pitch step and uses that step as the index into a table of sound
 * names.
 */
#include "sound/ConnectPitch.h"

#include <algorithm>

namespace Quillaby::ConnectPitch
{

const std::array<std::string_view, TopStep + 1> Names = {
    "Connect",   "Connect+1", "Connect+2", "Connect+3",  "Connect+4",  "Connect+5", "Connect+6",
    "Connect+7", "Connect+8", "Connect+9", "Connect+10", "Connect+11", "Connect+12"};

int StepFor(int chainLength)
{
    // Length 0 or less gives step 0, 5 gives step 4, and 13 or more stays at 12, so the result
    // always fits Names.
    return std::clamp(chainLength - 1, 0, TopStep);
}

std::string_view SoundFor(int chainLength)
{
    return Names[std::size_t(StepFor(chainLength))];
}

} // namespace Quillaby::ConnectPitch
