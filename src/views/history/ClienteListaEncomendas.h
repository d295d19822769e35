/*
 * Shows QML the orders or quotes of one client and takes the taps on them. Editing and consulting
 * both go through openSelected and differ only in the action they pass on. The selection is held
 * as a row number that QML can also write, so it must be set before either of them is called.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Cliente.h"
#include "dao/records/Encomenda.h"

namespace views {

/// A client's orders or quotes, as `TipoDossie` says. Its actions work on the selected one.
class ClienteListaEncomendas : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QAbstractListModel *encomendas READ encomendas CONSTANT)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY changed)

public:
    ClienteListaEncomendas(components::Navigator &navigator, const dao::Cliente &cliente);

    QString title() const;
    QAbstractListModel *encomendas() { return &m_encomendas; }

    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void nova_clickHandler();
    Q_INVOKABLE void editar_clickHandler() { openSelected(dao::Accao::Editar); }
    Q_INVOKABLE void consultar_clickHandler() { openSelected(dao::Accao::Consultar); }

private:
    void creationComplete() override;
    void openSelected(dao::Accao accao);

    dao::Cliente m_cliente;
    dao::TipoDossie m_tipo;
    components::RecordList<dao::Encomenda> m_encomendas;
    // Starts on the first row whether or not the list has one, so this number alone does not prove
    // that a record is selected.
    int m_selectedRow = 0;
};

} // namespace views
