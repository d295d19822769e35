/*
 * Lists one client's orders or quotes, whichever TipoDossie named when the screen was built. An
 * empty list starts a new record by itself, once, and EncNova remembers that in varGlobal.
 */
#include "views/history/ClienteListaEncomendas.h"

#include "dao/EncomendaDAO.h"
#include "skins/history/HistoryRows.h"
#include "views/NewOrder.h"

namespace views {

ClienteListaEncomendas::ClienteListaEncomendas(components::Navigator &navigator, const dao::Cliente &cliente)
    : Screen(navigator),
      m_cliente(cliente),
      m_tipo(varGlobal().TipoDossie()),
      m_encomendas(dao::EncomendaDAO::getAllEncomendasByCli(cliente.codigo, m_tipo))
{
    skins::addOrderRoles(m_encomendas);
}

QString ClienteListaEncomendas::title() const
{
    const bool orders = m_tipo == dao::TipoDossie::Encomenda;
    return (orders ? Traduz("trad.Encomendas") : Traduz("trad.Orcamentos")) + " - " + m_cliente.nome;
}

void ClienteListaEncomendas::creationComplete()
{
    if (!m_encomendas.isEmpty() || varGlobal().EncNova() || !orders::mayStartOrder(m_cliente))
        return;
    // Set first, so coming back to a still empty list does not start another; ClientesLista clears
    // it before opening this screen.
    varGlobal().EncNova = true;
    nova_clickHandler();
}

void ClienteListaEncomendas::list_clickHandler(int row)
{
    m_selectedRow = row;
    emit changed();
}

void ClienteListaEncomendas::nova_clickHandler()
{
    startOrder(*this, m_cliente, m_tipo);
}

void ClienteListaEncomendas::openSelected(dao::Accao accao)
{
    // A copy, taken from the selected row, so a row must have been selected before.
    dao::Encomenda encomenda = m_encomendas.at(m_selectedRow);
    // Only editing is barred for a synchronised order; other actions still open it.
    if (accao == dao::Accao::Editar && encomenda.sincronizada)
        return alert(Traduz("trad.msn7"));
    encomenda.Accao = accao;
    push(routes::Encomenda, encomenda);
}

} // namespace views
