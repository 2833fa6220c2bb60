#pragma once

#include "platform/orm/Record.h"

#include <string>
#include <string_view>
#include <vector>

// SQL text for the record mapper. Only identifiers from a record type's own
// description go into the text; every value is a "?" parameter.
namespace platform::orm::sql {

struct ColumnShape {
    std::string_view name;
    ColumnType type;
    bool primaryKey;
};

struct TableShape {
    std::string_view name;
    std::vector<ColumnShape> columns;
};

template <typename Record>
TableShape shapeOf(const Table<Record> &table)
{
    TableShape shape{table.name, {}};
    for (const Column<Record> &column : table.columns)
        shape.columns.push_back({column.name, column.type, column.primaryKey});
    return shape;
}

// "name" with inner double quotes doubled, so any identifier stays one identifier.
std::string quoteIdentifier(std::string_view name);

std::string createTable(const TableShape &table);
std::string dropTable(std::string_view table);
std::string dropView(std::string_view view);
// INSERT with one parameter per column, in column order.
std::string insert(const TableShape &table);
// UPDATE of every non-key column (parameters in column order), then the key parameter(s).
std::string updateByPrimaryKey(const TableShape &table);
// SELECT of every column where `column` = ?, first row only.
std::string selectFirstWhere(const TableShape &table, std::string_view column);

// A stored value for a message: its storage class and value ("real inf",
// "text 'abc'", "null"); long texts are cut short.
std::string describeValue(const SqlValue &value);

} // namespace platform::orm::sql
