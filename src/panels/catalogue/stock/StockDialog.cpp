/*
 * Holds one table for the dialog and gives the list row numbers only: a role looks its cell up in
 * that table when it is read, and the selection is a set of the same numbers.
 */
#include "panels/catalogue/stock/StockDialog.h"

#include "formats/Cells.h"

#include <numeric>

namespace views {

StockDialog::StockDialog(components::Navigator &navigator, QString title)
    : Popup(navigator), m_title(std::move(title))
{
    m_rows.addRole("picked", [this](int row) { return m_selected.contains(row); });
}

void StockDialog::addColumn(const QByteArray &role, const QString &column)
{
    m_rows.addRole(role, [this, column](int row) { return formats::cellText(m_answer[row][column]); });
}

void StockDialog::showAnswer(const formats::Table &answer)
{
    m_answer = answer;
    QList<int> rows(answer.size());
    std::iota(rows.begin(), rows.end(), 0);
    m_rows.assign(rows);
    emit changed();
}

void StockDialog::list_clickHandler(int row)
{
    // `remove` tells whether the row was in the set, so a second click deselects it.
    if (!m_selected.remove(row))
        m_selected << row;
    m_rows.refresh();
}

std::optional<formats::Table::Row> StockDialog::firstSelected() const
{
    if (m_selected.isEmpty())
        return std::nullopt;
    // The set has no order, so the lowest number is searched for.
    return m_answer[*std::min_element(m_selected.begin(), m_selected.end())];
}

} // namespace views
