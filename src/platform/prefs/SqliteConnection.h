#pragma once

#include "platform/prefs/SqliteStatement.h"

#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;

namespace Quillaby::Platform
{

// An open SQLite database file; closed when the object goes.
class SqliteConnection
{
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens (creating when missing) for reading and writing; SQLite's result
    // code. Closing does not write the log back into the file until
    // SetCheckpointOnClose(true), so a file found damaged keeps its bytes.
    int Open(const std::filesystem::path& file);
    // Opens an existing file for reading only (a read-only or full disk).
    // Immutable: read as the file stands, without its log, where SQLite cannot
    // make the log's index beside it.
    int OpenReadOnly(const std::filesystem::path& file, bool immutable);
    void SetCheckpointOnClose(bool checkpoint);
    void Close();

    bool IsOpen() const { return database != nullptr; }
    bool IsReadOnly() const;

    // Runs SQL without parameters, for fixed pragmas and schema text only.
    int Execute(std::string_view sql);
    SqliteStatement Prepare(std::string_view sql) const;

    // The primary result code of the last failure (SQLITE_CORRUPT...) and its text.
    int LastError() const;
    std::string LastErrorText() const;

private:
    int OpenWith(const std::string& name, int flags);

    sqlite3* database = nullptr;
};

} // namespace Quillaby::Platform
