#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <cstring>

namespace formats {

/// Rows of the back office's data, read by column name. A cell holds a QString, qlonglong, double, bool,
/// QByteArray or QDateTime (at the offset it was written with), or nothing for a null.
///
/// A table of thousands of rows is held compactly: texts as UTF-8 side by side in one buffer, numbers as they
/// are, so that a bulk load can store them without making a `QVariant` of each. Copies share the rows.
class Table
{
public:
    /// One cell as it is held.
    struct Cell
    {
        enum class Kind : quint8 { Null, Text, Whole, Real, Flag, Date, Bytes, Other };

        Kind kind = Kind::Null;
        qint32 offset = 0; ///< Of a date from UTC, in seconds.
        union {
            qint64 whole = 0;
            double real;
            bool flag;
            qint64 msecs; ///< Of a date since the epoch.
            struct
            {
                qint32 at, size;
            } text; ///< In the texts, or the index of bytes or another value.
        };
    };

    /// A view of one row, valid while its table lives unchanged.
    class Row
    {
    public:
        /// Null when the table has no such column.
        QVariant operator[](const QString &column) const { return at(m_table->columnIndex(column)); }
        /// For loops over many rows, which look `columnIndex` up once. Null for -1.
        QVariant at(qsizetype column) const { return m_table->valueOf(cell(column)); }

        /// A null cell for -1.
        const Cell &cell(qsizetype column) const;
        /// The UTF-8 of a text cell.
        QByteArrayView text(const Cell &cell) const { return m_table->textOf(cell); }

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
    explicit Table(QStringList columns, const QList<QVariantList> &rows = {});

    const QStringList &columns() const { return m_columns; }
    /// -1 when the table has no such column.
    qsizetype columnIndex(const QString &column) const { return m_columns.indexOf(column); }

    /// Cells in the order of the columns; those missing at the end are null.
    void append(const QVariantList &cells);
    /// A row of a table with the same columns.
    void append(const Row &row);

    qsizetype size() const { return m_rowStarts.size(); }
    bool isEmpty() const { return m_rowStarts.isEmpty(); }
    Row operator[](qsizetype index) const { return {this, index}; }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // For a reader that fills a table as the rows go by.
    void setColumns(QStringList columns) { m_columns = std::move(columns); }
    /// A row of null cells, which the next calls fill.
    void appendRow(qsizetype width = 0)
    {
        m_rowStarts.append(m_cells.size());
        m_cells.resize(m_cells.size() + width);
    }
    /// A cell of the last row, which is widened as far as it takes.
    Cell &lastRowCell(qsizetype column)
    {
        const qsizetype at = m_rowStarts.last() + column;
        if (at >= m_cells.size())
            m_cells.resize(at + 1);
        return m_cells[at];
    }
    void setText(Cell &cell, QByteArrayView utf8);
    /// Where the text of a cell that is read in pieces begins.
    qsizetype textsEnd() const { return m_texts.size(); }
    void appendToTexts(QByteArrayView utf8)
    {
        if (utf8.isEmpty())
            return;
        const qsizetype at = m_texts.size();
        m_texts.resize(at + utf8.size());
        std::memcpy(m_texts.data() + at, utf8.data(), utf8.size());
    }
    QByteArrayView textsFrom(qsizetype start) const { return QByteArrayView(m_texts).sliced(start); }
    /// What was appended since `start` becomes the cell's text.
    void setTextFrom(Cell &cell, qsizetype start);
    /// Forgets what was appended since `start`.
    void truncateTexts(qsizetype start) { m_texts.truncate(start); }
    void setBytes(Cell &cell, QByteArray bytes);

private:
    QVariant valueOf(const Cell &cell) const;
    QByteArrayView textOf(const Cell &cell) const
    {
        return QByteArrayView(m_texts).sliced(cell.text.at, cell.text.size);
    }
    void setCell(Cell &cell, const QVariant &value);

    QStringList m_columns;
    QList<Cell> m_cells;          ///< Row after row, each as wide as it was when it was read.
    QList<qsizetype> m_rowStarts; ///< Where each row's cells begin.
    QByteArray m_texts;
    QList<QVariant> m_others; ///< Bytes, and values of other types.
};

/// The answer to a data operation: its tables by name.
using TableResult = QHash<QString, Table>;

} // namespace formats
