#include "platform/prefs/StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace Quillaby::Platform
{

StoreLock::~StoreLock()
{
    if (fd >= 0)
        ::close(fd);
}

StoreLock::Result StoreLock::Take(const std::filesystem::path& store)
{
    const auto file = store.string() + ".lock";
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
    {
        const int reason = errno;
        problem = "cannot create " + file + ": " + std::strerror(reason);
        const bool readOnly = reason == EROFS || reason == EACCES || reason == EPERM ||
                              reason == ENOSPC || reason == EDQUOT;
        return readOnly ? Result::ReadOnly : Result::Refused;
    }
    // A record lock belongs to the process: its own stores share it, another
    // process is refused, and a forked child does not inherit it.
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (::fcntl(fd, F_SETLK, &whole) == 0)
        return Result::Held;
    const int reason = errno;
    const bool inUse = reason == EACCES || reason == EAGAIN;
    problem = inUse ? file + " is held by another process"
                    : "cannot lock " + file + ": " + std::strerror(reason);
    ::close(fd);
    fd = -1;
    return inUse ? Result::InUse : Result::Refused;
}

} // namespace Quillaby::Platform
