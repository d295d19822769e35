#include "dao/StoreError.h"

namespace dao {

StoreError::Cause StoreError::causeOf(int sqliteCode)
{
    // The primary result codes of SQLite, which the extended ones carry in their low byte.
    switch (sqliteCode & 0xff) {
    case 13: // SQLITE_FULL
        return Cause::Full;
    case 10: // SQLITE_IOERR, which a write that the system refuses for want of room also gives
        return Cause::WriteFailed;
    case 3: // SQLITE_PERM
    case 8: // SQLITE_READONLY
        return Cause::ReadOnly;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Cause::Damaged;
    default:
        return Cause::Other;
    }
}

} // namespace dao
