#include "platform/orm/SqlError.h"

#include <sqlite3.h>

namespace platform::orm {

bool SqlError::isDamagedFile() const
{
    return code() == SQLITE_NOTADB || code() == SQLITE_CORRUPT;
}

} // namespace platform::orm
