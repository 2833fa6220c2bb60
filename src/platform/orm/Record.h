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
// The value passed to set always holds the column type's alternative
// (std::int64_t, std::string or double).
template <typename Record>
struct Column {
    std::string_view name;
    ColumnType type;
    bool primaryKey;
    SqlValue (*get)(const Record &);
    void (*set)(Record &, const SqlValue &);
};

// How a record type describes itself: the table is named after the type and
// has one column per property, in order. A record type R provides
//     static const orm::Table<R> &table();
template <typename Record>
struct Table {
    std::string_view name;
    std::vector<Column<Record>> columns;
};

} // namespace platform::orm
