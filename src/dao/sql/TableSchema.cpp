#include "dao/sql/TableSchema.h"

#include "dao/Transaction.h"

#include <QSet>

namespace dao {
namespace {

constexpr qsizetype loadBatchSize = 500;

/// Within one column of a bulk insert, values are null or all of one kind.
bool valueBefore(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return b.isValid();
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

bool rowBefore(const QVariantList &a, const QVariantList &b)
{
    return std::ranges::lexicographical_compare(a, b, valueBefore);
}

} // namespace

TableSchema::TableSchema(QString name, QList<ColumnSchema> columns, TableOptions options)
    : m_name(std::move(name)),
      m_columns(std::move(columns)),
      m_options(std::move(options)),
      m_key(std::ranges::find_if(m_columns, [](const ColumnSchema &column) {
                return column.traits & Key;
            })->name)
{
}

Sql TableSchema::createTable() const
{
    QStringList definitions;
    for (const ColumnSchema &column : m_columns) {
        definitions << column.name + ' ' + column.type + (column.traits & Key ? " PRIMARY KEY" : "")
                           + (column.traits & Generated ? " AUTOINCREMENT" : "");
    }
    return Sql(QString("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(m_name, definitions.join(", ")));
}

QList<Sql> TableSchema::createIndexes() const
{
    QList<Sql> statements;
    for (const auto &[name, columns] : indexes()) {
        statements << Sql(
            QString("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)").arg(name, m_name, columns.join(", ")));
    }
    return statements;
}

QList<std::pair<QString, QStringList>> TableSchema::indexes() const
{
    QList<std::pair<QString, QStringList>> indexes;
    for (const QString &columns : m_options.indexes)
        indexes.emplace_back(m_name + "_by_" + QString(columns).replace(", ", "_"), columns.split(", "));
    return indexes;
}

QVariant TableSchema::value(const QString &column, const QVariant &key) const
{
    return (Sql("SELECT " + column + " FROM " + m_name) + whereKey(key)).value();
}

int TableSchema::count(const Sql &condition) const
{
    return (Sql("SELECT count(*) FROM " + m_name + " WHERE") + condition).toInt();
}

void TableSchema::remove(const QVariant &key) const
{
    (Sql("DELETE FROM " + m_name) + whereKey(key)).run();
}

void TableSchema::replaceValue(const QString &column, const QString &previous, const QString &value) const
{
    Sql(QString("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(m_name, column), value, previous).run();
}

void TableSchema::changeKey(const QString &previous, const QString &key) const
{
    if (previous == key)
        return;
    Transaction transaction;
    if (contains(key))
        remove(whole(value(unsent(), previous)) ? key : previous);
    replaceValue(m_key, previous, key);
    transaction.commit();
}

void TableSchema::load(const formats::Table &rows) const
{
    if (rows.isEmpty())
        return;

    QStringList names;
    std::vector<CellReader> readers;
    for (const ColumnSchema &column : m_columns) {
        if (column.source) {
            names << column.name;
            readers.push_back(column.source(rows));
        }
    }

    QSet<QString> kept;
    if (!unsent().isEmpty()) {
        const QStringList keys =
            Sql(QString("SELECT %1 FROM %2 WHERE %3").arg(m_key, m_name, unsent())).toTexts();
        kept = {keys.begin(), keys.end()};
    }
    const qsizetype key = names.indexOf(m_key);

    // Batches spare a long answer a second copy in memory, but rows that are equal must meet in one.
    const qsizetype batchSize = m_options.duplicates == Duplicates::Replace ? loadBatchSize : rows.size();
    Transaction transaction;
    for (qsizetype first = 0; first < rows.size(); first += batchSize) {
        QList<QVariantList> values;
        for (qsizetype row = first; row < qMin(first + batchSize, rows.size()); ++row) {
            QVariantList cells;
            cells.reserve(names.size());
            for (const CellReader &read : readers)
                cells << read(rows[row]);
            if (kept.isEmpty() || !kept.contains(text(cells[key])))
                values << std::move(cells);
        }
        insertRows(names, std::move(values));
    }
    transaction.commit();
}

Sql TableSchema::whereKey(const QVariant &key) const
{
    return Sql(QString("WHERE %1.%2 = ?").arg(m_name, m_key), key);
}

QString TableSchema::into(const QStringList &columns) const
{
    return QString("INTO %1 (%2) VALUES %3").arg(m_name, columns.join(", "), marks(columns.size()));
}

void TableSchema::insertRows(const QStringList &columns, QList<QVariantList> rows) const
{
    std::ranges::sort(rows, rowBefore);
    if (m_options.duplicates == Duplicates::Refuse)
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());

    // One prepared statement for every row: SQLite takes longer to prepare a statement of many rows than to
    // store them.
    Transaction transaction;
    Sql(QString(m_options.duplicates == Duplicates::Replace ? "REPLACE " : "INSERT ") + into(columns))
        .runForEach(rows);
    transaction.commit();
}

} // namespace dao
