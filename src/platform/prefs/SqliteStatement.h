#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Quillaby::Platform
{

// A prepared statement with bound parameters, reused across calls: values are
// never spliced into SQL text.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* database, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool IsValid() const { return statement != nullptr; }

    // Parameters count from 1, as in the SQL text (?1, ?2...).
    void Bind(int parameter, std::string_view text);
    void Bind(int parameter, std::int64_t value);

    // SQLite's result code: SQLITE_ROW while rows come, then SQLITE_DONE.
    int Step();
    // Ready for the next run with fresh bindings.
    void Reset();

    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    sqlite3_stmt* statement = nullptr;
};

} // namespace Quillaby::Platform
