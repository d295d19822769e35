/*
 * Stores rows as small tagged cells in one list, with texts in a byte buffer and less common
 * values in a side list. Appending starts a row and then fills its cells; reading finds the row's
 * bounds and turns a cell back into a `QVariant` according to its kind. Text cells hold positions
 * in their own table's buffer, so they mean nothing in another table.
 */
#include "formats/Table.h"

#include <QDateTime>
#include <QTimeZone>

#include <cstring>

namespace formats {

using Kind = Table::Cell::Kind;

Table::Table(QStringList columns, const QList<QVariantList> &rows) : m_columns(std::move(columns))
{
    for (const QVariantList &cells : rows)
        append(cells);
}

void Table::append(const QVariantList &cells)
{
    appendRow();
    for (qsizetype column = 0; column < cells.size(); ++column)
        setCell(lastRowCell(column), cells[column]);
}

void Table::append(const Row &row)
{
    appendRow();
    // Values pass through `QVariant` because a raw cell's positions would point into the source
    // table's buffers.
    for (qsizetype column = 0; column < row.m_table->m_columns.size(); ++column)
        setCell(lastRowCell(column), row.at(column));
}

const Table::Cell &Table::Row::cell(qsizetype column) const
{
    static const Cell null;
    const qsizetype first = m_table->m_rowStarts[m_index];
    // Rows may differ in width: with starts 0 and 3 and five cells in all, row 0 has three cells
    // and row 1 has two. A column past the row's end reads as null.
    const qsizetype end = m_index + 1 < m_table->m_rowStarts.size() ? m_table->m_rowStarts[m_index + 1]
                                                                    : m_table->m_cells.size();
    return column >= 0 && column < end - first ? m_table->m_cells[first + column] : null;
}

void Table::setText(Cell &cell, QByteArrayView utf8)
{
    // Positions and sizes are 32-bit, so the check comes before the cell or the buffer changes.
    if (m_texts.size() + utf8.size() > std::numeric_limits<qint32>::max())
        throw std::length_error("A table's texts are too long.");
    cell.kind = Kind::Text;
    const qsizetype at = m_texts.size();
    cell.text = {qint32(at), qint32(utf8.size())};
    if (!utf8.isEmpty()) {
        m_texts.resize(at + utf8.size());
        std::memcpy(m_texts.data() + at, utf8.data(), utf8.size());
    }
}

// Completes a text read in pieces: `start` is the `textsEnd` taken before the first piece, and
// nothing else may be added to the texts in between, or it would become part of this cell.
void Table::setTextFrom(Cell &cell, qsizetype start)
{
    if (m_texts.size() > std::numeric_limits<qint32>::max())
        throw std::length_error("A table's texts are too long.");
    cell.kind = Kind::Text;
    cell.text = {qint32(start), qint32(m_texts.size() - start)};
}

void Table::setBytes(Cell &cell, QByteArray bytes)
{
    cell.kind = Kind::Bytes;
    // Here `at` is an index into `m_others`, not a byte position, and the size is not used.
    cell.text = {qint32(m_others.size()), 0};
    m_others.append(std::move(bytes));
}

void Table::setCell(Cell &cell, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
        cell = {};
        return;
    case QMetaType::QString:
        // An unset string is kept whole in `m_others`, since a text cell of size 0 reads back as
        // empty but set.
        if (value.isNull())
            break;
        setText(cell, value.toString().toUtf8());
        return;
    case QMetaType::LongLong:
        cell.kind = Kind::Whole;
        cell.whole = value.toLongLong();
        return;
    case QMetaType::Double:
        cell.kind = Kind::Real;
        cell.real = value.toDouble();
        return;
    case QMetaType::Bool:
        cell.kind = Kind::Flag;
        cell.flag = value.toBool();
        return;
    case QMetaType::QDateTime:
        // Milliseconds and an offset describe only this kind of time; one in local time or a named
        // zone is kept as it is, so that its time specification survives.
        if (const QDateTime time = value.toDateTime(); time.timeSpec() == Qt::OffsetFromUTC) {
            cell.kind = Kind::Date;
            cell.msecs = time.toMSecsSinceEpoch();
            cell.offset = time.offsetFromUtc();
            return;
        }
        break;
    case QMetaType::QByteArray:
        setBytes(cell, value.toByteArray());
        return;
    default:
        break;
    }
    // Other types, a plain `int` among them, come back with the type they had.
    cell.kind = Kind::Other;
    cell.text = {qint32(m_others.size()), 0};
    m_others.append(value);
}

QVariant Table::valueOf(const Cell &cell) const
{
    switch (cell.kind) {
    case Kind::Null:
        return {};
    case Kind::Text:
        // The literal gives an empty string that is not null, which keeps it distinct from an
        // unset one.
        return cell.text.size == 0 ? QString("") : QString::fromUtf8(textOf(cell));
    case Kind::Whole:
        return qlonglong(cell.whole);
    case Kind::Real:
        return cell.real;
    case Kind::Flag:
        return cell.flag;
    case Kind::Date:
        return QDateTime::fromMSecsSinceEpoch(cell.msecs, Qt::OffsetFromUTC, cell.offset);
    case Kind::Bytes:
    case Kind::Other:
        return m_others[cell.text.at];
    }
    return {};
}

} // namespace formats
