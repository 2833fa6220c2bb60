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

SchemaObject schemaObject(Connection &connection, std::string_view name)
{
    // Tables, views and indexes share one namespace; triggers have their own.
    Statement statement(connection,
                        "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE"
                        " AND type IN ('table', 'view', 'index')");
    statement.bind(1, std::string(name));
    if (!statement.step())
        return SchemaObject::None;
    const std::string type = statement.columnText(0);
    if (type == "table")
        return SchemaObject::Table;
    if (type == "view")
        return SchemaObject::View;
    return SchemaObject::Other;
}

void dropTable(Connection &connection, std::string_view table)
{
    connection.execute(sql::dropTable(table));
}

void dropView(Connection &connection, std::string_view view)
{
    connection.execute(sql::dropView(view));
}

namespace detail {

int executeWith(Connection &connection, const std::string &sql, const std::vector<SqlValue> &values)
{
    Statement statement(connection, sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        statement.bind(static_cast<int>(i) + 1, values[i]);
    while (statement.step()) {}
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
