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
        // The folder takes no new file (read-only, full): no game can write the
        // store either, so it may still be read.
        ReadOnly,
        // Something else stands in the way (a folder or a link in its place, a
        // lock call that fails): nothing would keep a second game out.
        Refused,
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
