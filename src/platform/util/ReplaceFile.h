#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quillaby::Platform
{

// Writes `bytes` to a temporary file beside `file`, syncs and closes it, and
// renames it over `file`: the file is either the new content whole or what it
// was before. Every write, the sync, the close and the rename are checked; an
// empty string, or the reason it failed (the temporary file is then removed).
// An existing `file` that is not a regular file (a device, a FIFO) is left alone.
std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace Quillaby::Platform
