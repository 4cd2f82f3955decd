#pragma once

#include <filesystem>
#include <string>

namespace Quillaby::Platform
{

// An exclusive lock on a file beside the store, held while this object lives,
// so only one game (process) at a time recovers, reads and writes a store.
// The kernel drops it when the process ends, however it ends. It is a record
// lock: closing any other store of the same file in this process drops it too,
// so a game keeps one store.
class StoreLock
{
public:
    enum class Result
    {
        Held,
        // Another process holds it.
        InUse,
        // No lock file could be made (a read-only folder); the store itself
        // decides then whether it can be used.
        Unavailable,
    };

    StoreLock() = default;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    ~StoreLock();

    // <store>.lock, created when missing; a link there is not followed.
    Result Take(const std::filesystem::path& store);
    const std::string& Problem() const { return problem; }

private:
    int fd = -1;
    std::string problem;
};

} // namespace Quillaby::Platform
