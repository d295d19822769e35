#pragma once

#include "sync/Procedure.h"

namespace synchronisation {

/// The clients page by page, and then all the other tables but the documents at once.
void downloadGeneralData(Procedure &procedure);
inline constexpr int generalDataLines = 16;

/// Articles, colours, sizes and families.
void downloadArticleData(Procedure &procedure);
inline constexpr int articleDataLines = 4;

/// The document lines and then the documents, page by page. Finishes the procedure.
void downloadDocuments(Procedure &procedure);

} // namespace synchronisation
