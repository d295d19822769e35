/*
 * Builds, filters and edits tables by way of plain lists of cells. New rows pass through `append`,
 * which widens their ints, while `where` copies rows that are already stored and skips that step.
 * Lookups compare cells as text, so a numeric 3 matches "3".
 */
#include "backoffice/Rows.h"

namespace backoffice {

using formats::Table;

void append(Table &table, QVariantList cells)
{
    for (QVariant &cell : cells) {
        if (cell.typeId() == QMetaType::Int)
            cell = cell.toLongLong();
    }
    table.append(std::move(cells));
}

Table tableOf(const QStringList &columns, const QList<QVariantList> &rows)
{
    Table table(columns);
    for (const QVariantList &cells : rows)
        append(table, cells);
    return table;
}

QVariantList cellsOf(const Table &table, const Table::Row &row)
{
    QVariantList cells(table.columns().size());
    for (qsizetype column = 0; column < cells.size(); ++column)
        cells[column] = row.at(column);
    return cells;
}

Table where(const Table &table, const QString &column, const QString &text)
{
    Table found(table.columns());
    const qsizetype index = table.columnIndex(column);
    for (const auto row : table) {
        if (row.at(index).toString() == text)
            found.append(cellsOf(table, row));
    }
    return found;
}

QStringList textsOf(const Table &table, const QString &column)
{
    QStringList texts;
    const qsizetype index = table.columnIndex(column);
    for (const auto row : table)
        texts << row.at(index).toString();
    return texts;
}

// Copies all rows, changes one and rebuilds the table, so the cost grows with the table. Of
// several rows with that key only the first changes.
void put(Table &table, const QString &keyColumn, const QVariantHash &cells)
{
    QList<QVariantList> rows;
    for (const auto row : table)
        rows << cellsOf(table, row);
    const qsizetype index = textsOf(table, keyColumn).indexOf(cells[keyColumn].toString());
    QVariantList &changed = index < 0 ? rows.emplace_back(table.columns().size()) : rows[index];
    // Columns that `cells` does not name keep their value, which in a new row is an invalid
    // QVariant; names that are not columns are ignored.
    for (qsizetype column = 0; column < changed.size(); ++column)
        changed[column] = cells.value(table.columns()[column], changed[column]);
    table = tableOf(table.columns(), rows);
}

QDateTime serverTime(QDate day, QTime time)
{
    constexpr int april = 4, october = 10, hour = 3600;
    // Goes by whole months: 31 March gets the offset 0, 1 April gets 3600 seconds.
    return {day, time, Qt::OffsetFromUTC, day.month() >= april && day.month() <= october ? hour : 0};
}

} // namespace backoffice
