#pragma once

#include <string>

namespace Quillaby
{

// A message the player must read once, found at start-up (a damaged store
// replaced): the first screen shows it in the alert popup and clears it.
struct StartupNotice
{
    std::string Text;
};

} // namespace Quillaby
