#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

namespace formats {

/// Rows of the back office's data, read by column name. A cell holds a QString, qlonglong, double, bool,
/// QByteArray or QDateTime (at the offset it was written with), or nothing for a null.
class Table
{
public:
    /// A view of one row, valid while its table lives unchanged.
    class Row
    {
    public:
        /// Null when the table has no such column.
        const QVariant &operator[](const QString &column) const { return at(m_table->columnIndex(column)); }
        /// For loops over many rows, which look `columnIndex` up once. Null for -1.
        const QVariant &at(qsizetype column) const;

    private:
        friend class Table;
        Row(const Table *table, qsizetype index) : m_table(table), m_index(index) {}

        const Table *m_table;
        qsizetype m_index;
    };

    struct Iterator
    {
        const Table *table;
        qsizetype index;

        Row operator*() const { return (*table)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator &) const = default;
    };

    Table() = default;
    explicit Table(QStringList columns, QList<QVariantList> rows = {});

    const QStringList &columns() const { return m_columns; }
    /// -1 when the table has no such column.
    qsizetype columnIndex(const QString &column) const { return m_columns.indexOf(column); }

    /// Cells in the order of the columns; those missing at the end are null.
    void append(QVariantList cells) { m_rows.append(std::move(cells)); }

    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    Row operator[](qsizetype index) const { return {this, index}; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    QStringList m_columns;
    QList<QVariantList> m_rows;
};

/// The answer to a data operation: its tables by name.
using TableResult = QHash<QString, Table>;

} // namespace formats
