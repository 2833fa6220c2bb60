#include "platform/orm/Transaction.h"

#include "platform/orm/Connection.h"

namespace platform::orm {

Transaction::Transaction(Connection &connection)
    : m_connection(connection)
{
    // IMMEDIATE takes the write lock now, so a busy file fails here, before any change.
    m_connection.execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (m_done || !m_connection.inTransaction())
        return;
    try {
        m_connection.execute("ROLLBACK");
    } catch (...) {
        // SQLite rolls back by itself when the connection closes.
    }
}

void Transaction::commit()
{
    m_connection.execute("COMMIT");
    m_done = true;
}

} // namespace platform::orm
