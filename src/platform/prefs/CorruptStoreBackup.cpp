/*
 * Renames a damaged store and its log to a free, timestamped name in the same folder. ChooseName
 * finds that name first, and MoveAside then uses it for both files, so the pair still matches.
 * File system failures come back as an empty result through error codes.
 */
#include "platform/prefs/CorruptStoreBackup.h"

#include <fmt/format.h>
#include <system_error>

namespace Quillaby::Platform
{

namespace
{

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix)
{
    auto named = file;
    named += suffix;
    return named;
}

bool IsTaken(const std::filesystem::path& file)
{
    std::error_code error;
    // The links themselves are checked, so a dangling one still takes the name. A log alone takes
    // it too, since renaming onto it could replace it.
    return std::filesystem::exists(std::filesystem::symlink_status(file, error)) ||
           std::filesystem::exists(
               std::filesystem::symlink_status(WithSuffix(file, "-wal"), error));
}

} // namespace

std::filesystem::path CorruptStoreBackup::ChooseName(const std::filesystem::path& file,
                                                     DateTime localNow)
{
    const auto stamp =
        fmt::format(".corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", localNow.Year(), localNow.Month(),
                    localNow.Day(), localNow.Hour(), localNow.Minute(), localNow.Second());
    auto candidate = WithSuffix(file, stamp);
    // The unnumbered name counts as the first copy, so with it and -2 taken the result ends in -3.
    for (int copy = 2; IsTaken(candidate); ++copy)
    {
        candidate = WithSuffix(file, stamp + "-" + std::to_string(copy));
    }
    return candidate;
}

std::optional<std::filesystem::path>
CorruptStoreBackup::MoveAside(const std::filesystem::path& file, DateTime localNow)
{
    const auto backup = ChooseName(file, localNow);
    std::error_code error;
    // The log goes first: left behind, it would be replayed into the fresh store.
    const auto log = WithSuffix(file, "-wal");
    if (std::filesystem::exists(log, error))
    {
        std::filesystem::rename(log, WithSuffix(backup, "-wal"), error);
        if (error)
        {
            return std::nullopt;
        }
    }
    std::filesystem::rename(file, backup, error);
    if (error)
    {
        return std::nullopt;
    }
    // The outcome of this removal is not checked; the backup is returned either way.
    std::filesystem::remove(WithSuffix(file, "-shm"), error);
    return backup;
}

} // namespace Quillaby::Platform
