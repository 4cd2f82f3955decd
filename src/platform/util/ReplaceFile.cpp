/*
 * Replaces a file's contents as a whole. The bytes go to a temporary file in the same folder, are
 * synced to disk, and only then does a rename put them under the real name. A failure before the
 * rename leaves the old file as it was. Functions here return an empty string for success and
 * otherwise the reason.
 */
#include "platform/util/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Quillaby::Platform
{

namespace
{

std::string WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A result of zero counts as a failure, since retrying it could loop forever.
        if (written <= 0)
            return written < 0 ? std::strerror(errno) : "nothing was written";
        // write may take only part of the bytes, so the rest goes round again.
        bytes.remove_prefix(std::size_t(written));
    }
    return {};
}

// Writes, syncs and closes fd; the first failure's reason.
std::string Finish(int fd, std::string_view bytes)
{
    // mkstemp makes the file private; a written file reads like any other.
    std::string problem = ::fchmod(fd, 0644) == 0 ? WriteAll(fd, bytes) : std::strerror(errno);
    // Synced before the rename, so that a crash does not leave the real name on unwritten data.
    if (problem.empty() && ::fsync(fd) != 0)
        problem = std::strerror(errno);
    // Closed even after a failure, but an earlier reason is kept.
    if (::close(fd) != 0 && problem.empty())
        problem = std::strerror(errno);
    return problem;
}

} // namespace

std::string ReplaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file passes; a directory or device is refused before anything is created.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "not a regular file";
    // The same folder keeps both names on one file system, which rename needs. A bare "a.txt" uses
    // ".".
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    // Fills in the X's in place, so `temporary` holds the real name from here on.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return "cannot create a file in " + folder.string() + ": " + std::strerror(errno);
    std::string problem = Finish(fd, bytes);
    if (problem.empty() && ::rename(temporary.c_str(), file.c_str()) != 0)
        problem = std::strerror(errno);
    if (!problem.empty())
        ::unlink(temporary.c_str());
    return problem;
}

} // namespace Quillaby::Platform
