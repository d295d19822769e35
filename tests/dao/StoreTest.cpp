/*
 * Gives the tests direct access to the database, beside the DAOs they check. runOn() executes a
 * statement on a given connection, query() uses it on the store's own, and madeWith() on a
 * separate file. The last two functions show the store from outside, as bytes and as file names.
 */
#include "dao/StoreTest.h"

#include "dao/GlobalDAO.h"
#include "dao/sql/Connection.h"
#include "dao/sql/NativeStatement.h"
#include "dao/sql/Sql.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <sqlite3.h>

namespace {

// A StoreError becomes a test failure that names the statement, and the test goes on. A caller
// thus gets the rows read up to then, possibly none.
void runOn(sqlite3 *connection, const QString &statement,
           const std::function<void(sqlite3_stmt *)> &read = {})
{
    try {
        dao::NativeStatement(connection, statement).run(read);
    } catch (const dao::StoreError &error) {
        ADD_FAILURE() << statement.toStdString() << ": " << error.what();
    }
}

} // namespace

QStringList query(const QString &statement)
{
    QStringList rows;
    runOn(dao::GlobalDAO::sqlConnection(), statement, [&rows](sqlite3_stmt *result) {
        const dao::Row row(result);
        QStringList values;
        for (int i = 0; i < sqlite3_column_count(result); ++i)
            values << (row.isNull(i) ? "NULL" : row.value(i).toString());
        rows << values.join('|');
    });
    return rows;
}

// The trigger's name is built from statement and table, so each pair can be set only once in a
// store.
void failOn(const QString &statement, const QString &table, const QString &condition)
{
    // In the file, so that the worker's connection meets it too.
    query(QString("CREATE TRIGGER fail%1%2 BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
              .arg(statement, table, condition));
}

QByteArray madeWith(const QStringList &statements, const QByteArray &start)
{
    const QString path = platform::device().userDirectory + "/made.db";
    // A file from an earlier call would otherwise be added to instead of begun anew.
    QFile::remove(path);
    if (!start.isEmpty()) {
        EXPECT_TRUE(platform::writeFile(path, start));
    }
    sqlite3 *other = dao::openConnection(path, dao::Access::ReadWrite);
    for (const QString &statement : statements)
        runOn(other, statement);
    // Closed before reading, since SQLite may keep rows in a log beside the file until the last
    // connection ends.
    sqlite3_close_v2(other);
    return platform::readFile(path).value();
}

QByteArray storeAsOneFile()
{
    if (!QFile::exists(dao::GlobalDAO::databasePath()))
        return "missing";
    const QString copy = dao::GlobalDAO::copyDatabase();
    const QByteArray content = platform::readFile(copy).value();
    QFile::remove(copy);
    return content;
}

QStringList storageFiles()
{
    QStringList files = QDir(platform::device().storageDirectory).entryList({"Tamiro*"}, QDir::Files);
    files.removeOne("Tamiro.db-shm");
    files.removeOne("Tamiro.db-wal");
    return files;
}
