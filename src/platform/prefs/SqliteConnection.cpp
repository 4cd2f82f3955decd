/*
 * Owns one SQLite handle from opening to closing. Both ways of opening end in one helper that
 * drops any handle held before, so an object can be opened again, and leaves the pointer null on
 * failure, which is what IsOpen() tests. Moving hands the handle over and leaves the source
 * closed. Result codes are cut to their low byte, so callers compare against primary codes only.
 */
#include "platform/prefs/SqliteConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <utility>

namespace Quillaby::Platform
{

SqliteConnection::~SqliteConnection()
{
    Close();
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : database(std::exchange(other.database, nullptr))
{
}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept
{
    // Without this test a self-move would close the handle it is meant to keep.
    if (this != &other)
    {
        Close();
        database = std::exchange(other.database, nullptr);
    }
    return *this;
}

int SqliteConnection::Open(const std::filesystem::path& file)
{
    return OpenWith(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

int SqliteConnection::OpenReadOnly(const std::filesystem::path& file, bool immutable)
{
    if (!immutable)
        return OpenWith(file.string(), SQLITE_OPEN_READONLY);
    // A URI: the characters that shape one are escaped.
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string())
    {
        // '%' is escaped as well, or a name holding "%41" would be read as "A". A '?' becomes
        // "%3F", so it can't start the query part early.
        if (c == '?' || c == '#' || c == '%')
            uri += fmt::format("%{:02X}", int(static_cast<unsigned char>(c)));
        else
            uri += c;
    }
    return OpenWith(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

int SqliteConnection::OpenWith(const std::string& name, int flags)
{
    Close();
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
    if (result != SQLITE_OK)
    {
        // SQLite usually hands back a handle even when opening fails, and it must still be closed.
        Close();
        // Extended codes keep the primary one in the low byte: SQLITE_IOERR_READ is 266, and 266 &
        // 0xff is 10, SQLITE_IOERR.
        return result & 0xff;
    }
    sqlite3_extended_result_codes(database, 1);
    // A locked database is retried for up to two seconds before SQLITE_BUSY comes back.
    sqlite3_busy_timeout(database, 2000);
    SetCheckpointOnClose(false);
    return SQLITE_OK;
}

void SqliteConnection::Close()
{
    // close_v2 waits for statements still held elsewhere to be finalized.
    sqlite3_close_v2(database);
    // Closing a null handle does nothing, so Close() may be called again or before any opening.
    database = nullptr;
}

void SqliteConnection::SetCheckpointOnClose(bool checkpoint)
{
    // The option is worded as a negative, so the flag is turned round: 1 switches the checkpoint
    // off.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

bool SqliteConnection::IsReadOnly() const
{
    return sqlite3_db_readonly(database, "main") == 1;
}

int SqliteConnection::Execute(std::string_view sql)
{
    // The copy supplies the terminating zero that sqlite3_exec needs and a string_view may lack.
    return sqlite3_exec(database, std::string(sql).c_str(), nullptr, nullptr, nullptr) & 0xff;
}

SqliteStatement SqliteConnection::Prepare(std::string_view sql) const
{
    return SqliteStatement(database, sql);
}

int SqliteConnection::LastError() const
{
    return sqlite3_errcode(database) & 0xff;
}

std::string SqliteConnection::LastErrorText() const
{
    return database ? sqlite3_errmsg(database) : "out of memory";
}

} // namespace Quillaby::Platform
