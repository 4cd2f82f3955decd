#pragma once

#include "platform/engine/WindowFit.h"

#include <optional>

namespace Quillaby::Platform
{
class IPrefs;
}

namespace Quillaby::WindowMemory
{

// The window's place as the store last kept it; none when it kept none or
// kept a size no window can have.
std::optional<Platform::WindowPlace> Recall(const Platform::IPrefs& prefs);
// Keeps the place in one write.
void Remember(Platform::IPrefs& prefs, const Platform::WindowPlace& place);

} // namespace Quillaby::WindowMemory
