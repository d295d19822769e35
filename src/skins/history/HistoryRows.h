#pragma once

#include "components/RecordList.h"
#include "dao/records/Documento.h"
#include "dao/records/DocumentoLinha.h"
#include "dao/records/Encomenda.h"

/// The texts that the rows of a client's history show, as roles of their lists.
namespace skins {

/// For `CustomListSkinEncomendas`.
void addOrderRoles(components::RecordList<dao::Encomenda> &list);
/// For `CustomListSkinDoc`.
void addDocumentRoles(components::RecordList<dao::Documento> &list);
/// For `CustomListSkinDocLinha`.
void addDocumentLineRoles(components::RecordList<dao::DocumentoLinha> &list);
/// For `CustomListSkinProdutos`.
void addProductRoles(components::RecordList<dao::DocumentoLinha> &list);

} // namespace skins
