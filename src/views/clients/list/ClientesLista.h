/*
 * Keeps the search text, the rows found and the selected row, and reports changes of selection and
 * caption to QML through the changed signal. Tapping a row calls list_clickHandler, which acts at
 * once when picking, or lets the popup's choice lead to the next screen.
 */
#pragma once

#include "components/Screen.h"
#include "skins/clients/ClientRows.h"
#include "views/clients/list/ClientesOpcoes.h"

namespace views {

/// Finds a client: to browse from there, or to start an order or a visit for it, as `tipoUso` says.
class ClientesLista : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QAbstractListModel *clientes READ clientes CONSTANT)
    Q_PROPERTY(QString key MEMBER m_key CONSTANT)
    Q_PROPERTY(QString descricaoFiltro MEMBER m_descricaoFiltro NOTIFY changed)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY changed)
    Q_PROPERTY(bool picking READ isPicking CONSTANT)
    Q_PROPERTY(bool podeCriarClientes READ podeCriarClientes CONSTANT)

public:
    explicit ClientesLista(components::Navigator &navigator);

    QAbstractListModel *clientes() { return &m_clientes; }
    bool isPicking() const;
    bool podeCriarClientes() const;

    Q_INVOKABLE void key_changeHandler(const QString &text);
    Q_INVOKABLE void butFiltroRegCam_clickHandler();
    Q_INVOKABLE void list_clickHandler(int row);
    Q_INVOKABLE void butNov_clickHandler();

private:
    void search();
    void AtribuiDescricaoFiltro();
    // Accepts any number: a row the list does not have becomes -1, so a remembered row can be
    // passed as it is.
    void select(int row);

    void onPopupCloseOpcoes(ClientesOpcoes::Opcao opcao);
    // By value, since the Accao is set on the copy before it is handed on.
    void openRecord(dao::Cliente cliente);
    void openVisits(const dao::Cliente &cliente);
    void openAppointments(const dao::Cliente &cliente);
    void openOrders(const dao::Cliente &cliente, dao::TipoDossie tipo);
    void startVisit(const dao::Cliente &cliente);

    ClientRows m_clientes;
    QString m_key;
    QString m_descricaoFiltro;
    int m_selectedRow = -1;
};

} // namespace views
