/*
 * Turns the store's catalogues and families into lists to choose from, and the ids chosen in the
 * global state back into codes and a label. One special id stands for no restriction throughout:
 * it heads the lists and gives an empty code. Nothing is kept here between calls.
 */
#include "catalogue/Filters.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/CatalogoDAO.h"
#include "dao/FamiliaDAO.h"

namespace catalogue {
namespace {

constexpr int all = VariaveisGlobais::all;

template <typename Record>
QList<FilterEntry> afterTodas(const QList<Record> &records)
{
    QList<FilterEntry> entries{{all, "Todas"}};
    for (const Record &record : records)
        entries.append({record.ID, record.Descricao});
    return entries;
}

QString familyCode(int id)
{
    return id == all ? "" : dao::FamiliaDAO::GetCodigoByID(id);
}

} // namespace

bool hasCatalogues()
{
    return !dao::CatalogoDAO::getAllCatalogos().isEmpty();
}

QList<FilterEntry> groups(bool tipoCatalogo)
{
    return tipoCatalogo ? afterTodas(dao::CatalogoDAO::getAllCatalogos())
                        : afterTodas(dao::FamiliaDAO::getAllFamilias(true));
}

QList<FilterEntry> familiesOf(int group, bool tipoCatalogo)
{
    // The group is a catalogue's id or a parent family's, as tipoCatalogo says, so the flag must
    // match the list it was chosen from.
    const QList<dao::Familia> families = dao::FamiliaDAO::getFamiliasCatalogos(group, tipoCatalogo);
    return families.isEmpty() ? QList<FilterEntry>() : afterTodas(families);
}

QString devolvefamilia()
{
    return familyCode(varGlobal().IDFamilia());
}

QString devolvetipofamilia()
{
    return familyCode(varGlobal().IDFamiliaPai());
}

QString descricaoFiltro()
{
    // The family is the narrower choice and wins: family 7 with catalogue 3 gives the description
    // of family 7.
    if (varGlobal().IDFamilia() != all)
        return dao::FamiliaDAO::GetDescricaoFamilia(devolvefamilia());
    if (varGlobal().IDCatalogo() != all)
        return dao::CatalogoDAO::GetDescricaoByID(varGlobal().IDCatalogo());
    return "Todos";
}

} // namespace catalogue
