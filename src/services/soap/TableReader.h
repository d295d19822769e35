#pragma once

#include "formats/Table.h"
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
        formats::Table rows;
    };

    /// The columns and their types, from the schema that the answer declares.
    void readSchema(const XmlNode &root);
    /// Made when a row names a table that the schema did not declare.
    Table &table(QByteArrayView name);
    /// Throws a `Fault` when a cell of that column has grown longer than any of its values can be.
    static void checkLength(const Table &table, qsizetype column, qsizetype bytes);
    /// Takes the text that the table's texts gained since `start` as the cell's, or reads its value from it.
    /// Throws a `Fault` when the text is not of the column's type.
    static void readCell(Table &table, qsizetype column, qsizetype start);

    formats::TableResult result() const;

private:
    std::map<QByteArray, Table, std::less<>> m_tables;
};

} // namespace soap
