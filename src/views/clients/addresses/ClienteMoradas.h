/*
 * Shows one client's addresses, read when the screen is built, and hands a new or selected one to
 * the editor. QML writes the selected row, which butAlterar_clickHandler checks before use.
 */
#pragma once

#include "components/RecordList.h"
#include "components/Screen.h"
#include "dao/records/Cliente.h"
#include "dao/records/Morada.h"

namespace views {

/// A client's delivery addresses.
class ClienteMoradas : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString nome READ nome CONSTANT)
    Q_PROPERTY(QAbstractListModel *moradas READ moradas CONSTANT)
    Q_PROPERTY(int selectedRow MEMBER m_selectedRow NOTIFY changed)

public:
    ClienteMoradas(components::Navigator &navigator, const dao::Cliente &cliente);

    QString nome() const { return m_cliente.nome; }
    QAbstractListModel *moradas() { return &m_moradas; }

    Q_INVOKABLE void butNova_clickHandler();
    Q_INVOKABLE void butAlterar_clickHandler();

private:
    // A reference: the client must outlive this screen.
    const dao::Cliente &m_cliente;
    components::RecordList<dao::Morada> m_moradas;
    // -1 while no address is selected.
    int m_selectedRow = -1;
};

} // namespace views
