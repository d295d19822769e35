#pragma once

#include "components/Screen.h"
#include "skins/clients/ClientRows.h"

namespace views {

/// Picks the client of a visit or an appointment, or none, and leaves it as the current client.
class MarcacaoClientes : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QAbstractListModel *clientes READ clientes CONSTANT)

public:
    explicit MarcacaoClientes(components::Navigator &navigator);

    QAbstractListModel *clientes() { return &m_clientes; }

    Q_INVOKABLE void key_changeHandler(const QString &text);
    Q_INVOKABLE void list_clickHandler(int row) { choose(m_clientes.cliente(row)); }
    Q_INVOKABLE void butNenhum_clickHandler() { choose({}); }

private:
    void choose(const dao::Cliente &cliente);

    ClientRows m_clientes;
};

} // namespace views
