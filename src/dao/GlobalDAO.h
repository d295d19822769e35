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
    /// Runs once, at the next `close` and before the connection goes, or once received rows have replaced
    /// the old ones: for what is remembered of the rows.
    static void whenClosed(std::function<void()> forget);

    /// A copy of the file as it stands, with every committed row, also those that only the log holds so far,
    /// in one file of its own that needs no log beside it: it can be sent while the store goes on. Gives its
    /// path; throws when it cannot be made. It reads the whole store, so it is for the worker; the other
    /// connections read and commit meanwhile. `copied` is told, a megabyte or so at a time, how many bytes of
    /// the store are copied and of how many.
    static QString copyDatabase(const std::function<void(qint64 done, qint64 total)> &copied = {});
    /// Where that copy is made.
    static QString sendingPath();
    /// Where the answer that holds a received database is kept as it arrives.
    static QString answerPath();
    /// Removes what an exchange that was killed midway left beside the database; for the start.
    static void removeLeftovers();
    /// Closes the connection and removes the file and its log; the next access starts an empty one, and any
    /// other thread's connection to the removed file is closed at that thread's next access.
    static void deleteDatabase();
    /// Where a received file is put together.
    static QString receivedPath();
    /// Makes the rows of the file at `receivedPath`, upgraded when it is older, the rows of the store, in one
    /// transaction on the store itself: its tables stay this application's, whatever the received file
    /// declares. A store that is damaged or not this application's gives way to a new one. Throws, removing
    /// the received file and keeping the old rows, unless it is a sound database with this application's
    /// tables and columns and values that fit them (`ForeignFile` when it is sound but not that).
    static void adoptReceived();
    /// Its two halves. The first checks the received file and copies its rows into the store, on the calling
    /// thread's own connection, which it then closes: it reads the whole file and writes as much, so it is
    /// for the worker, and throws as `adoptReceived` does. The second forgets on the calling thread what was
    /// remembered of the old rows, so it is for the window's thread; it is one quick step.
    static void takeInReceived();
    static void forgetOldRows();
    /// Copies what the log holds into the file, as far as no reader holds it back, without waiting for any
    /// other connection, and empties the log when all of it is copied. For the worker: the window's
    /// connection never copies the log, and asks the worker for this when the log has grown.
    static void checkpoint();
    /// The same with this content.
    static void replaceDatabase(const QByteArray &content);
};

} // namespace dao
