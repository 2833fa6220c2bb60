#include "platform/orm/SqlText.h"

#include <charconv>
#include <stdexcept>
#include <type_traits>

namespace platform::orm {

std::string_view declaredTypeName(ColumnType type)
{
    switch (type) {
    case ColumnType::Integer:
        return "integer";
    case ColumnType::Varchar:
        return "varchar";
    case ColumnType::Float:
        return "float";
    }
    return "integer";
}

namespace sql {
namespace {

std::string columnList(const TableShape &table)
{
    std::string text;
    for (const ColumnShape &column : table.columns) {
        if (!text.empty())
            text += ", ";
        text += quoteIdentifier(column.name);
    }
    return text;
}

} // namespace

std::string quoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string createTable(const TableShape &table)
{
    std::string text = "CREATE TABLE IF NOT EXISTS " + quoteIdentifier(table.name) + " (";
    bool first = true;
    for (const ColumnShape &column : table.columns) {
        if (!first)
            text += ", ";
        first = false;
        text += quoteIdentifier(column.name);
        text += ' ';
        text += declaredTypeName(column.type);
        if (column.primaryKey)
            text += " PRIMARY KEY NOT NULL";
    }
    return text + ")";
}

std::string dropTable(std::string_view table)
{
    return "DROP TABLE IF EXISTS " + quoteIdentifier(table);
}

std::string dropView(std::string_view view)
{
    return "DROP VIEW IF EXISTS " + quoteIdentifier(view);
}

std::string insert(const TableShape &table)
{
    std::string parameters;
    for (std::size_t i = 0; i < table.columns.size(); ++i)
        parameters += i == 0 ? "?" : ", ?";
    return "INSERT INTO " + quoteIdentifier(table.name) + " (" + columnList(table) + ") VALUES (" + parameters + ")";
}

std::string updateByPrimaryKey(const TableShape &table)
{
    std::string assignments;
    std::string keys;
    for (const ColumnShape &column : table.columns) {
        std::string &target = column.primaryKey ? keys : assignments;
        if (!target.empty())
            target += column.primaryKey ? " AND " : ", ";
        target += quoteIdentifier(column.name) + " = ?";
    }
    if (keys.empty())
        throw std::logic_error("table " + std::string(table.name) + " has no primary key");
    if (assignments.empty())
        throw std::logic_error("table " + std::string(table.name) + " has only key columns");
    return "UPDATE " + quoteIdentifier(table.name) + " SET " + assignments + " WHERE " + keys;
}

std::string selectFirstWhere(const TableShape &table, std::string_view column)
{
    return "SELECT " + columnList(table) + " FROM " + quoteIdentifier(table.name) + " WHERE " + quoteIdentifier(column)
        + " = ? LIMIT 1";
}

std::string describeValue(const SqlValue &value)
{
    constexpr std::size_t kLongestText = 40;
    return std::visit(
        [](const auto &v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                return "null";
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                return "integer " + std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                char buffer[32];
                const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
                return "real " + std::string(buffer, end);
            } else {
                const bool cut = v.size() > kLongestText;
                return "text '" + v.substr(0, kLongestText) + (cut ? "...'" : "'");
            }
        },
        value);
}

} // namespace sql
} // namespace platform::orm
