#include "formats/Table.h"

namespace formats {

Table::Table(QStringList columns, QList<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

const QVariant &Table::Row::at(qsizetype column) const
{
    static const QVariant null;
    const QVariantList &cells = m_table->m_rows.at(m_index);
    return column >= 0 && column < cells.size() ? cells[column] : null;
}

} // namespace formats
