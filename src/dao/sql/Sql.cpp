#include "dao/sql/Sql.h"

#include "dao/sql/NativeStatement.h"
#include "formats/Amounts.h"
#include "formats/Cells.h"

#include <sqlite3.h>

#include <algorithm>

namespace dao {
namespace {

/// Runs the statement once with each list of values. A statement that fails is not kept, so it holds no lock
/// on the file.
void execute(const QString &text, const QList<QVariantList> &rows,
             const std::function<void(sqlite3_stmt *)> &read = {})
{
    std::unique_ptr<NativeStatement> statement = NativeStatement::take(text);
    for (const QVariantList &values : rows) {
        statement->bind(values);
        statement->run(read);
    }
    NativeStatement::keep(std::move(statement));
}

/// A text as it is stored, in UTF-8: SQLite would convert it to UTF-16 in a buffer of its own first.
/// Most texts read in bulk, such as codes, are short and ASCII, which is Latin-1 too: widening it costs
/// less than decoding it.
QString storedText(sqlite3_value *value)
{
    const char *bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
    const int size = sqlite3_value_bytes(value);
    if (std::all_of(bytes, bytes + size, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes, size);
    return QString::fromUtf8(bytes, size);
}

/// A column of the row that the statement stands on, read once for its type and its content. The value
/// is SQLite's own, unguarded: it is read at once, on the thread that steps the statement, and lasts only
/// until the next step.
sqlite3_value *column(sqlite3_stmt *statement, int index)
{
    return sqlite3_column_value(statement, index);
}

/// A value of a column read as a text, as `dao::text` reads the value.
QString textIn(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT:
        return storedText(value);
    case SQLITE_INTEGER:
        return text(qlonglong(sqlite3_value_int64(value)));
    case SQLITE_FLOAT:
        return text(sqlite3_value_double(value));
    case SQLITE_BLOB:
        return text(
            QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value)));
    default:
        return text(QVariant());
    }
}

} // namespace

int whole(const QVariant &value)
{
    return formats::toWhole(value.typeId() == QMetaType::LongLong ? double(value.toLongLong())
                                                                  : value.toDouble());
}

QString text(QVariant value)
{
    // Every text that is read passes here, so it is moved out and not copied.
    if (value.typeId() == QMetaType::QString && !value.isNull())
        return std::move(*static_cast<QString *>(value.data()));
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
    Sql sql(marks(values.size()));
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
    runForEach({m_values});
}

void Sql::runForEach(const QList<QVariantList> &rows) const
{
    execute(m_text, rows);
}

void Sql::forEachRow(const std::function<void(const Row &)> &read) const
{
    execute(m_text, {m_values}, [&read](sqlite3_stmt *statement) { read(Row(statement)); });
}

QVariant Sql::value() const
{
    QVariant first;
    forEachRow([&](const Row &row) {
        if (!first.isValid())
            first = row.value(0);
    });
    return first;
}

QStringList Sql::toTexts() const
{
    QStringList texts;
    execute(m_text, {m_values}, [&texts](sqlite3_stmt *row) { texts << textIn(column(row, 0)); });
    return texts;
}

TextBlock Sql::toTextBlock() const
{
    TextBlock texts;
    execute(m_text, {m_values}, [&texts](sqlite3_stmt *row) {
        sqlite3_value *first = column(row, 0);
        if (sqlite3_value_type(first) == SQLITE_TEXT)
            texts.append(QByteArrayView(sqlite3_value_text(first), sqlite3_value_bytes(first)));
        else
            texts.append(textIn(first).toUtf8());
    });
    return texts;
}

QVariant Row::value(int index) const
{
    sqlite3_value *value = column(m_statement, index);
    switch (sqlite3_value_type(value)) {
    case SQLITE_TEXT:
        return storedText(value);
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_value_blob(value)), sqlite3_value_bytes(value));
    default:
        return QVariant(QMetaType::fromType<QString>());
    }
}

bool Row::isNull(int index) const
{
    return sqlite3_column_type(m_statement, index) == SQLITE_NULL;
}

QString Row::text(int index) const
{
    sqlite3_value *value = column(m_statement, index);
    return sqlite3_value_type(value) == SQLITE_TEXT ? storedText(value) : dao::text(this->value(index));
}

double Row::real(int index) const
{
    sqlite3_value *value = column(m_statement, index);
    switch (sqlite3_value_type(value)) {
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    case SQLITE_INTEGER:
        return double(sqlite3_value_int64(value));
    default:
        return this->value(index).toDouble();
    }
}

int Row::whole(int index) const
{
    // `dao::whole` cuts the value that `real` reads.
    return formats::toWhole(real(index));
}

QString marks(qsizetype count)
{
    return '(' + QStringList(count, "?").join(',') + ')';
}

QString containing(const QString &text)
{
    return '%' + text + '%';
}

void forgetPreparedStatements()
{
    NativeStatement::forgetAll();
}

} // namespace dao
