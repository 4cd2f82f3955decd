/*
 * Keeps preferences in memory and mirrors each change to a database file when one is open.
 * Construction settles the mode: take the lock, open the file, replace it if damaged, then load
 * its entries into the values in memory. Where a step fails, the database stays closed and the
 * object works from memory alone. Afterwards reads touch only those values, while setters go
 * through Apply(), which changes memory first and then the file. Batches that miss the file
 * collect in a backlog that the next Apply() tries to write along with its own.
 */
#include "platform/prefs/SqlitePrefs.h"

#include "platform/prefs/CorruptStoreBackup.h"
#include "platform/util/Format.h"
#include "platform/util/PersistWrites.h"
#include "platform/util/SystemClock.h"
#include "platform/util/Translation.h"

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>
#include <system_error>
#include <utility>

namespace Quillaby::Platform
{

SqlitePrefs::SqlitePrefs()
{
    if (const auto file = DefaultFile())
    {
        OpenFile(*file);
    }
    else
    {
        FallBackToMemory("neither XDG_DATA_HOME nor HOME is set");
    }
}

SqlitePrefs::SqlitePrefs(const std::filesystem::path& file)
{
    OpenFile(file);
}

std::optional<std::filesystem::path> SqlitePrefs::DefaultFile()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is passed over and HOME decides: with "data" and
    // HOME=/home/p the file is /home/p/.local/share/quillaby/progress.db.
    if (dataHome && std::filesystem::path(dataHome).is_absolute())
    {
        return std::filesystem::path(dataHome) / "quillaby" / "progress.db";
    }
    const char* home = std::getenv("HOME");
    if (home && *home)
    {
        return std::filesystem::path(home) / ".local" / "share" / "quillaby" / "progress.db";
    }
    return std::nullopt;
}

void SqlitePrefs::OpenFile(const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    if (error)
    {
        FallBackToMemory("cannot create the folder " + file.parent_path().string() + ": " +
                         error.message());
        return;
    }
    // Taken before recovery: two games must never both move a damaged file aside.
    switch (lock.Take(file))
    {
    // The one result that goes on to open the database for writing; after the others it stays
    // closed and IsPersistent() answers false.
    case StoreLock::Result::Held:
        break;
    case StoreLock::Result::InUse:
        // Neither this case nor Refused sets a RecoveryNotice(), so a caller has to ask
        // IsInUseElsewhere() and LockRefusal() itself.
        inUseElsewhere = true;
        std::fprintf(stderr, "Prefs: %s is in use by another game (%s).\n", file.c_str(),
                     lock.Problem().c_str());
        return;
    case StoreLock::Result::Refused:
        lockRefusal = lock.Problem();
        std::fprintf(stderr, "Prefs: %s is not used: %s.\n", file.c_str(), lockRefusal.c_str());
        return;
    case StoreLock::Result::ReadOnly:
        ReadWithoutWriting(file, lock.Problem());
        return;
    }
    auto status = database.Open(file);
    if (status == PrefsDatabase::OpenStatus::Damaged)
    {
        if (!RecoverDamagedFile(file))
        {
            return;
        }
        // Recovery is tried once. A second Damaged falls through to the last check below and ends
        // in memory, rather than moving files aside in a loop.
        status = database.Open(file);
    }
    if (status == PrefsDatabase::OpenStatus::Unavailable)
    {
        // The reason is put together before the call, because the read-only opening inside may
        // replace Problem().
        ReadWithoutWriting(file, "cannot write " + file.string() + ": " + database.Problem());
        return;
    }
    if (status != PrefsDatabase::OpenStatus::Opened)
    {
        FallBackToMemory("cannot use " + file.string() + ": " + database.Problem());
        return;
    }
    database.LoadInto(values);
}

void SqlitePrefs::ReadWithoutWriting(const std::filesystem::path& file, const std::string& reason)
{
    std::error_code error;
    // With an error code, a failed lookup counts as not found instead of throwing.
    const bool found = std::filesystem::exists(file, error);
    if (found && database.OpenReadOnly(file) == PrefsDatabase::OpenStatus::Opened)
    {
        database.LoadInto(values);
        // Closed once its entries are copied, so Apply() doesn't try to write through a read-only
        // connection and IsPersistent() answers false.
        database.Close();
    }
    else if (found)
    {
        std::fprintf(stderr, "Prefs: cannot read %s either: %s\n", file.c_str(),
                     database.Problem().c_str());
    }
    FallBackToMemory(reason);
    // Must follow FallBackToMemory(), which sets its own notice; this one replaces it when a file
    // exists, even if that file could not be read.
    if (found)
        notice = Tr("Your progress can't be saved right now: the disk is full or read-only. You "
                    "can play on from where you were, but what you earn won't be kept.");
}

bool SqlitePrefs::RecoverDamagedFile(const std::filesystem::path& file)
{
    const auto damage = database.Problem();
    const auto backup = CorruptStoreBackup::MoveAside(file, SystemClock().Now());
    if (!backup)
    {
        FallBackToMemory(file.string() + " is damaged (" + damage + ") and cannot be moved aside");
        return false;
    }
    std::fprintf(stderr,
                 "Prefs: %s is damaged (%s); it was moved to %s and a fresh store was started.\n",
                 file.c_str(), damage.c_str(), backup->c_str());
    // TRANSLATORS: {0} is the file name of the kept copy.
    notice = FormatText(Tr("Your saved progress could not be read, so the game starts afresh. "
                           "The damaged file was kept as {0}."),
                        backup->filename().string());
    return true;
}

void SqlitePrefs::FallBackToMemory(const std::string& reason)
{
    std::fprintf(stderr, "Prefs: %s; progress is kept in memory only and will be lost on exit.\n",
                 reason.c_str());
    notice = Tr(
        "Your progress cannot be saved on this device, so it will be lost when the game closes.");
}

void SqlitePrefs::ReportWriteFailure(const PrefsBatch& batch)
{
    // Only the first key of a batch is named, and an empty batch has no front() to ask for.
    const std::string key = batch.Writes().empty() ? "" : batch.Writes().front().first;
    std::fprintf(stderr, "Prefs: \"%s\" is kept for this run only: %s\n", key.c_str(),
                 database.Problem().c_str());
    // Each failure reaches stderr, but only the first of the run goes on to prepare a notice for
    // the player.
    if (saveFailureTold)
        return;
    saveFailureTold = true;
    // Read straight after the failed write, as it describes the last failure only.
    const int code = database.FailureCode();
    const char* cause = code == SQLITE_FULL ? Tr("the disk is full")
                        : code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_CANTOPEN
                            ? Tr("the disk can't be written to")
                            : Tr("the disk reported an error");
    saveFailureNotice = FormatText(
        // TRANSLATORS: {0} is one of "the disk is full", "the disk can't be written to" and
        // "the disk reported an error".
        Tr("Your progress can't be saved right now: {0}. The game will keep trying while you "
           "play."),
        cause);
}

std::string SqlitePrefs::TakeSaveFailureNotice()
{
    // The exchange empties the stored text, and saveFailureTold stays set, so no second notice
    // follows.
    return std::exchange(saveFailureNotice, std::string());
}

// This and the other readers answer from memory, so they also see values that have not reached the
// file.
bool SqlitePrefs::HasKey(std::string_view key) const
{
    return values.HasKey(key);
}

IPrefs::Kind SqlitePrefs::KindOf(std::string_view key) const
{
    return values.KindOf(key);
}

std::vector<std::string> SqlitePrefs::Keys() const
{
    return values.Keys();
}

int SqlitePrefs::GetInt(std::string_view key, int defaultValue) const
{
    return values.GetInt(key, defaultValue);
}

std::string SqlitePrefs::GetString(std::string_view key, std::string_view defaultValue) const
{
    return values.GetString(key, defaultValue);
}

void SqlitePrefs::SetInt(std::string_view key, int value)
{
    // Apply()'s result is dropped here and in the other two setters; a failure shows through
    // TakeSaveFailureNotice().
    Apply(PrefsBatch().SetInt(key, value));
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value)
{
    Apply(PrefsBatch().SetString(key, value));
}

void SqlitePrefs::DeleteKey(std::string_view key)
{
    Apply(PrefsBatch().DeleteKey(key));
}

bool SqlitePrefs::Apply(const PrefsBatch& batch)
{
    // Done before any file work, so the new values can be read back whatever happens to the write.
    values.Apply(batch);
    if (!database.IsOpen())
        return true;
    // The writes that missed the file go first, so this batch's win where both
    // set a key; should they fail again, this batch is tried alone.
    if (!unsaved.IsEmpty())
    {
        // Merged in a copy, so a failed attempt leaves the backlog as it was, without this batch
        // in it.
        PrefsBatch all = unsaved;
        if (database.WriteAll(all.Append(batch)))
        {
            unsaved = PrefsBatch();
            PersistWrites();
            return true;
        }
    }
    // Older values for this batch's keys must go before it is written alone. With level=3 waiting
    // and level=4 in the batch, a success here would put 4 in the file, and a 3 left waiting would
    // overwrite it on the next call.
    unsaved.Forget(batch);
    if (database.WriteAll(batch))
    {
        PersistWrites();
        return true;
    }
    // Joins the backlog only after its own write failed, so a batch already in the file is not
    // queued again.
    unsaved.Append(batch);
    ReportWriteFailure(batch);
    return false;
}

} // namespace Quillaby::Platform
