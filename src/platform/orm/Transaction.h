#pragma once

namespace platform::orm {

class Connection;

// BEGIN IMMEDIATE on construction; rolled back on destruction unless committed,
// so a failure anywhere inside leaves the file as it was.
class Transaction {
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Connection &m_connection;
    bool m_done = false;
};

} // namespace platform::orm
