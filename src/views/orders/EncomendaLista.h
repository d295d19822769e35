/*
 * Gives QML the searchable list of orders or quotes. The search text is read from the global
 * settings rather than held here, while the selected row is copied from them at the start and can
 * then change on its own.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Encomenda.h"

namespace views {

/// The orders or the quotes of all clients, searched by the client's name.
class EncomendaLista : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(bool quotes MEMBER m_quotes CONSTANT)
    Q_PROPERTY(QString filtro READ filtro NOTIFY changed)
    Q_PROPERTY(QAbstractListModel *encomendas READ encomendas CONSTANT)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY changed)

public:
    explicit EncomendaLista(components::Navigator &navigator);

    QString filtro() const;
    QAbstractListModel *encomendas() { return &m_encomendas; }

    Q_INVOKABLE void key_changeHandler(const QString &text);
    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void butNova_clickHandler();

private:
    void search(const QString &text);

    components::RecordList<dao::Encomenda> m_encomendas;
    bool m_quotes;
    // Minus one after a new search, when no row is selected.
    int m_selectedRow;
};

} // namespace views
