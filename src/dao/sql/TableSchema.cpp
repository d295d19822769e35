#include "dao/sql/TableSchema.h"

#include "dao/Transaction.h"
#include "dao/sql/NativeStatement.h"

#include <QSet>

#include <span>

namespace dao {
namespace {

constexpr qsizetype loadBatchSize = 500;

template <typename T>
bool isBefore(const QVariant &a, const QVariant &b)
{
    return *static_cast<const T *>(a.constData()) < *static_cast<const T *>(b.constData());
}

/// Within one column of a bulk insert, values are null or all of one kind. Texts and numbers, which a
/// long order's lines hold, are compared as `QVariant::compare` compares them, without its dispatch.
bool valueBefore(const QVariant &a, const QVariant &b)
{
    if (a.isValid() != b.isValid())
        return b.isValid();
    if (a.typeId() == b.typeId()) {
        switch (a.typeId()) {
        case QMetaType::QString:
            return isBefore<QString>(a, b);
        case QMetaType::Double:
            return isBefore<double>(a, b);
        case QMetaType::Int:
            return isBefore<int>(a, b);
        case QMetaType::LongLong:
            return isBefore<qlonglong>(a, b);
        default:
            break;
        }
    }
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

QString IndexSchema::definition(const QString &table) const
{
    return QString("%1 ON %2 (%3)").arg(name, table, columns.join(", "))
           + (condition.isEmpty() ? QString() : " WHERE " + condition);
}

QList<Sql> TableSchema::createIndexes() const
{
    QList<Sql> statements;
    for (const IndexSchema &index : indexes())
        statements << Sql("CREATE INDEX IF NOT EXISTS " + index.definition(m_name));
    return statements;
}

QList<IndexSchema> TableSchema::indexes() const
{
    QList<IndexSchema> indexes;
    for (const QString &columns : m_options.indexes)
        indexes.append({m_name + "_by_" + QString(columns).replace(", ", "_"), columns.split(", ")});
    if (!unsent().isEmpty())
        indexes.append({m_name + "_unsent", {m_key}, unsent()});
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

qsizetype TableSchema::load(const formats::Table &rows) const
{
    if (rows.isEmpty())
        return 0;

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
    const qsizetype width = names.size();

    // Batches spare a long answer a second copy in memory, but rows that are equal must meet in one.
    const qsizetype batchSize = m_options.duplicates == Duplicates::Replace ? loadBatchSize : rows.size();
    const QString verb = m_options.duplicates == Duplicates::Replace ? "REPLACE " : "INSERT ";
    qsizetype stored = 0;
    Transaction transaction;
    const QString statement = verb + into(names);
    std::unique_ptr<NativeStatement> insert = NativeStatement::take(statement);
    std::vector<Value> cells;
    std::vector<const Value *> order;
    for (qsizetype first = 0; first < rows.size(); first += batchSize) {
        const qsizetype last = qMin(first + batchSize, rows.size());
        cells.clear();
        cells.reserve((last - first) * width);
        for (qsizetype row = first; row < last; ++row) {
            const formats::Table::Row cellsOfRow = rows[row];
            for (const CellReader &read : readers)
                cells.push_back(read(cellsOfRow));
            const Value &keyOfRow = cells[cells.size() - width + qMax<qsizetype>(key, 0)];
            // A row without its key would be stored under an empty one, beside the row that has it.
            const bool missing = key >= 0 && keyOfRow.isMissing();
            // The device's own row stays, and counts as the one that came.
            const bool isKept = !missing && !kept.isEmpty() && kept.contains(text(keyOfRow.toVariant()));
            if (!missing)
                ++stored;
            if (missing || isKept)
                cells.resize(cells.size() - width);
        }

        // Rows are stored in the order of their values, as a compound insert would store them, so that of
        // two rows with one key the one that sorts last stays.
        order.clear();
        for (qsizetype at = 0; at < qsizetype(cells.size()); at += width)
            order.push_back(&cells[at]);
        const auto before = [width](const Value *a, const Value *b) {
            return std::lexicographical_compare(a, a + width, b, b + width);
        };
        // Answers mostly come in the order of their keys already.
        if (!std::ranges::is_sorted(order, before))
            std::ranges::stable_sort(order, before);
        if (m_options.duplicates == Duplicates::Refuse) {
            const auto equal = [width](const Value *a, const Value *b) {
                return std::equal(a, a + width, b);
            };
            order.erase(std::unique(order.begin(), order.end(), equal), order.end());
        }
        for (const Value *values : order) {
            insert->bind(std::span(values, width));
            insert->run();
        }
    }
    transaction.commit();
    NativeStatement::keep(std::move(insert));
    return stored;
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
    // store them. It is bound through SQLite itself, as Qt's driver would bind it but without its copies.
    Transaction transaction;
    std::unique_ptr<NativeStatement> insert = NativeStatement::take(
        QString(m_options.duplicates == Duplicates::Replace ? "REPLACE " : "INSERT ") + into(columns));
    for (const QVariantList &values : std::as_const(rows)) {
        insert->bind(values);
        insert->run();
    }
    transaction.commit();
    NativeStatement::keep(std::move(insert));
}

} // namespace dao
