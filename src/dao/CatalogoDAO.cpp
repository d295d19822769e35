/*
 * Reads the catalogues for display and loads them from rows.
 */
#include "dao/CatalogoDAO.h"

#include "dao/schema/Tables.h"

namespace dao {

QList<Catalogo> CatalogoDAO::getAllCatalogos()
{
    // The id settles the order of catalogues with equal descriptions.
    return tables::catalogos.select(Sql("ORDER BY descricao, id"));
}

QString CatalogoDAO::GetDescricaoByID(int id)
{
    return text(tables::catalogos.value("descricao", id));
}

qsizetype CatalogoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::catalogos.load(rows);
}

} // namespace dao
