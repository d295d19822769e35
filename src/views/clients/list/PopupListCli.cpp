/*
 * Fills the zone list and the value list that depends on it, and starts both from the filters in
 * varGlobal. Taps change only the popup's own rows; the global filters are written on commit,
 * before the callback that makes the client list search again.
 */
#include "views/clients/list/PopupListCli.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/ClienteDAO.h"
#include "dao/LookupDAO.h"

using components::Choice;

namespace views {

PopupListCli::PopupListCli(components::Navigator &navigator, std::function<void()> confirmed)
    : Popup(navigator)
{
    const QString &zona = varGlobal().filtroZonaCliente();
    m_zonas.offer(components::choicesOf(dao::ZonaDAO::getAllZonas()), zona);
    CarregaListaFiltros(zona.isEmpty() ? todas : zona, varGlobal().filtroClientes2());

    onCommit([this, confirmed] {
        varGlobal().filtroZonaCliente = m_zonas.selectedID();
        // Without the value list, the stored value is left as it was.
        if (comFiltro())
            varGlobal().filtroClientes2 = m_filtros.selectedID();
        confirmed();
    });
}

bool PopupListCli::comFiltro() const
{
    return varGlobal().ClienteTipoFiltro() == dao::ClienteFilter::byValue;
}

void PopupListCli::list_clickHandler(int row)
{
    // Values belong to a zone, so a new zone reloads them and goes back to todas.
    CarregaListaFiltros(m_zonas.at(row).ID, todas);
    m_zonas.row = row;
    emit changed();
}

void PopupListCli::listFam_clickHandler(int row)
{
    m_filtros.row = row;
    emit changed();
}

void PopupListCli::CarregaListaFiltros(const QString &zona, const QString &selected)
{
    if (!comFiltro())
        return;
    QList<Choice> values;
    for (const QString &value : dao::ClienteDAO::getListaFiltros(zona))
        values.append({value, value});
    m_filtros.offer(std::move(values), selected);
}

PopupListCli::Choices::Choices()
{
    addRole("label", &Choice::text);
}

void PopupListCli::Choices::offer(QList<Choice> choices, const QString &selectedID)
{
    if (!choices.isEmpty())
        choices.prepend({todas, "Todas"});
    assign(std::move(choices));
    // Looked up after "Todas" has been added: with values A and B, a selected B is row 2, not 1.
    row = rowOf(selectedID, &Choice::ID);
}

} // namespace views
