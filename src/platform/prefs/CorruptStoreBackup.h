#pragma once

#include "platform/util/DateTime.h"

#include <filesystem>
#include <optional>

namespace Quillaby::Platform
{

// Moves a damaged store file aside, next to where it was, so that a fresh
// store can start without losing the old bytes.
class CorruptStoreBackup
{
public:
    // <file>.corrupt-YYYYMMDD-HHMMSS from the local time, with -2, -3... added
    // when that name is taken: an existing backup is never overwritten.
    static std::filesystem::path ChooseName(const std::filesystem::path& file, DateTime localNow);

    // Moves the file and its write-ahead log (<backup>-wal) and drops its
    // shared-memory index. The backup's path, or no value when the file could
    // not be moved, in which case it stays where it was.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          DateTime localNow);
};

} // namespace Quillaby::Platform
