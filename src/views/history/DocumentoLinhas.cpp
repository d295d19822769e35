/*
 * Loads a document's lines once, by the document's code, and adds the roles that the line rows
 * display.
 */
#include "views/history/DocumentoLinhas.h"

#include "dao/DocumentoLinhaDAO.h"
#include "skins/history/HistoryRows.h"

namespace views {

DocumentoLinhas::DocumentoLinhas(components::Navigator &navigator, const dao::Documento &documento)
    : Screen(navigator),
      m_title(documento.numDocumento + '-' + documento.nomeDoc),
      m_nomeCliente(documento.nomeCliente),
      m_documentoLinha(dao::DocumentoLinhaDAO::getAllLinhasDocumento(documento.codigo))
{
    skins::addDocumentLineRoles(m_documentoLinha);
}

} // namespace views
