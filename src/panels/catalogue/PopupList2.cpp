/*
 * Fills the two filter lists from the global state and writes the choice back on confirmation.
 * Picking a group reloads the families and looks for the entry that stands for all of them; until
 * `butSim_clickHandler` runs, the global filter stays as it was.
 */
#include "panels/catalogue/PopupList2.h"

#include "Classes/VariaveisGlobais.h"

namespace views {
namespace {

using catalogue::FilterEntry;

constexpr int noRow = -1;

// Returns a reference, so the same choice of variable serves for reading and for writing.
Observable<int> &chosenGroup(bool tipoCatalogo)
{
    return tipoCatalogo ? varGlobal().IDCatalogo : varGlobal().IDFamiliaPai;
}

} // namespace

PopupList2::PopupList2(components::Navigator &navigator, catalogue::Marks marks)
    : Popup(navigator),
      m_tipoCatalogo(catalogue::hasCatalogues()),
      m_marks(marks),
      m_groups(catalogue::groups(m_tipoCatalogo)),
      m_families(catalogue::familiesOf(chosenGroup(m_tipoCatalogo)(), m_tipoCatalogo)),
      m_groupRow(m_groups.rowOf(chosenGroup(m_tipoCatalogo)(), &FilterEntry::ID)),
      m_familyRow(m_families.rowOf(varGlobal().IDFamilia(), &FilterEntry::ID))
{
    m_groups.addRole("label", &FilterEntry::Descricao);
    m_families.addRole("label", &FilterEntry::Descricao);
}

void PopupList2::list_clickHandler(int row)
{
    m_families.assign(catalogue::familiesOf(m_groups.at(row).ID, m_tipoCatalogo));
    m_groupRow = row;
    // Looked up in the families just loaded, as the old row number would point into another list.
    m_familyRow = m_families.rowOf(VariaveisGlobais::all, &FilterEntry::ID);
    emit changed();
}

void PopupList2::chkNovidade_clickHandler()
{
    m_marks.toggleNovidade();
    emit changed();
}

void PopupList2::chkPromocao_clickHandler()
{
    m_marks.togglePromocao();
    emit changed();
}

void PopupList2::butSim_clickHandler()
{
    auto &global = varGlobal();
    if (m_groupRow != noRow) {
        chosenGroup(m_tipoCatalogo) = m_groups.at(m_groupRow).ID;
    } else {
        // No group row means no restriction, so both kinds are cleared.
        global.IDCatalogo = global.all;
        global.IDFamiliaPai = global.all;
    }
    global.IDFamilia = m_familyRow != noRow ? m_families.at(m_familyRow).ID : global.all;
    global.filNovidade = m_marks.novidade;
    global.filPromocao = m_marks.promocao;
    // Last, because the article browser's commit handler reads these values.
    commit();
}

} // namespace views
