#pragma once

#include "dao/StoreError.h"

#include <QString>

#include <functional>

struct sqlite3;

namespace dao {

/// The database file and the connections to it, which every data-access class uses: the window's thread has
/// its own, shared by the screens, and the worker that does the long work beside it has another.
class GlobalDAO
{
public:
    /// Holds a busy client's history, which is scattered all over the file. SQLite's own 2 MB do not.
    static constexpr int cacheKilobytes = 16 * 1024;

    /// The path of Tamiro.db in the application storage directory.
    static QString databasePath();

    /// Opens the calling thread's connection when it is not open, through `openConnection`: a missing file is
    /// created with the whole schema and an older one is upgraded. A damaged or foreign file throws, and is
    /// left as it is.
    static sqlite3 *sqlConnection();
    /// The next access opens the file again.
    static void close();
    /// Runs once, at the next `close` and before the connection goes: for what is remembered of the open
    /// file, which another may then replace.
    static void whenClosed(std::function<void()> forget);

    /// A copy of the file as it stands, without what a killed process left half written, beside it: it can be
    /// sent while the store goes on. Gives its path; throws when it cannot be made. It reads the whole file
    /// on the calling thread's connection, so it is for the worker; no connection commits meanwhile.
    static QString copyDatabase();
    /// Where that copy is made.
    static QString sendingPath();
    /// Where the answer that holds a received database is kept as it arrives.
    static QString answerPath();
    /// Removes what an exchange that was killed midway left beside the database; for the start.
    static void removeLeftovers();
    /// Closes the connection and removes the file; the next access starts an empty one.
    static void deleteDatabase();
    /// Where a file that is to replace the database is put together.
    static QString receivedPath();
    /// Makes the rows of the file at `receivedPath`, upgraded when it is older, the database in one step: in
    /// a file made anew with this application's schema, whatever the received one declares. Throws, removing
    /// the received file and keeping the old one, unless it is a sound database with this application's
    /// tables and columns and values that fit them (`ForeignFile` when it is sound but not that).
    static void adoptReceived();
    /// Its two halves. The first checks the received file and makes the new one beside the database, at
    /// `builtPath`, on the calling thread's own connection: it reads and writes the whole file, so it is for
    /// the worker, and throws as `adoptReceived` does. The second puts that file in place and closes the
    /// calling thread's connection, so it is for the window's thread; it is one quick step.
    static void prepareReceived();
    static void putReceivedInPlace();
    static QString builtPath();
    /// The file that a received one replaced keeps this name until it is removed, which for a large file
    /// takes a while and is therefore left to the worker.
    static QString replacedPath();
    /// The same with this content.
    static void replaceDatabase(const QByteArray &content);
};

} // namespace dao
