#pragma once

#include "formats/Table.h"
#include "services/soap/Names.h"
#include "services/soap/Values.h"
#include "services/soap/XmlNode.h"

#include <map>

namespace soap {

/// Builds the tables of a table result, which is an inline schema followed by a diffgram of rows, from the
/// elements as they go by. Names are kept in UTF-8, as they travel, until the result is taken.
class TableReader
{
public:
    struct Table
    {
        /// Cells come in the schema's order, less the null ones, so the expected column is tried first.
        qsizetype column(QByteArrayView name, qsizetype expected);

        QList<QByteArray> columns;
        QList<ValueType> types;
        /// Whether each column's name is one that the in-place reader may take for the next cell's once it
        /// has compared it whole (`isPlainLocalName`).
        QList<bool> plain;
        formats::Table rows;
    };

    /// Rows as they were before a change, and their errors, are in this namespace of the diffgram.
    static constexpr QByteArrayView diffgramSpace{"urn:schemas-microsoft-com:xml-diffgram-v1"};

    /// What an element of the result is, by where it stands below the result's own element.
    enum class Part { Result, Diffgram, Skipped, Rows, Row, Cell, InCell };

    /// An element named `space` and `local` begins below one of `parent`'s part: gives its own part, and
    /// begins a row or a cell where it is one. `isNil` is asked only of a cell.
    /// `expected` says that the element is the cell of `expectedCell`, whose name need not be looked up.
    template <typename IsNil>
    Part enter(Part parent, QByteArrayView space, QByteArrayView local, IsNil isNil, bool expected = false)
    {
        switch (parent) {
        case Part::Result:
            return local == "diffgram" ? Part::Diffgram : Part::Rows;
        case Part::Diffgram:
            return space == diffgramSpace ? Part::Skipped : Part::Rows;
        case Part::Rows:
            startRow(local);
            if (m_rowSpace != space)
                m_rowSpace = space.toByteArray();
            return Part::Row;
        case Part::Row:
            // A cell is in its row's namespace; one in another is not of this table.
            if (space != m_rowSpace)
                refuseCell(local);
            if (expected)
                startExpectedCell(isNil());
            else
                startCell(local, isNil());
            return Part::Cell;
        default:
            return parent == Part::Skipped ? Part::Skipped : Part::InCell;
        }
    }

    /// The columns and their types, from the schema that the answer declares.
    void readSchema(const XmlNode &root);
    /// Made when a row names a table that the schema did not declare.
    Table &table(QByteArrayView name);

    /// A row of the named table begins.
    void startRow(QByteArrayView table);
    /// The name of the cell that most likely comes next in the row, the column after the last cell's, when it
    /// is a plain one; else empty. Cells mostly come in their columns' order.
    QByteArrayView expectedCell() const
    {
        if (!m_table || m_expected >= m_table->columns.size() || !std::as_const(m_table->plain)[m_expected])
            return {};
        return std::as_const(m_table->columns)[m_expected];
    }

    /// A cell of the row begins; a null one keeps no text.
    void startCell(QByteArrayView column, bool nil);
    /// The same for the cell of `expectedCell`.
    void startExpectedCell(bool nil);
    /// Throws a `Fault` when the cell has grown longer than any value of its column can be.
    void addText(QByteArrayView text);
    /// Takes the cell's text, with `last` after what was added, as its value. Throws as `addText` does, and
    /// a `Fault` when the text is not of the column's type.
    void endCell(QByteArrayView last = {});

    formats::TableResult result() const;

    /// Refuses a cell that is not in its row's namespace, and so not of this table.
    [[noreturn]] static void refuseCell(QByteArrayView local);

private:
    /// A number, a date or a flag, with room for the blanks around it; any other value may be longer.
    static constexpr qsizetype maxOtherBytes = 256;

    void checkLength(qsizetype bytes) const
    {
        if (bytes > maxOtherBytes)
            checkLongText(bytes);
    }
    void checkLongText(qsizetype bytes) const;

    std::map<QByteArray, Table, std::less<>> m_tables;

    // The row and the cell being read.
    Table *m_table = nullptr;
    QByteArray m_tableName;
    QByteArray m_rowSpace;
    qsizetype m_column = 0;
    qsizetype m_expected = 0;
    bool m_nil = false;
    qsizetype m_cellStart = 0; ///< In the table's texts, which the cell's own text follows.
};

} // namespace soap
