/*
 * Lets rows be ticked by position: the model holds only the numbers 0 to n-1, and its roles look
 * up label and tick in the options.
 */
#include "components/popups/PopupList.h"

#include <numeric>

namespace components {

PopupList::PopupList(Navigator &navigator, Options options, std::function<void(const QList<int> &)> confirmed)
    : Popup(navigator), m_options(std::move(options))
{
    QList<int> rows(m_options.labels.size());
    std::iota(rows.begin(), rows.end(), 0);
    m_rows.assign(rows);
    m_rows.addRole("label", [this](int row) { return m_options.labels[row]; });
    m_rows.addRole("picked", [this](int row) { return m_options.selectedItems.contains(row); });
    onCommit([this, confirmed] { confirmed(m_options.selectedItems); });
}

void PopupList::list_clickHandler(int row)
{
    QList<int> &selected = m_options.selectedItems;
    // With {1, 4} ticked, tapping 4 leaves {1} and tapping 3 gives {1, 3, 4}. In single mode a tap
    // on the ticked row keeps it ticked.
    if (!allowMultipleSelection())
        selected = {row};
    else if (!selected.removeOne(row))
        selected.insert(std::ranges::lower_bound(selected, row), row);
    m_rows.refresh();
}

} // namespace components
