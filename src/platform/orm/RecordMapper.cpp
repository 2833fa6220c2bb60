#include "platform/orm/RecordMapper.h"

namespace platform::orm {

std::vector<ColumnInfo> tableColumns(Connection &connection, std::string_view table)
{
    // The table-valued form of the pragma takes the name as a bound parameter.
    Statement statement(connection, "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid");
    statement.bind(1, std::string(table));
    std::vector<ColumnInfo> columns;
    while (statement.step())
        columns.push_back({statement.columnText(0), statement.columnText(1), statement.columnInteger(2) != 0});
    return columns;
}

void dropTable(Connection &connection, std::string_view table)
{
    connection.execute(sql::dropTable(table));
}

namespace detail {

int executeWith(Connection &connection, const std::string &sql, const std::vector<SqlValue> &values)
{
    Statement statement(connection, sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        statement.bind(static_cast<int>(i) + 1, values[i]);
    while (statement.step()) {
    }
    return connection.changes();
}

void requireColumn(const sql::TableShape &table, std::string_view column)
{
    for (const sql::ColumnShape &known : table.columns) {
        if (known.name == column)
            return;
    }
    throw std::invalid_argument("table " + std::string(table.name) + " has no column " + std::string(column));
}

} // namespace detail
} // namespace platform::orm
