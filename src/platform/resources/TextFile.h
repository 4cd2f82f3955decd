#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Quillaby::Platform
{

struct TextFile
{
    std::optional<std::string> Text;
    // Why there is no text: "no such file", "not a regular file", "is larger
    // than N bytes", "cannot be read: <reason>".
    std::string Error;
};

// The whole file when it is a regular file of at most maxBytes bytes. A FIFO
// or device is refused before it is opened, so a read never blocks or grows
// without end; a file that grows past the limit while read is refused too.
TextFile ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes);

} // namespace Quillaby::Platform
