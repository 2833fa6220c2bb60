#pragma once

#include "platform/orm/Connection.h"
#include "platform/orm/Record.h"
#include "platform/orm/SqlText.h"
#include "platform/orm/Statement.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The record mapper: tables made from record types that describe themselves
// (see Record.h). Every call throws SqlError when SQLite fails; values are
// always bound as parameters.
namespace platform::orm {

// One column of a table as the database declares it.
struct ColumnInfo {
    std::string name;
    std::string declaredType;
    bool primaryKey = false;
};

// The predicate `column` = value. The column must be one of the record's own.
struct Where {
    std::string_view column;
    SqlValue value;
};

// A stored value that a record's column did not take (see Column::set).
struct RefusedValue {
    std::string_view column;
    SqlValue value;
};

// What the schema holds under a name (names compare without regard to ASCII case, as in SQL).
enum class SchemaObject {
    None,
    Table,
    View,
    Other, // an index
};

// The table's (or view's) columns in order; empty when there is neither.
std::vector<ColumnInfo> tableColumns(Connection &connection, std::string_view table);
SchemaObject schemaObject(Connection &connection, std::string_view name);
void dropTable(Connection &connection, std::string_view table);
void dropView(Connection &connection, std::string_view view);

namespace detail {
// Runs sql with the values bound in order; returns the rows changed.
int executeWith(Connection &connection, const std::string &sql, const std::vector<SqlValue> &values);
void requireColumn(const sql::TableShape &table, std::string_view column);
} // namespace detail

// Creates the record type's table unless a table of that name exists.
template <typename Record>
void createTable(Connection &connection)
{
    connection.execute(sql::createTable(sql::shapeOf(Record::table())));
}

template <typename Record>
void insert(Connection &connection, const Record &record)
{
    const Table<Record> &table = Record::table();
    std::vector<SqlValue> values;
    for (const Column<Record> &column : table.columns)
        values.push_back(column.get(record));
    detail::executeWith(connection, sql::insert(sql::shapeOf(table)), values);
}

// Writes every column of the row whose primary key equals the record's;
// returns the number of rows changed (0 when there is no such row).
template <typename Record>
int update(Connection &connection, const Record &record)
{
    const Table<Record> &table = Record::table();
    std::vector<SqlValue> values;
    for (const Column<Record> &column : table.columns) {
        if (!column.primaryKey)
            values.push_back(column.get(record));
    }
    for (const Column<Record> &column : table.columns) {
        if (column.primaryKey)
            values.push_back(column.get(record));
    }
    return detail::executeWith(connection, sql::updateByPrimaryKey(sql::shapeOf(table)), values);
}

// The first row matching where, or nothing. A column that does not take its
// stored value keeps the record's default; refused, when given, lists them.
template <typename Record>
std::optional<Record> selectFirst(Connection &connection, const Where &where,
                                  std::vector<RefusedValue> *refused = nullptr)
{
    const Table<Record> &table = Record::table();
    const sql::TableShape shape = sql::shapeOf(table);
    detail::requireColumn(shape, where.column);

    Statement statement(connection, sql::selectFirstWhere(shape, where.column));
    statement.bind(1, where.value);
    if (!statement.step())
        return std::nullopt;

    Record record;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const Column<Record> &column = table.columns[i];
        SqlValue value = statement.columnValue(static_cast<int>(i));
        if (!column.set(record, value) && refused)
            refused->push_back({column.name, std::move(value)});
    }
    return record;
}

} // namespace platform::orm
