#include "dao/StoreTest.h"

#include "dao/GlobalDAO.h"
#include "platform/Device.h"
#include "platform/Files.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

QStringList query(const QString &statement)
{
    QSqlQuery result(dao::GlobalDAO::sqlConnection());
    EXPECT_TRUE(result.exec(statement)) << result.lastError().text().toStdString();
    QStringList rows;
    while (result.next()) {
        QStringList values;
        for (int i = 0; i < result.record().count(); ++i)
            values << (result.isNull(i) ? "NULL" : result.value(i).toString());
        rows << values.join('|');
    }
    return rows;
}

void failOn(const QString &statement, const QString &table, const QString &condition)
{
    query(
        QString(
            "CREATE TEMP TRIGGER fail%1%2 BEFORE %1 ON %2 WHEN %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(statement, table, condition));
}

QByteArray madeWith(const QStringList &statements, const QByteArray &start)
{
    const QString path = platform::device().userDirectory + "/made.db";
    QFile::remove(path);
    if (!start.isEmpty()) {
        EXPECT_TRUE(platform::writeFile(path, start));
    }
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path);
        EXPECT_TRUE(other.open());
        for (const QString &statement : statements)
            EXPECT_TRUE(QSqlQuery(other).exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase("other");
    return platform::readFile(path).value();
}
