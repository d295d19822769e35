#pragma once

#include "dao/sql/TextBlock.h"

#include <QStringList>
#include <QVariant>

#include <functional>

struct sqlite3_stmt;

namespace dao {

/// A value in the form it is stored in: flags and enumerations as numbers, an unset text as the empty one.
template <typename Value>
QVariant stored(const Value &value)
{
    if constexpr (std::is_enum_v<Value> || std::is_same_v<Value, bool>)
        return int(value);
    else if constexpr (std::is_same_v<Value, QString>)
        return value.isNull() ? QStringLiteral("") : value;
    else
        return value;
}

/// A stored number cut to a whole one; 0 for a null and for what is no number.
int whole(const QVariant &value);
/// A stored text; empty, but not unset, for a null.
QString text(QVariant value);

/// A row that a statement reads. It lasts only as long as the call that it is given to.
class Row
{
public:
    explicit Row(sqlite3_stmt *statement) : m_statement(statement) {}
    /// A whole number as a `qlonglong`, a real as a `double`, a text as a `QString`, taken from the UTF-8
    /// that is stored, bytes as a `QByteArray`, and a null as a null `QString`.
    QVariant value(int index) const;
    bool isNull(int index) const;
    /// `dao::text(value(index))`, `value(index).toDouble()` and `dao::whole(value(index))`, read straight
    /// from a stored text or number, which is how nearly every column is stored.
    QString text(int index) const;
    double real(int index) const;
    int whole(int index) const;

private:
    sqlite3_stmt *m_statement;
};

/// A statement, or a piece of one, with the values of its "?" marks. Values never become SQL text.
/// Statements run on the shared connection and throw `StoreError` when they fail.
class Sql
{
public:
    Sql() = default;
    template <typename... Values>
    explicit Sql(QString text, const Values &...values) : m_text(std::move(text)), m_values{stored(values)...}
    {
    }
    static Sql withValues(QString text, QVariantList values);
    /// A list to follow IN.
    static Sql list(const QStringList &values);

    const QString &statement() const { return m_text; }
    const QVariantList &values() const { return m_values; }

    /// Joins the pieces with a blank.
    Sql operator+(const Sql &next) const;
    /// This piece, or none.
    Sql onlyIf(bool wanted) const { return wanted ? *this : Sql(); }

    void run() const;
    /// Runs the statement once with each list of values, in place of its own.
    void runForEach(const QList<QVariantList> &rows) const;
    void forEachRow(const std::function<void(const Row &)> &read) const;
    /// The first column of the first row; invalid, which a stored null is not, when there is no row.
    QVariant value() const;
    int toInt() const { return whole(value()); }
    QString toText() const { return text(value()); }
    /// The first column of every row.
    QStringList toTexts() const;
    /// The same in one block, for many rows.
    TextBlock toTextBlock() const;

private:
    QString m_text;
    QVariantList m_values;
};

/// "(?,?,?)"
QString marks(qsizetype count);

/// The LIKE pattern that finds the text anywhere. A "%" or "_" in it is a wildcard too.
QString containing(const QString &text);

/// Statements are kept prepared for their next use; they have to go before the connection closes.
void forgetPreparedStatements();

} // namespace dao
