/*
 * Lists one client's documents, filtered by name and date. The chosen name is kept in varGlobal
 * and the dates in m_dates; load reads both, and runs on opening and after a new choice.
 */
#include "views/history/ClienteListaDocumentos.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/DocumentoDAO.h"
#include "skins/history/HistoryRows.h"
#include "views/Routes.h"

namespace views {

ClienteListaDocumentos::ClienteListaDocumentos(components::Navigator &navigator, const dao::Cliente &cliente)
    : Screen(navigator), m_cliente(cliente)
{
    skins::addDocumentRoles(m_documentos);
    offerNames();
    load();
}

void ClienteListaDocumentos::list_clickHandler(int row)
{
    push(routes::DocumentoLinhas, m_documentos.at(row));
}

void ClienteListaDocumentos::offerNames()
{
    QList<components::Choice> names{{"", "Todos"}};
    for (const QString &name : dao::DocumentoDAO::getListaFiltros(m_cliente.codigo)) {
        if (!name.isEmpty())
            names.append({name, name});
    }
    m_tiposDoc.setDados(names);
    m_tiposDoc.select(varGlobal().filtroDocumento());
    // Set after select, so restoring the stored name cannot start a load of its own.
    m_tiposDoc.onChoice([this] {
        varGlobal().filtroDocumento = m_tiposDoc.ID();
        load();
    });
}

void ClienteListaDocumentos::load()
{
    // A busy client has years of documents; only those in view are read, with their lines' sums.
    const QStringList chaves = dao::DocumentoDAO::getChavesDocumentos(m_cliente.codigo, m_dates.period(),
                                                                      varGlobal().filtroDocumento());
    // The keys are copied into the function, which may be called after load has returned. mid cuts
    // the last batch short: of 120 keys, 50 asked for from 100 on give 20.
    m_documentos.assignInBatches(chaves.size(), [chaves](qsizetype first, qsizetype count) {
        return dao::DocumentoDAO::getDocumentos(chaves.mid(first, count));
    });
}

} // namespace views
