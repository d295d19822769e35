/*
 * Gives QML a client's name, open items and total. All three are constant properties set by the
 * constructor, so later changes to the account show only in a newly built screen.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Cliente.h"
#include "dao/records/ContaCorrente.h"

namespace views {

/// A client's open items; a tap opens the item's document.
class ContasCorrente : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString nome MEMBER m_nome CONSTANT)
    Q_PROPERTY(QAbstractListModel *pendentes READ pendentes CONSTANT)
    Q_PROPERTY(QString total MEMBER m_total CONSTANT)

public:
    ContasCorrente(components::Navigator &navigator, const dao::Cliente &cliente);

    QAbstractListModel *pendentes() { return &m_pendentes; }

    Q_INVOKABLE void list_clickHandler(int row);

private:
    QString m_nome;
    components::RecordList<dao::ContaCorrente> m_pendentes;
    // Already formatted for display, so it is not meant for further sums.
    QString m_total;
};

} // namespace views
