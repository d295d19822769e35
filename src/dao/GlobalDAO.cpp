#include "dao/GlobalDAO.h"

#include "dao/schema/Schema.h"
#include "dao/sql/Connection.h"
#include "dao/sql/NativeStatement.h"
#include "dao/sql/Sql.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Worker.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QThread>
#include <sqlite3.h>

#include <atomic>

namespace dao {
namespace {

// SQLite counts the memory it holds under one lock, which every allocation of every connection takes, unless
// it is told not to before it is first used: this is set as the program loads. Nothing here reads the count,
// and the reads that run side by side on connections of their own would wait on one another for that lock.
[[maybe_unused]] const int uncountedMemory = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

thread_local QList<std::function<void()>> forgetters;

/// The calling thread's connection, while it is open: the window's thread keeps the one that the screens
/// share, and the worker opens its own for the long work, which it closes when that is done.
thread_local sqlite3 *connection = nullptr;

/// Counts the removals of the file, so that a connection that another thread still holds to a removed one
/// is closed at its next access and does not go on in a file that nobody sees.
std::atomic<unsigned> removals = 0;
thread_local unsigned removalsSeen = 0;

/// Frames of the log, of a page each, beyond which the window's connection asks the worker to copy them
/// into the file: as many as SQLite itself lets a log grow to before it does so.
constexpr int checkpointFrames = 1000;
/// What is left of the log's file once it starts again from its beginning, so that a large transaction
/// does not leave a log of its size behind.
constexpr qint64 logBytesKept = 4 << 20;

std::atomic<bool> checkpointAsked = false;

int askForCheckpoint(void *, sqlite3 *, const char *, int frames)
{
    if (frames >= checkpointFrames && !checkpointAsked.exchange(true)) {
        platform::beside([] {
            checkpointAsked = false;
            GlobalDAO::checkpoint();
        });
    }
    return SQLITE_OK;
}

/// The log's file stays when the connection closes, so that SQLite never removes it by its name: a connection
/// left on a removed file would remove the log of the file that took its place.
void keepLogFile(sqlite3 *on)
{
    int persist = 1;
    sqlite3_file_control(on, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

bool onWindowsThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

/// The store's file keeps its log, so that the screens read while the worker writes, and the worker writes
/// while the screens read. A commit reaches the disk before it is taken for done: the mark of an order sent
/// must survive a power cut, or it would be sent again. The window's connection never copies the log into
/// the file, which for a large log would be a pause, not even as it closes; it asks the worker to.
void useLog()
{
    Sql("PRAGMA synchronous = FULL").run();
    Sql(QString("PRAGMA journal_size_limit = %1").arg(logBytesKept)).run();
    keepLogFile(connection);
    if (onWindowsThread()) {
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // In place of SQLite's own hook, which copies the log on the connection that committed.
        sqlite3_wal_hook(connection, askForCheckpoint, nullptr);
    }
}

void open(const QString &path)
{
    [[maybe_unused]] static const bool closesAtExit = (qAddPostRoutine(GlobalDAO::close), true);
    connection = openConnection(path, Access::ReadWrite);
    removalsSeen = removals;
}

void remove(const QString &path)
{
    if (QFile file(path); file.exists() && !file.remove())
        throw StoreError(file.errorString());
}

/// The file, and what SQLite keeps beside it while it is written or leaves there when a kill cut that short.
QStringList withWhatLiesBeside(const QString &path)
{
    return {path, path + "-wal", path + "-shm", path + "-journal"};
}

void removeWithWhatLiesBeside(const QString &path)
{
    for (const QString &each : withWhatLiesBeside(path))
        remove(each);
}

/// The same for a file that is of no more use, whether or not its removal succeeds.
void discardWithWhatLiesBeside(const QString &path)
{
    for (const QString &each : withWhatLiesBeside(path))
        QFile::remove(each);
}

void checkSoundness(const QString &path)
{
    const auto closeAgain = qScopeGuard(GlobalDAO::close);
    open(path);
    if (const QString finding = Sql("PRAGMA integrity_check(1)").toText(); finding != "ok")
        throw StoreError(finding);
    // A file that came with a log gives it up, so that it is only ever attached as one file.
    Sql("PRAGMA journal_mode = DELETE").run();
    checkReceived();
}

} // namespace

QString GlobalDAO::databasePath()
{
    return platform::storagePath("Tamiro.db");
}

sqlite3 *GlobalDAO::sqlConnection()
{
    if (connection && removalsSeen != removals)
        close();
    if (!connection) {
        close();
        auto closeOnFailure = qScopeGuard(close);
        QDir().mkpath(platform::device().storageDirectory);
        open(databasePath());
        prepareSchema();
        useLog();
        Sql(QString("PRAGMA cache_size = -%1").arg(cacheKilobytes)).run();
        closeOnFailure.dismiss();
    }
    return connection;
}

void GlobalDAO::close()
{
    // Before the connection goes, which it cannot while a statement prepared on it is kept.
    forgetOldRows();
    forgetPreparedStatements();
    // A statement that is still running somewhere keeps the connection until it is finalised.
    sqlite3_close_v2(std::exchange(connection, nullptr));
}

void GlobalDAO::whenClosed(std::function<void()> forget)
{
    forgetters << std::move(forget);
}

QString GlobalDAO::copyDatabase(const std::function<void(qint64 done, qint64 total)> &copied)
{
    // Through SQLite, in one read of the store, so that the copy holds every committed row, also what the log
    // holds, and nothing half written. Others commit meanwhile. There is nothing to send before a database
    // exists.
    if (!QFile::exists(databasePath()))
        throw StoreError("there is no " + databasePath());
    const QString copy = sendingPath();
    removeWithWhatLiesBeside(copy);
    auto removeCopy = qScopeGuard([&] { QFile::remove(copy); });
    // The file is one of ours, and upgraded; the copy reads it on a connection of its own, with SQLite's
    // small cache rather than the store's large one, which it would only fill.
    sqlConnection();
    sqlite3 *source = openConnection(databasePath(), Access::ReadOnly);
    sqlite3 *target = nullptr;
    const auto closeBoth = qScopeGuard([&] {
        sqlite3_close_v2(target);
        sqlite3_close_v2(source);
    });
    target = openConnection(copy, Access::ReadWrite);
    const auto fail = [&] {
        throw StoreError(QString::fromUtf8(sqlite3_errmsg(target)),
                         StoreError::causeOf(sqlite3_extended_errcode(target)));
    };
    // The read stays open from one step to the next, so that every step copies the same state of the store:
    // a step that began a read of its own would see what others committed meanwhile, and start the copy
    // again from its first page.
    NativeStatement(source, "BEGIN").run();
    NativeStatement(source, "SELECT count(*) FROM sqlite_master").run();
    qint64 pageSize = 0;
    NativeStatement(source, "PRAGMA page_size").run([&](sqlite3_stmt *row) {
        pageSize = sqlite3_column_int64(row, 0);
    });
    sqlite3_backup *backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        fail();
    constexpr int pagesAtATime = 256;
    int status = SQLITE_OK;
    do {
        status = sqlite3_backup_step(backup, pagesAtATime);
        if (copied && (status == SQLITE_OK || status == SQLITE_DONE)) {
            const int total = sqlite3_backup_pagecount(backup);
            copied((total - sqlite3_backup_remaining(backup)) * pageSize, total * pageSize);
        }
    } while (status == SQLITE_OK);
    if (sqlite3_backup_finish(backup) != SQLITE_OK)
        fail();
    // The copy has the store's header, which calls for a log; the file that is sent stands alone.
    NativeStatement(target, "PRAGMA journal_mode = DELETE").run();
    removeCopy.dismiss();
    return copy;
}

QString GlobalDAO::sendingPath()
{
    return databasePath() + ".sending";
}

QString GlobalDAO::answerPath()
{
    return databasePath() + ".answer";
}

void GlobalDAO::removeLeftovers()
{
    // With what earlier versions put together beside the database.
    for (const QString &path : {sendingPath(), answerPath(), receivedPath(), databasePath() + ".built",
                                databasePath() + ".replaced"})
        discardWithWhatLiesBeside(path);
}

void GlobalDAO::deleteDatabase()
{
    close();
    ++removals;
    removeWithWhatLiesBeside(databasePath());
}

QString GlobalDAO::receivedPath()
{
    return databasePath() + ".received";
}

void GlobalDAO::replaceDatabase(const QByteArray &content)
{
    if (!platform::writeFile(receivedPath(), content)) {
        QFile::remove(receivedPath());
        throw StoreError("cannot write " + receivedPath());
    }
    adoptReceived();
}

void GlobalDAO::takeInReceived()
{
    close();
    const auto closeAgain = qScopeGuard(close);
    const QString received = receivedPath();
    const auto removeReceived = qScopeGuard([&] { discardWithWhatLiesBeside(received); });
    checkSoundness(received);
    try {
        sqlConnection();
    } catch (const StoreError &error) {
        if (error.cause() != StoreError::Cause::Damaged && !dynamic_cast<const ForeignFile *>(&error))
            throw;
        // A store that cannot be read has no rows to keep: the received ones go into a new one.
        deleteDatabase();
        sqlConnection();
    }
    // SQLite's own cache: the copy reads and writes each page once, and the store's large one would only
    // fill.
    Sql("PRAGMA cache_size = -2000").run();
    copyReceived(received);
    checkpoint();
}

void GlobalDAO::forgetOldRows()
{
    // The connection stays: it reads the new rows once they are committed.
    for (const auto &forget : std::exchange(forgetters, {}))
        forget();
}

void GlobalDAO::checkpoint()
{
    // On a connection of its own, so that it serves whatever the worker has open.
    if (!QFile::exists(databasePath()))
        return;
    sqlite3 *own = openConnection(databasePath(), Access::ReadWrite);
    const auto closeAgain = qScopeGuard([&] { sqlite3_close_v2(own); });
    keepLogFile(own);
    // The connection takes up the log as it first reads.
    NativeStatement(own, "PRAGMA schema_version").run();
    // Neither waits: the first copies what no reader holds back, and the second empties the log only when
    // all of it is in the file and no connection is in it.
    sqlite3_busy_timeout(own, 0);
    sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void GlobalDAO::adoptReceived()
{
    takeInReceived();
    forgetOldRows();
}

} // namespace dao
