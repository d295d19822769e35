/*
 * Declares the pop-up in which one entry of a selector is picked; it works on its own list of the
 * entries, taken when it opens.
 */
#pragma once

#include "components/Popup.h"
#include "components/RecordList.h"
#include "components/controls/ComboUp.h"

namespace components {

/// The open list of a `ComboUp`. While it is open, `ComboAberta` holds that selector's number.
class ComboUpList : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by a selector")
    Q_PROPERTY(QAbstractListModel *dados READ dados CONSTANT)
    Q_PROPERTY(int currentRow MEMBER m_currentRow CONSTANT)

public:
    ComboUpList(Navigator &navigator, int number, const QList<Choice> &dados, const QString &currentID,
                std::function<void(const Choice &)> chosen);

    QAbstractListModel *dados() { return &m_dados; }
    // Picks an entry and closes the list; `row` must be an existing row, counted from 0.
    Q_INVOKABLE void list_changeHandler(int row);

private:
    void creationComplete() override;
    void left() override;
    bool closesOnTurn() const override { return false; }

    // Stays declared before m_currentRow, whose initialiser searches it.
    RecordList<Choice> m_dados;
    std::function<void(const Choice &)> m_chosen;
    int m_number;
    // -1 when the selector's identifier is not among the entries.
    int m_currentRow;
};

} // namespace components
