/*
 * Owns the list model and lends it to QML. Both properties beside it are constant, as the title
 * and first search are settled in the constructor.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Visita.h"

namespace views {

/// The visits to all clients or to the current one, searched by date and client name.
class VisitasLista : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString firstSearch MEMBER m_firstSearch CONSTANT)
    Q_PROPERTY(QAbstractListModel *visitas READ visitas CONSTANT)

public:
    explicit VisitasLista(components::Navigator &navigator);

    QAbstractListModel *visitas() { return &m_visitas; }

    Q_INVOKABLE void key_changeHandler(const QString &text);
    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void butNova_clickHandler();

private:
    void creationComplete() override;
    void search(const QString &text);
    void edit(const dao::Visita &visita);

    QString m_title;
    // The text the first query used, offered to QML as a starting value; later searches go to the
    // global state and leave it unchanged.
    QString m_firstSearch;
    components::RecordList<dao::Visita> m_visitas;
};

} // namespace views
