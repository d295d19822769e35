#pragma once

#include <QString>

struct sqlite3;

namespace dao {

/// Every connection to a database file is opened here, through SQLite itself, so that one copy of SQLite
/// opens, drives and configures them all: Qt's driver may carry a copy of its own.
enum class Access {
    ReadWrite, ///< A missing file is created, empty.
    ReadOnly,
};

/// Opens the file on the calling thread, for that thread alone or for one at a time: any thread may call it,
/// and each connection it gives is to be closed by its user, with `sqlite3_close_v2`. Waits as long for a
/// lock as any other connection of the store does. Throws `StoreError` when the file cannot be opened.
sqlite3 *openConnection(const QString &path, Access access);

} // namespace dao
