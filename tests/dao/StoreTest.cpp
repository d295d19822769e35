#include "dao/StoreTest.h"

#include "dao/GlobalDAO.h"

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
