/*
 * Declares stateless access to the stored catalogues: the list, one description by id, and the
 * loading.
 */
#pragma once

#include "dao/records/Catalogo.h"
#include "formats/Table.h"

namespace dao {

class CatalogoDAO
{
public:
    /// By description.
    static QList<Catalogo> getAllCatalogos();
    static QString GetDescricaoByID(int id);
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
