#include "views/history/ClientesListaProdVendidos.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/DocumentoLinhaDAO.h"
#include "skins/history/HistoryRows.h"

namespace views {

ClientesListaProdVendidos::ClientesListaProdVendidos(components::Navigator &navigator,
                                                     const dao::Cliente &cliente)
    : Screen(navigator), m_cliente(cliente)
{
    skins::addProductRoles(m_produtosVendidos);
    load();
}

bool ClientesListaProdVendidos::top10() const
{
    return varGlobal().Top10();
}

void ClientesListaProdVendidos::chkTop10_clickHandler()
{
    varGlobal().Top10 = !top10();
    emit changed();
    load();
}

void ClientesListaProdVendidos::load()
{
    m_produtosVendidos.assign(dao::DocumentoLinhaDAO::getAllLinhasCliente(
        m_cliente.codigo, varGlobal().TipoListaProd(), m_dates.period(), top10()));
}

} // namespace views
