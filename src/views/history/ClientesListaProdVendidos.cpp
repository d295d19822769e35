/*
 * Fills the list of what a client has bought in one of two ways. A restricted list type or the top
 * ten is read in one go, while the full list first reads a line count per day and then fetches
 * lines in batches. The constructor, the top ten switch and the date filter all end in load(),
 * which replaces the whole content.
 */
#include "views/history/ClientesListaProdVendidos.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/DocumentoLinhaDAO.h"
#include "skins/history/HistoryRows.h"

#include <algorithm>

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
    // The choice is kept in the global settings and not in the screen, so it outlasts this list.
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
    // A busy client has thousands of lines; only those in view are read, from the date of the first on.
    struct Dia
    {
        QString data;
        qsizetype first; ///< The row of its first line.
    };
    QList<Dia> dias;
    qsizetype lines = 0;
    for (const DocumentoLinhaDAO::Dia &dia :
         DocumentoLinhaDAO::getDiasLinhasCliente(m_cliente.codigo, m_dates.period())) {
        // Days of 3, 5 and 2 lines start at rows 0, 3 and 8, and lines ends at 10.
        dias.append({dia.data, lines});
        lines += dia.linhas;
    }
    // Client, period and days are captured by value, because a batch can be read after load() has
    // returned.
    m_produtosVendidos.assignInBatches(lines, [cliente = m_cliente.codigo, period = m_dates.period(),
                                               dias](qsizetype first, qsizetype count) {
        // The day before the first one that starts after the row holds that row. With starts 0, 3
        // and 8, row 4 gives the day at 3 and an offset of 1.
        const Dia &dia = *(std::ranges::upper_bound(dias, first, {}, &Dia::first) - 1);
        return DocumentoLinhaDAO::getLinhasCliente(cliente, period, dia.data, first - dia.first, count);
    });
}

} // namespace views
