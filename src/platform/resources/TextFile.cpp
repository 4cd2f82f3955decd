/*
 * Loads a file as text under a byte limit, checking what it is before opening it and giving a
 * reason for each refusal.
 */
#include "platform/resources/TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Quillaby::Platform
{

TextFile ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes)
{
    std::error_code error;
    // This overload does not throw, so a failed lookup ends in one of the two refusals below.
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
    {
        return {std::nullopt, "no such file"};
    }
    if (!std::filesystem::is_regular_file(status))
    {
        return {std::nullopt, "not a regular file"};
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        return {std::nullopt, std::string("cannot be read: ") + std::strerror(errno)};
    }
    // One byte past the limit tells a file at the limit from a longer one.
    std::string text(maxBytes + 1, '\0');
    stream.read(text.data(), std::streamsize(text.size()));
    // Reaching the end early sets eof and fail but not bad, so a short file passes.
    if (stream.bad())
    {
        return {std::nullopt, std::string("cannot be read: ") + std::strerror(errno)};
    }
    const auto read = std::size_t(stream.gcount());
    // With maxBytes 10, a 10-byte file reads 10 and passes; a longer one reads 11.
    if (read > maxBytes)
    {
        return {std::nullopt, "is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    text.resize(read);
    return {std::move(text), ""};
}

} // namespace Quillaby::Platform
