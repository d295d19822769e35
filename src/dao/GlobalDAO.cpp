#include "dao/GlobalDAO.h"

#include "dao/schema/Schema.h"
#include "dao/sql/Connection.h"
#include "dao/sql/Sql.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <sqlite3.h>

#include <filesystem>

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

void open(const QString &path)
{
    [[maybe_unused]] static const bool closesAtExit = (qAddPostRoutine(GlobalDAO::close), true);
    connection = openConnection(path, Access::ReadWrite);
}

void remove(const QString &path)
{
    if (QFile file(path); file.exists() && !file.remove())
        throw StoreError(file.errorString());
}

QString journalPath()
{
    return GlobalDAO::databasePath() + "-journal";
}

/// A journal left behind by a kill would be played back into the next file of that name.
void removeJournal()
{
    remove(journalPath());
}

void checkSoundness(const QString &path)
{
    const auto closeAgain = qScopeGuard(GlobalDAO::close);
    open(path);
    if (const QString finding = Sql("PRAGMA integrity_check(1)").toText(); finding != "ok")
        throw StoreError(finding);
    checkReceived();
}

/// The received file's rows in a file of this application's own making, at `path`.
void rebuild(const QString &path, const QString &received)
{
    const auto closeAgain = qScopeGuard(GlobalDAO::close);
    remove(path);
    remove(path + "-journal");
    open(path);
    copyReceived(received);
}

} // namespace

QString GlobalDAO::databasePath()
{
    return platform::storagePath("Tamiro.db");
}

sqlite3 *GlobalDAO::sqlConnection()
{
    if (!connection) {
        close();
        auto closeOnFailure = qScopeGuard(close);
        QDir().mkpath(platform::device().storageDirectory);
        open(databasePath());
        prepareSchema();
        Sql(QString("PRAGMA cache_size = -%1").arg(cacheKilobytes)).run();
        closeOnFailure.dismiss();
    }
    return connection;
}

void GlobalDAO::close()
{
    // Before the connection goes, which it cannot while a statement prepared on it is kept.
    for (const auto &forget : std::exchange(forgetters, {}))
        forget();
    forgetPreparedStatements();
    // A statement that is still running somewhere keeps the connection until it is finalised.
    sqlite3_close_v2(std::exchange(connection, nullptr));
}

void GlobalDAO::whenClosed(std::function<void()> forget)
{
    forgetters << std::move(forget);
}

QString GlobalDAO::copyDatabase()
{
    // On this thread's own connection, in a read transaction: no other connection commits while the bytes are
    // copied, and what a killed process left half written is played back first. There is nothing to send
    // before a database exists.
    if (!QFile::exists(databasePath()))
        throw StoreError("there is no " + databasePath());
    sqlConnection();
    Sql("BEGIN").run();
    const auto endReading = qScopeGuard([] {
        try {
            Sql("ROLLBACK").run();
        } catch (const StoreError &) {
            // A read transaction ends with its connection anyway.
        }
    });
    Sql("SELECT count(*) FROM sqlite_master").run();

    const QString copy = sendingPath();
    QFile::remove(copy);
    if (!QFile::copy(databasePath(), copy)) {
        QFile::remove(copy);
        throw StoreError("cannot copy " + databasePath());
    }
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
    for (const QString &path : {sendingPath(), answerPath(), receivedPath(), receivedPath() + "-journal",
                                builtPath(), builtPath() + "-journal", replacedPath()})
        QFile::remove(path);
}

void GlobalDAO::deleteDatabase()
{
    close();
    remove(databasePath());
    removeJournal();
}

QString GlobalDAO::receivedPath()
{
    return databasePath() + ".received";
}

QString GlobalDAO::builtPath()
{
    return databasePath() + ".built";
}

void GlobalDAO::replaceDatabase(const QByteArray &content)
{
    if (!platform::writeFile(receivedPath(), content)) {
        QFile::remove(receivedPath());
        throw StoreError("cannot write " + receivedPath());
    }
    adoptReceived();
}

void GlobalDAO::prepareReceived()
{
    close();
    const QString received = receivedPath();
    const auto removeReceived = qScopeGuard([&] {
        for (const QString &path : {received, received + "-journal"})
            QFile::remove(path);
    });
    auto removeBuilt = qScopeGuard([] {
        for (const QString &path : {builtPath(), builtPath() + "-journal"})
            QFile::remove(path);
    });
    checkSoundness(received);
    rebuild(builtPath(), received);
    removeBuilt.dismiss();
}

void GlobalDAO::putReceivedInPlace()
{
    close();
    const auto tidyUp = qScopeGuard([] { QFile::remove(builtPath()); });
    removeJournal();
    // The old file keeps a second name, so that the rename does not free its space, which takes a while for
    // a large file. Without that name the rename is as sound, only slower.
    const auto database = QFile(databasePath()).filesystemFileName();
    std::error_code error;
    QFile::remove(replacedPath());
    std::filesystem::create_hard_link(database, QFile(replacedPath()).filesystemFileName(), error);
    std::filesystem::rename(QFile(builtPath()).filesystemFileName(), database, error);
    if (error)
        throw StoreError(QString::fromStdString(error.message()));
}

QString GlobalDAO::replacedPath()
{
    return databasePath() + ".replaced";
}

void GlobalDAO::adoptReceived()
{
    prepareReceived();
    putReceivedInPlace();
    QFile::remove(replacedPath());
}

} // namespace dao
