/*
 * Stores preferences in a single SQLite table, one row per key with its value and a type number.
 * Open checks the file before it changes anything in it, then sets up the table and prepares the
 * two write statements that later writes reuse; OpenReadOnly runs the same checks but prepares no
 * writes. LoadInto copies the rows into an InMemoryPrefs. A failed open leaves the connection
 * closed with the reason in problem, while a failed write records problem and failureCode and
 * leaves the connection open.
 */
#include "platform/prefs/PrefsDatabase.h"

#include <cstdio>
#include <limits>
#include <sqlite3.h>
#include <vector>

namespace Quillaby::Platform
{

namespace
{

// These numbers are saved in the type column, so changing one would make existing stores read
// wrongly.
enum ValueType : std::int64_t
{
    IntValue = 0,
    StringValue = 1,
};

// Tells a file whose content is bad from one that merely cannot be used now, such as a locked one;
// the two lead to different open statuses.
bool IsDamage(int result)
{
    return result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

} // namespace

PrefsDatabase::OpenStatus PrefsDatabase::Open(const std::filesystem::path& file)
{
    Close();
    problem.clear();
    // SQLite would create the store at the link's target, outside the data folder.
    std::error_code error;
    // symlink_status looks at the link itself while exists follows it, so the pair is true just
    // for a link whose target is missing.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) &&
        !std::filesystem::exists(file, error))
    {
        return Fail(OpenStatus::Damaged, "it is a link to the missing file " +
                                             std::filesystem::read_symlink(file, error).string());
    }
    const int result = connection.Open(file);
    if (result != SQLITE_OK)
    {
        return Fail(IsDamage(result) ? OpenStatus::Damaged : OpenStatus::Unavailable,
                    std::string("cannot open it: ") + sqlite3_errstr(result));
    }
    // SQLite can fall back to read-only access when the file may not be written, and still report
    // success; without this test the trouble would first show up at a write.
    if (connection.IsReadOnly())
    {
        return Fail(OpenStatus::Unavailable, "it is read-only");
    }
    // The order matters: the schema is read once the integrity check has passed, and Configure,
    // the step that writes, comes last, so a file that fails a check is not given our table. A
    // failing step has already closed the connection through Fail.
    for (auto step :
         {&PrefsDatabase::CheckIntegrity, &PrefsDatabase::CheckSchema, &PrefsDatabase::Configure})
    {
        if (const auto status = (this->*step)(); status != OpenStatus::Opened)
        {
            return status;
        }
    }
    connection.SetCheckpointOnClose(true);
    return OpenStatus::Opened;
}

// Tries an ordinary read-only open first and the immutable one if that fails for whatever reason.
// Status and problem then come from the second attempt, which clears what the first one left.
PrefsDatabase::OpenStatus PrefsDatabase::OpenReadOnly(const std::filesystem::path& file)
{
    return OpenReadOnly(file, false) == OpenStatus::Opened ? OpenStatus::Opened
                                                           : OpenReadOnly(file, true);
}

PrefsDatabase::OpenStatus PrefsDatabase::OpenReadOnly(const std::filesystem::path& file,
                                                      bool immutable)
{
    Close();
    problem.clear();
    const int result = connection.OpenReadOnly(file, immutable);
    if (result != SQLITE_OK)
    {
        return Fail(OpenStatus::Unavailable,
                    std::string("cannot open it to read: ") + sqlite3_errstr(result));
    }
    for (auto step : {&PrefsDatabase::CheckIntegrity, &PrefsDatabase::CheckSchema})
    {
        if (const auto status = (this->*step)(); status != OpenStatus::Opened)
        {
            return status;
        }
    }
    return OpenStatus::Opened;
}

// The statements belong to the connection, so they are let go before it closes. This also leaves
// upsert empty, which Configure relies on.
void PrefsDatabase::Close()
{
    upsert = SqliteStatement();
    remove = SqliteStatement();
    connection.Close();
}

// Callers build the reason before this runs, so it can quote the connection's last error; Close
// then ends the connection but leaves problem in place.
PrefsDatabase::OpenStatus PrefsDatabase::Fail(OpenStatus status, const std::string& reason)
{
    problem = reason;
    Close();
    return status;
}

PrefsDatabase::OpenStatus PrefsDatabase::CheckIntegrity()
{
    // quick_check answers with a single row "ok" when it finds nothing wrong, and otherwise with
    // rows describing the damage, the first of which becomes the reason.
    auto check = connection.Prepare("PRAGMA quick_check");
    const int result = check.IsValid() ? check.Step() : connection.LastError();
    if (result == SQLITE_ROW && check.ColumnText(0) == "ok")
    {
        return OpenStatus::Opened;
    }
    if (result == SQLITE_ROW)
    {
        return Fail(OpenStatus::Damaged, "its integrity check failed: " + check.ColumnText(0));
    }
    const auto reason = "cannot read it: " + connection.LastErrorText();
    return Fail(IsDamage(connection.LastError()) ? OpenStatus::Damaged : OpenStatus::Unavailable,
                reason);
}

PrefsDatabase::OpenStatus PrefsDatabase::CheckSchema()
{
    // Exactly our table and the index of its primary key: anything more (a
    // trigger runs on every write) or less is not a store of ours.
    auto objects = connection.Prepare("SELECT type, name FROM sqlite_master ORDER BY name");
    bool empty = true;
    while (objects.IsValid() && objects.Step() == SQLITE_ROW)
    {
        empty = false;
        const auto type = objects.ColumnText(0);
        const auto name = objects.ColumnText(1);
        const bool ours = (type == "table" && name == "prefs") ||
                          (type == "index" && name == "sqlite_autoindex_prefs_1");
        if (!ours)
        {
            return Fail(OpenStatus::Damaged,
                        "it holds the " + type + " \"" + name + "\", which is not ours");
        }
    }
    // A new file has no objects yet; it passes here, and Configure creates the table when the
    // store is opened for writing.
    if (empty)
    {
        return OpenStatus::Opened;
    }
    const auto columns = Columns();
    if (columns != ExpectedColumns)
    {
        return Fail(OpenStatus::Damaged, "its prefs table has the columns " + columns +
                                             "; expected " + std::string(ExpectedColumns));
    }
    return OpenStatus::Opened;
}

// Spells the columns the way the CREATE TABLE text does, so the result can be compared with
// ExpectedColumns as plain text. A column k of type TEXT that is the primary key and not null
// gives "k TEXT PRIMARY KEY NOT NULL"; changing the order of these parts would make good stores
// look damaged.
std::string PrefsDatabase::Columns()
{
    auto info =
        connection.Prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')");
    std::string columns;
    while (info.IsValid() && info.Step() == SQLITE_ROW)
    {
        std::string column = info.ColumnText(0);
        if (!info.ColumnText(1).empty())
            column += " " + info.ColumnText(1);
        if (info.ColumnInt(3) != 0)
            column += " PRIMARY KEY";
        if (info.ColumnInt(2) != 0)
            column += " NOT NULL";
        columns += (columns.empty() ? "" : ", ") + column;
    }
    return columns;
}

PrefsDatabase::OpenStatus PrefsDatabase::Configure()
{
    auto journal = connection.Prepare("PRAGMA journal_mode = WAL");
    const bool configured = journal.IsValid() && journal.Step() == SQLITE_ROW &&
                            connection.Execute("PRAGMA synchronous = FULL") == SQLITE_OK &&
                            connection.Execute("CREATE TABLE IF NOT EXISTS prefs (" +
                                               std::string(ExpectedColumns) + ")") == SQLITE_OK;
    // If a step above failed, upsert is still the empty statement left by Close, so the validity
    // check below covers that case as well as a failed Prepare.
    if (configured)
    {
        upsert = connection.Prepare("INSERT INTO prefs (key, value, type) VALUES (?1, ?2, ?3) "
                                    "ON CONFLICT (key) DO UPDATE "
                                    "SET value = excluded.value, type = excluded.type");
    }
    // Read right away: a later statement would replace SQLite's message.
    if (!upsert.IsValid())
    {
        return Fail(OpenStatus::Unavailable, "cannot set it up: " + connection.LastErrorText());
    }
    remove = connection.Prepare("DELETE FROM prefs WHERE key = ?1");
    if (!remove.IsValid())
    {
        return Fail(OpenStatus::Unavailable, "cannot set it up: " + connection.LastErrorText());
    }
    return OpenStatus::Opened;
}

void PrefsDatabase::LoadInto(InMemoryPrefs& prefs)
{
    auto rows = connection.Prepare("SELECT key, value, type FROM prefs");
    while (rows.IsValid() && rows.Step() == SQLITE_ROW)
    {
        const auto key = rows.ColumnText(0);
        const auto type = rows.ColumnInt(2);
        // Asked before the value is read: reading converts it in place.
        const bool integer = rows.ColumnType(1) == SQLITE_INTEGER;
        const auto number = rows.ColumnInt(1);
        // SQLite does not hold a column to its declared type and its integers have 64 bits, so an
        // int must be stored as an integer and fit: 3000000000 is above 2147483647 and is skipped
        // rather than cut short.
        if (type == StringValue)
        {
            prefs.SetString(key, rows.ColumnText(1));
        }
        else if (type == IntValue && integer && number >= std::numeric_limits<int>::min() &&
                 number <= std::numeric_limits<int>::max())
        {
            prefs.SetInt(key, int(number));
        }
        else
        {
            std::fprintf(stderr,
                         "Prefs: skipped the stored value of \"%s\", not an int or text; it "
                         "reads as absent\n",
                         key.c_str());
        }
    }
}

// Sets all three parameters, as WriteString does, so nothing of the previous write through the
// shared statement carries over.
bool PrefsDatabase::WriteInt(std::string_view key, int value)
{
    upsert.Bind(1, key);
    upsert.Bind(2, std::int64_t(value));
    upsert.Bind(3, std::int64_t(IntValue));
    return Run(upsert, "cannot save");
}

bool PrefsDatabase::WriteString(std::string_view key, std::string_view value)
{
    upsert.Bind(1, key);
    upsert.Bind(2, value);
    upsert.Bind(3, std::int64_t(StringValue));
    return Run(upsert, "cannot save");
}

bool PrefsDatabase::Delete(std::string_view key)
{
    remove.Bind(1, key);
    return Run(remove, "cannot delete");
}

// IMMEDIATE takes the write lock at once, so a store locked by another writer fails here and not
// halfway through a batch.
bool PrefsDatabase::Begin()
{
    if (connection.Execute("BEGIN IMMEDIATE") == SQLITE_OK)
        return true;
    return FailWrite("begin");
}

bool PrefsDatabase::Commit()
{
    if (connection.Execute("COMMIT") == SQLITE_OK)
        return true;
    // The error is recorded before the rollback, which would replace it. The rollback is needed
    // because a failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    FailWrite("commit");
    connection.Execute("ROLLBACK");
    return false;
}

bool PrefsDatabase::FailWrite(std::string_view what)
{
    problem = std::string(what) + ": " + connection.LastErrorText();
    failureCode = connection.LastError();
    return false;
}

bool PrefsDatabase::Write(const PrefsBatch::Write& write)
{
    const auto& [key, value] = write;
    if (const auto* number = std::get_if<int>(&value))
    {
        return WriteInt(key, *number);
    }
    if (const auto* text = std::get_if<std::string>(&value))
    {
        return WriteString(key, *text);
    }
    return Delete(key);
}

// On the first failed write the rest are skipped and the earlier ones rolled back; Run has by then
// recorded the reason. An empty batch commits nothing and succeeds.
bool PrefsDatabase::WriteAll(const PrefsBatch& batch)
{
    if (!Begin())
        return false;
    for (const auto& write : batch.Writes())
    {
        if (!Write(write))
        {
            connection.Execute("ROLLBACK");
            return false;
        }
    }
    return Commit();
}

// A write yields no rows, so SQLITE_DONE is the one good result. The error is read before Reset,
// which readies the statement for its next use whether or not the step succeeded.
bool PrefsDatabase::Run(SqliteStatement& statement, std::string_view what)
{
    const int result = statement.Step();
    const bool done = result == SQLITE_DONE;
    if (!done)
    {
        FailWrite(what);
    }
    statement.Reset();
    return done;
}

} // namespace Quillaby::Platform
