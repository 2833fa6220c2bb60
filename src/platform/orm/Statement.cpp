#include "platform/orm/Statement.h"

#include "platform/orm/Connection.h"
#include "platform/orm/SqlError.h"

#include <sqlite3.h>

#include <type_traits>

namespace platform::orm {

Statement::Statement(Connection &connection, std::string_view sql)
    : m_connection(connection)
{
    const int rc =
        sqlite3_prepare_v2(connection.handle(), sql.data(), static_cast<int>(sql.size()), &m_statement, nullptr);
    if (rc != SQLITE_OK)
        connection.fail(rc, sql);
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::bind(int index, const SqlValue &value)
{
    const int rc = std::visit(
        [&](const auto &v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>)
                return sqlite3_bind_null(m_statement, index);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return sqlite3_bind_int64(m_statement, index, v);
            else if constexpr (std::is_same_v<T, double>)
                return sqlite3_bind_double(m_statement, index, v);
            else
                return sqlite3_bind_text(m_statement, index, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        },
        value);
    if (rc != SQLITE_OK)
        m_connection.fail(rc, sqlite3_sql(m_statement));
}

bool Statement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    m_connection.fail(rc, sqlite3_sql(m_statement));
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

std::int64_t Statement::columnInteger(int index) const
{
    return sqlite3_column_int64(m_statement, index);
}

double Statement::columnFloat(int index) const
{
    return sqlite3_column_double(m_statement, index);
}

std::string Statement::columnText(int index) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index));
    if (!text)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, index)));
}

SqlValue Statement::columnValue(int index) const
{
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        return columnInteger(index);
    case SQLITE_FLOAT:
        return columnFloat(index);
    case SQLITE_NULL:
        return nullptr;
    default:
        return columnText(index);
    }
}

} // namespace platform::orm
