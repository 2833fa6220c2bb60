#pragma once

#include "platform/orm/SqlValue.h"

#include <string_view>
#include <vector>

namespace platform::orm {

// The declared SQL type of a column: "integer", "varchar" or "float".
enum class ColumnType {
    Integer,
    Varchar,
    Float,
};

std::string_view declaredTypeName(ColumnType type);

// One column of a record type: its name, declared type, whether it is the
// primary key, and how to read and write the record's property.
// set receives the value as the table stores it, whatever its storage class
// (NULL, an integer, a real, a text; a blob arrives as the text of its bytes),
// and returns false when the value does not fit the property, which then
// keeps what it had.
template <typename Record>
struct Column {
    std::string_view name;
    ColumnType type;
    bool primaryKey;
    SqlValue (*get)(const Record &);
    bool (*set)(Record &, const SqlValue &);
};

// For a set that takes the value only in its own storage class: copies value
// into target when it holds a T.
template <typename T>
bool assignIfHeld(T &target, const SqlValue &value)
{
    const T *held = std::get_if<T>(&value);
    if (!held)
        return false;
    target = *held;
    return true;
}

// How a record type describes itself: the table is named after the type and
// has one column per property, in order. A record type R provides
//     static const orm::Table<R> &table();
template <typename Record>
struct Table {
    std::string_view name;
    std::vector<Column<Record>> columns;
};

} // namespace platform::orm
