/*
 * Owns one sqlite3_stmt, which moves with the object and is finalized once. The order of use is
 * Bind, Step, read the columns while a row is current, then Reset before the next Bind.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>
#include <utility>

namespace Quillaby::Platform
{

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql)
{
    // The length is passed, so sql need not be null-terminated.
    if (sqlite3_prepare_v2(database, sql.data(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
    {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other)
    {
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

void SqliteStatement::Bind(int parameter, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end before Step.
    sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void SqliteStatement::Bind(int parameter, std::int64_t value)
{
    sqlite3_bind_int64(statement, parameter, value);
}

int SqliteStatement::Step()
{
    return sqlite3_step(statement);
}

void SqliteStatement::Reset()
{
    // sqlite3_reset keeps the old bindings, so they are cleared separately and become NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

int SqliteStatement::ColumnType(int column) const
{
    return sqlite3_column_type(statement, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const
{
    return sqlite3_column_int64(statement, column);
}

std::string SqliteStatement::ColumnText(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The length is asked for after the text, whose conversion may change it, and it keeps
    // embedded null characters; NULL gives an empty string.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(statement, column)))
                : std::string();
}

} // namespace Quillaby::Platform
