#pragma once

#include "dao/records/Familia.h"
#include "formats/Table.h"

namespace dao {

class FamiliaDAO
{
public:
    static constexpr int any = -1;

    /// The top-level families or the sub-families, by description.
    static QList<Familia> getAllFamilias(bool topLevel);
    /// The families of a catalogue's articles, or those under a top-level family, by description. Every
    /// sub-family for `any`.
    static QList<Familia> getFamiliasCatalogos(int id, bool byCatalogue);
    static QString GetDescricaoFamilia(const QString &codigo);
    static QString GetCodigoByID(int id);
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
