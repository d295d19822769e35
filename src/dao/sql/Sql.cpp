#include "dao/sql/Sql.h"

#include "dao/GlobalDAO.h"
#include "formats/Amounts.h"
#include "formats/Cells.h"

#include <QCache>
#include <QSqlError>

namespace dao {
namespace {

/// By their text, whose length is a fair measure of the memory they take.
QCache<QString, QSqlQuery> &preparedStatements()
{
    static QCache<QString, QSqlQuery> statements(200'000);
    return statements;
}

void throwOnError(const QSqlQuery &query)
{
    if (const QSqlError error = query.lastError(); error.isValid())
        throw StoreError(error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

std::unique_ptr<QSqlQuery> takePrepared(const QString &text)
{
    if (QSqlQuery *kept = preparedStatements().take(text))
        return std::unique_ptr<QSqlQuery>(kept);

    auto query = std::make_unique<QSqlQuery>(GlobalDAO::sqlConnection());
    query->setForwardOnly(true);
    query->prepare(text);
    throwOnError(*query);
    return query;
}

} // namespace

int whole(const QVariant &value)
{
    return formats::toWhole(value.toDouble());
}

QString text(const QVariant &value)
{
    return formats::cellText(value);
}

Sql Sql::withValues(QString text, QVariantList values)
{
    Sql sql(std::move(text));
    sql.m_values = std::move(values);
    return sql;
}

Sql Sql::list(const QStringList &values)
{
    Sql sql('(' + repeated("?", values.size()) + ')');
    for (const QString &value : values)
        sql.m_values << stored(value);
    return sql;
}

Sql Sql::operator+(const Sql &next) const
{
    return withValues(m_text + ' ' + next.m_text, m_values + next.m_values);
}

void Sql::run() const
{
    forEachRow([](const QSqlQuery &) {});
}

void Sql::forEachRow(const std::function<void(const QSqlQuery &)> &read) const
{
    std::unique_ptr<QSqlQuery> query = takePrepared(m_text);
    for (int i = 0; i < m_values.size(); ++i)
        query->bindValue(i, m_values[i]);
    if (query->exec()) {
        while (query->next())
            read(*query);
    }
    throwOnError(*query);

    query->finish();
    preparedStatements().insert(m_text, query.release(), m_text.size());
}

QVariant Sql::value() const
{
    QVariant first;
    forEachRow([&](const QSqlQuery &row) {
        if (!first.isValid())
            first = row.value(0);
    });
    return first;
}

QStringList Sql::toTexts() const
{
    QStringList texts;
    forEachRow([&](const QSqlQuery &row) { texts << text(row.value(0)); });
    return texts;
}

QString repeated(const QString &text, qsizetype times)
{
    return QStringList(times, text).join(',');
}

QString containing(const QString &text)
{
    return '%' + text + '%';
}

void forgetPreparedStatements()
{
    preparedStatements().clear();
}

} // namespace dao
