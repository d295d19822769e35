#include "dao/GlobalDAO.h"

#include "dao/schema/Schema.h"
#include "dao/sql/Sql.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QSqlError>

#include <filesystem>

namespace dao {
namespace {

constexpr auto connectionName = "store";

QList<std::function<void()>> forgetters;

void open(const QString &path)
{
    [[maybe_unused]] static const bool closesAtExit = (qAddPostRoutine(GlobalDAO::close), true);

    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", connectionName);
    connection.setDatabaseName(path);
    if (!connection.open())
        throw StoreError(connection.lastError().text());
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
    checkIsOurs();
    if (const QString finding = Sql("PRAGMA integrity_check(1)").toText(); finding != "ok")
        throw StoreError(finding);
}

} // namespace

QString GlobalDAO::databasePath()
{
    return platform::storagePath("Tamiro.db");
}

QSqlDatabase GlobalDAO::sqlConnection()
{
    if (!QSqlDatabase::database(connectionName, false).isOpen()) {
        close();
        auto closeOnFailure = qScopeGuard(close);
        QDir().mkpath(platform::device().storageDirectory);
        open(databasePath());
        prepareSchema();
        Sql(QString("PRAGMA cache_size = -%1").arg(cacheKilobytes)).run();
        closeOnFailure.dismiss();
    }
    return QSqlDatabase::database(connectionName, false);
}

void GlobalDAO::close()
{
    forgetPreparedStatements();
    QSqlDatabase::removeDatabase(connectionName);
    for (const auto &forget : std::exchange(forgetters, {}))
        forget();
}

void GlobalDAO::whenClosed(std::function<void()> forget)
{
    forgetters << std::move(forget);
}

QByteArray GlobalDAO::readDatabase()
{
    if (QFile::exists(journalPath()))
        sqlConnection(); // Plays the journal back.
    const auto content = platform::readFile(databasePath());
    if (!content)
        throw StoreError("cannot read " + databasePath());
    return *content;
}

void GlobalDAO::deleteDatabase()
{
    close();
    remove(databasePath());
    removeJournal();
}

void GlobalDAO::replaceDatabase(const QByteArray &content)
{
    close();
    const QString received = databasePath() + ".received";
    const auto tidyUp = qScopeGuard([&] { QFile::remove(received); });
    if (!platform::writeFile(received, content))
        throw StoreError("cannot write " + received);
    checkSoundness(received);

    removeJournal();
    std::error_code error;
    std::filesystem::rename(QFile(received).filesystemFileName(), QFile(databasePath()).filesystemFileName(),
                            error);
    if (error)
        throw StoreError(QString::fromStdString(error.message()));
}

} // namespace dao
