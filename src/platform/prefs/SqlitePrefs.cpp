#include "platform/prefs/SqlitePrefs.h"

#include "platform/prefs/CorruptStoreBackup.h"
#include "platform/util/Format.h"
#include "platform/util/SystemClock.h"
#include "platform/util/Translation.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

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
    if (error)
    {
        FallBackToMemory("cannot create the folder " + file.parent_path().string() + ": " +
                         error.message());
        return;
    }
    // Taken before recovery: two games must never both move a damaged file aside.
    if (lock.Take(file) == StoreLock::Result::InUse)
    {
        inUseElsewhere = true;
        std::fprintf(stderr, "Prefs: %s is in use by another game (%s).\n", file.c_str(),
                     lock.Problem().c_str());
        return;
    }
    auto status = database.Open(file);
    if (status == PrefsDatabase::OpenStatus::Damaged)
    {
        if (!RecoverDamagedFile(file))
        {
            return;
        }
        status = database.Open(file);
    }
    if (status != PrefsDatabase::OpenStatus::Opened)
    {
        FallBackToMemory("cannot use " + file.string() + ": " + database.Problem());
        return;
    }
    database.LoadInto(values);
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

void SqlitePrefs::ReportWriteFailure(std::string_view key) const
{
    std::fprintf(stderr, "Prefs: \"%.*s\" is kept for this run only: %s\n", int(key.size()),
                 key.data(), database.Problem().c_str());
}

bool SqlitePrefs::HasKey(std::string_view key) const
{
    return values.HasKey(key);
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
    if (database.IsOpen() && !database.WriteInt(key, value))
    {
        ReportWriteFailure(key);
    }
    values.SetInt(key, value);
}

void SqlitePrefs::SetString(std::string_view key, std::string_view value)
{
    if (database.IsOpen() && !database.WriteString(key, value))
    {
        ReportWriteFailure(key);
    }
    values.SetString(key, value);
}

void SqlitePrefs::DeleteKey(std::string_view key)
{
    if (database.IsOpen() && !database.Delete(key))
    {
        ReportWriteFailure(key);
    }
    values.DeleteKey(key);
}

bool SqlitePrefs::Apply(const PrefsBatch& batch)
{
    const bool written = !database.IsOpen() || database.WriteAll(batch);
    if (!written)
    {
        ReportWriteFailure(batch.Writes().empty() ? "" : batch.Writes().front().first);
    }
    values.Apply(batch);
    return written;
}

} // namespace Quillaby::Platform
