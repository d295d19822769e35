/*
 * Reads the two levels of families, in which `pai` holds the code of the family above, and loads
 * them from a table of rows.
 */
#include "dao/FamiliaDAO.h"

#include "dao/schema/Tables.h"

namespace dao {
namespace {

QList<Familia> families(const Sql &condition)
{
    return tables::familias.select(Sql("WHERE") + condition + Sql("ORDER BY descricao, codigo"));
}

} // namespace

QList<Familia> FamiliaDAO::getAllFamilias(bool topLevel)
{
    return families(Sql(topLevel ? "pai = ''" : "pai <> ''"));
}

QList<Familia> FamiliaDAO::getFamiliasCatalogos(int id, bool byCatalogue)
{
    // `byCatalogue` makes no difference here.
    if (id == any)
        return getAllFamilias(false);
    // IN lists a family once however many of its articles are in the catalogue. An unknown
    // top-level id makes the subquery NULL, which equals nothing, so the list is empty.
    return families(Sql(byCatalogue ? "codigo IN (SELECT familia FROM Artigos WHERE catalogo = ?)"
                                    : "pai = (SELECT codigo FROM Familias WHERE id = ?)",
                        id));
}

QString FamiliaDAO::GetDescricaoFamilia(const QString &codigo)
{
    return text(tables::familias.value("descricao", codigo));
}

QString FamiliaDAO::GetCodigoByID(int id)
{
    return Sql("SELECT codigo FROM Familias WHERE id = ?", id).toText();
}

qsizetype FamiliaDAO::populateDatabase(const formats::Table &rows)
{
    return tables::familias.load(rows);
}

} // namespace dao
