#include "dao/sql/TableSchema.h"

#include "dao/GlobalDAO.h"
#include "dao/StoreError.h"
#include "dao/Transaction.h"

#include <QCache>
#include <QSet>

#include <span>
#include <sqlite3.h>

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

/// A statement prepared on the store's own connection through SQLite itself, so that a value is bound as it
/// came, without becoming a `QVariant` and UTF-16 on the way.
class NativeStatement
{
public:
    explicit NativeStatement(const QString &text) : m_database(nativeConnection())
    {
        const QByteArray utf8 = text.toUtf8();
        if (sqlite3_prepare_v2(m_database, utf8.constData(), int(utf8.size()), &m_statement, nullptr)
            != SQLITE_OK)
            throw SchemaMismatch(sqlite3_errmsg(m_database));
    }
    ~NativeStatement() { sqlite3_finalize(m_statement); }
    NativeStatement(const NativeStatement &) = delete;
    NativeStatement &operator=(const NativeStatement &) = delete;

    void run(std::span<const Value> values)
    {
        for (int index = 1; const Value &value : values)
            check(bind(index++, value));
        if (sqlite3_step(m_statement) != SQLITE_DONE)
            fail();
        sqlite3_reset(m_statement);
    }

private:
    int bind(int index, const Value &value)
    {
        switch (value.kind()) {
        case Value::Kind::Null:
            return sqlite3_bind_null(m_statement, index);
        case Value::Kind::Whole:
            return sqlite3_bind_int64(m_statement, index, value.whole());
        case Value::Kind::Real:
            return sqlite3_bind_double(m_statement, index, value.real());
        case Value::Kind::Text:
            return sqlite3_bind_text(m_statement, index, value.bytes().data(), int(value.bytes().size()),
                                     SQLITE_STATIC);
        case Value::Kind::Bytes:
            return sqlite3_bind_blob(m_statement, index, value.bytes().data(), int(value.bytes().size()),
                                     SQLITE_STATIC);
        }
        return SQLITE_MISUSE;
    }

    void check(int result)
    {
        if (result != SQLITE_OK)
            fail();
    }

    [[noreturn]] void fail()
    {
        const StoreError error(sqlite3_errmsg(m_database),
                               StoreError::causeOf(sqlite3_extended_errcode(m_database)));
        sqlite3_reset(m_statement);
        throw error;
    }

    sqlite3 *m_database;
    sqlite3_stmt *m_statement = nullptr;
};

/// By their text, while the connection that they were prepared on is open: a long download loads its table an
/// answer at a time.
QCache<QString, NativeStatement> &insertStatements()
{
    constexpr int kept = 20;
    static QCache<QString, NativeStatement> statements(kept);
    return statements;
}

std::unique_ptr<NativeStatement> takeStatement(const QString &text)
{
    std::unique_ptr<NativeStatement> statement(insertStatements().take(text));
    return statement ? std::move(statement) : std::make_unique<NativeStatement>(text);
}

/// A statement that failed is not kept, so it holds no lock on the file.
void keepStatement(const QString &text, std::unique_ptr<NativeStatement> statement)
{
    if (insertStatements().isEmpty())
        GlobalDAO::whenClosed([] { insertStatements().clear(); });
    insertStatements().insert(text, statement.release());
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
    std::unique_ptr<NativeStatement> insert = takeStatement(statement);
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
        for (const Value *values : order)
            insert->run(std::span(values, width));
    }
    transaction.commit();
    keepStatement(statement, std::move(insert));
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
    // store them.
    Transaction transaction;
    Sql(QString(m_options.duplicates == Duplicates::Replace ? "REPLACE " : "INSERT ") + into(columns))
        .runForEach(rows);
    transaction.commit();
}

} // namespace dao
