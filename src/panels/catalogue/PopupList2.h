/*
 * Keeps a draft of the filter while the popup is open. The constructor seeds it from the global
 * state and the given marks, the tap handlers alter it and emit `changed`, and
 * `butSim_clickHandler` publishes it.
 */
#pragma once

#include "catalogue/Filters.h"
#include "components/Popup.h"
#include "components/RecordList.h"

namespace views {

/// Chooses a catalogue or parent family, a family, and novelties or promotions. Confirming writes the choice
/// into the global state.
class PopupList2 : public components::Popup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the article browser")
    Q_PROPERTY(bool tipoCatalogo MEMBER m_tipoCatalogo CONSTANT)
    Q_PROPERTY(QAbstractListModel *dataProvider READ dataProvider CONSTANT)
    Q_PROPERTY(QAbstractListModel *dataFamilias READ dataFamilias CONSTANT)
    Q_PROPERTY(int groupRow MEMBER m_groupRow NOTIFY changed)
    Q_PROPERTY(int familyRow MEMBER m_familyRow NOTIFY changed)
    Q_PROPERTY(bool novidade READ novidade NOTIFY changed)
    Q_PROPERTY(bool promocao READ promocao NOTIFY changed)

public:
    PopupList2(components::Navigator &navigator, catalogue::Marks marks);

    QAbstractListModel *dataProvider() { return &m_groups; }
    QAbstractListModel *dataFamilias() { return &m_families; }
    bool novidade() const { return m_marks.novidade; }
    bool promocao() const { return m_marks.promocao; }

    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void chkNovidade_clickHandler();
    Q_INVOKABLE void chkPromocao_clickHandler();
    Q_INVOKABLE void butSim_clickHandler();

private:
    // Members are initialised in this order: the kind picks the groups and families, and the rows
    // are then looked up in those lists.
    bool m_tipoCatalogo;
    catalogue::Marks m_marks;
    components::RecordList<catalogue::FilterEntry> m_groups;
    components::RecordList<catalogue::FilterEntry> m_families;
    // A row is -1 when none is chosen. Change the group through `list_clickHandler`, which reloads
    // the families as well.
    int m_groupRow;
    int m_familyRow;
};

} // namespace views
