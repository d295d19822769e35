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
    using dao::DocumentoLinhaDAO;
    const int tipoLista = varGlobal().TipoListaProd();
    if (tipoLista != DocumentoLinhaDAO::everyLine || top10()) {
        m_produtosVendidos.assign(
            DocumentoLinhaDAO::getAllLinhasCliente(m_cliente.codigo, tipoLista, m_dates.period(), top10()));
        return;
    }
    // A busy client has thousands of lines; only those in view are read.
    const QStringList chaves = DocumentoLinhaDAO::getChavesLinhasCliente(m_cliente.codigo, m_dates.period());
    m_produtosVendidos.assignInBatches(chaves.size(), [chaves](qsizetype first, qsizetype count) {
        return DocumentoLinhaDAO::getLinhas(chaves.mid(first, count));
    });
}

} // namespace views
