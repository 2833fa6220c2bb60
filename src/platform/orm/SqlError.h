#pragma once

#include <stdexcept>
#include <string>

namespace platform::orm {

// A failed SQLite call: the message of the connection and its result code.
class SqlError : public std::runtime_error {
public:
    SqlError(const std::string &message, int code)
        : std::runtime_error(message)
        , m_code(code)
    {}

    // The primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...).
    int code() const { return m_code & 0xff; }
    int extendedCode() const { return m_code; }
    // The file is not a database or its content is damaged.
    bool isDamagedFile() const;

private:
    int m_code;
};

} // namespace platform::orm
