#pragma once

#include "platform/orm/SqlValue.h"

#include <string_view>

struct sqlite3_stmt;

namespace platform::orm {

class Connection;

// One prepared statement, finalized when the object goes away.
class Statement {
public:
    // Throws SqlError when the text does not compile (unknown table or column, ...).
    Statement(Connection &connection, std::string_view sql);
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // Parameters count from 1, as in SQLite.
    void bind(int index, const SqlValue &value);
    // Runs to the next row: true while there is one. Throws SqlError on failure.
    bool step();

    int columnCount() const;
    std::int64_t columnInteger(int index) const;
    double columnFloat(int index) const;
    // Text of the column; NULL reads as empty.
    std::string columnText(int index) const;
    // The value as stored, in its own storage class (a blob as the text of its bytes).
    SqlValue columnValue(int index) const;

private:
    Connection &m_connection;
    sqlite3_stmt *m_statement = nullptr;
};

} // namespace platform::orm
