#pragma once

#include "platform/prefs/InMemoryPrefs.h"
#include "platform/prefs/PrefsBatch.h"
#include "platform/prefs/SqliteConnection.h"
#include "platform/prefs/SqliteStatement.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Quillaby::Platform
{

// The store file behind SqlitePrefs: one table prefs(key, value, type) in WAL
// mode with synchronous=FULL, so each write, its own transaction, is on disk
// when the call returns.
class PrefsDatabase
{
public:
    enum class OpenStatus
    {
        Opened,
        // Not a database, a damaged one, or one of another shape: the file must
        // be moved aside before a fresh store can start.
        Damaged,
        // Cannot be opened or written (permissions, I/O); the file is left alone.
        Unavailable,
    };

    // On failure, Problem() says why and the database stays closed.
    OpenStatus Open(const std::filesystem::path& file);
    // For LoadInto only: a store on a disk that takes no writes.
    OpenStatus OpenReadOnly(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const { return connection.IsOpen(); }
    const std::string& Problem() const { return problem; }
    // SQLite's primary result code of the last failed write (SQLITE_FULL...).
    int FailureCode() const { return failureCode; }

    // Copies every stored entry into prefs; entries of an unknown type, and
    // integers stored as anything else (text, a blob, a fraction, NULL), are
    // skipped with a message naming the key.
    void LoadInto(InMemoryPrefs& prefs);

    // False (with Problem() set) when the write did not reach the file.
    bool WriteInt(std::string_view key, int value);
    bool WriteString(std::string_view key, std::string_view value);
    bool Delete(std::string_view key);
    // Writes between them form one transaction; false (with Problem() set)
    // when it could not be opened or did not reach the file.
    bool Begin();
    bool Commit();
    // In one transaction: all of the batch reaches the file, or none of it.
    bool WriteAll(const PrefsBatch& batch);

private:
    OpenStatus OpenReadOnly(const std::filesystem::path& file, bool immutable);
    OpenStatus Fail(OpenStatus status, const std::string& reason);
    OpenStatus CheckIntegrity();
    OpenStatus CheckSchema();
    // The prefs table's columns as "key TEXT PRIMARY KEY NOT NULL, value, ...".
    std::string Columns();
    OpenStatus Configure();
    bool Run(SqliteStatement& statement, std::string_view what);
    bool Write(const PrefsBatch::Write& write);
    bool FailWrite(std::string_view what);

    static constexpr std::string_view ExpectedColumns =
        "key TEXT PRIMARY KEY NOT NULL, value, type INTEGER NOT NULL";

    SqliteConnection connection;
    SqliteStatement upsert;
    SqliteStatement remove;
    std::string problem;
    int failureCode = 0;
};

} // namespace Quillaby::Platform
