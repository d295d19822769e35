#pragma once

#include "dao/sql/Source.h"
#include "dao/sql/Sql.h"

#include <utility>

namespace dao {

/// What sets a column apart. Several are joined with "|".
enum Trait {
    Key = 1 << 0,           ///< The primary key.
    Generated = 1 << 1,     ///< A key that the database gives, and never gives again.
    Fixed = 1 << 2,         ///< An update leaves it as it is.
    KeptWhenUnset = 1 << 3, ///< An update leaves it as it is when the record's text is unset.
    Searched = 1 << 4,      ///< Never saved as null, which would hide the row from a search that joins texts.
    Verbatim = 1 << 5,      ///< Like a key, it is read as it is: in other columns the text "null" means "".
    Counted = 1 << 6,       ///< A number that the device gives the next of, as a whole-number key is.
};

struct ColumnSchema
{
    QString name;
    QString type;
    Source source; ///< None when a bulk load leaves the column null.
    int traits = 0;
};

/// What a bulk insert does about rows that are the same.
enum class Duplicates {
    Replace, ///< A row takes the place of the one with its key.
    Refuse,  ///< A key that is taken fails the insert; rows that are wholly equal count once.
    Keep,    ///< The database gives each row a key of its own.
};

/// An index that `TableSchema::createIndexes` makes.
struct IndexSchema
{
    QString name;
    QStringList columns;
    QString condition; ///< Of the rows that it holds; empty when it holds them all.

    /// As SQLite keeps it, from the name on.
    QString definition(const QString &table) const;
};

struct TableOptions
{
    QStringList indexes; ///< The columns of each.
    Duplicates duplicates = Duplicates::Replace;
    /// The condition for rows that wait for their upload, which a bulk load must not replace.
    QString unsent;
};

/// A table's columns, and the statements that follow from them alone.
class TableSchema
{
public:
    TableSchema(QString name, QList<ColumnSchema> columns, TableOptions options = {});

    const QString &name() const { return m_name; }
    const QList<ColumnSchema> &columns() const { return m_columns; }
    /// Those that `createIndexes` makes. A table with rows that wait for their upload has an index of their
    /// keys alone, so that a bulk load finds them without reading the whole table for every answer.
    QList<IndexSchema> indexes() const;
    const QString &unsent() const { return m_options.unsent; }

    /// These create only what is missing.
    Sql createTable() const;
    QList<Sql> createIndexes() const;

    /// The stored value of one column of the row with that key; invalid when there is no such row.
    QVariant value(const QString &column, const QVariant &key) const;
    bool contains(const QVariant &key) const { return value("1", key).isValid(); }
    int count(const Sql &condition) const;
    void remove(const QVariant &key) const;
    /// Sets a column in the rows where it has another value.
    void replaceValue(const QString &column, const QString &previous, const QString &value) const;
    /// Gives a row another key. When that key is taken, the row that has it remains, unless the one that
    /// moves waits for its upload.
    void changeKey(const QString &previous, const QString &key) const;

    /// Stores the back office's rows, all or none, and gives how many it took: a row without its key is
    /// left out.
    qsizetype load(const formats::Table &rows) const;

protected:
    Sql whereKey(const QVariant &key) const;
    /// What follows INSERT, with a mark for each column.
    QString into(const QStringList &columns) const;
    /// Stores the rows, all or none, in the order of its values.
    void insertRows(const QStringList &columns, QList<QVariantList> rows) const;

private:
    QString m_name;
    QList<ColumnSchema> m_columns;
    TableOptions m_options;
    QString m_key;
};

} // namespace dao
