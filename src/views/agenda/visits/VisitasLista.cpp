/*
 * Lists visits found by a search text, for everybody or for the current client. Each search
 * queries the store again and replaces the rows. Opening a visit means putting it into the global
 * state with the right Accao and pushing the visit screen, which reads it from there.
 */
#include "views/agenda/visits/VisitasLista.h"

#include "agenda/Times.h"
#include "dao/ClienteDAO.h"
#include "dao/VisitaDAO.h"
#include "views/Routes.h"
#include "views/agenda/CurrentClient.h"

namespace views {
namespace {

constexpr int abbreviatedLength = 50;

/// The date is shown as it is searched.
QString rowTitle(const dao::Visita &visita)
{
    return visita.data + "  " + visita.clienteNome;
}

QString duration(const dao::Visita &visita)
{
    // The stored duration counts only once the visit is concluded; until then the row shows zero.
    return visita.estado == dao::Estado::Concluded ? agenda::elapsedText(visita.duracao) : "00:00h";
}

QString report(const dao::Visita &visita)
{
    return visita.descricao.left(abbreviatedLength);
}

QString linkedOrder(const dao::Visita &visita)
{
    // Order 12 gives "Enc: 12"; the number 0 means that no order is linked.
    return visita.IDEncomenda != 0 ? QString("Enc: %1").arg(visita.IDEncomenda) : "";
}

} // namespace

VisitasLista::VisitasLista(components::Navigator &navigator)
    : Screen(navigator),
      m_title(varGlobal().AoCliente() ? titleWithClient(Traduz("trad.Visitas")) : "Visitas"),
      m_firstSearch(varGlobal().clienteVisitas() ? varGlobal().filtroVisitas() : "")
{
    m_visitas.addRole("title", rowTitle);
    m_visitas.addRole("duration", duration);
    m_visitas.addRole("report", report);
    m_visitas.addRole("linkedOrder", linkedOrder);
    m_visitas.addRole("concluded", &dao::Visita::isConcluded);
    search(m_firstSearch);
}

void VisitasLista::creationComplete()
{
    // VisitaNova is set before the editor opens, so an empty list leads to a new visit once and
    // not again on each return.
    if (varGlobal().clienteVisitas() && m_visitas.isEmpty() && !varGlobal().VisitaNova()) {
        varGlobal().VisitaNova = true;
        edit({.Accao = dao::Accao::Inserir});
    }
}

void VisitasLista::key_changeHandler(const QString &text)
{
    search(text);
    varGlobal().filtroVisitas = text;
}

void VisitasLista::list_clickHandler(int row)
{
    dao::Visita visita = m_visitas.at(row);
    visita.Accao = dao::Accao::Editar;
    varGlobal().cliente = dao::ClienteDAO::getClienteByCodigo(visita.cliente);
    varGlobal().indexVisitas = row;
    edit(visita);
}

void VisitasLista::butNova_clickHandler()
{
    auto &global = varGlobal();
    // With a client already chosen the visit can start at once. Otherwise the client list opens
    // for picking one, with its filter and position reset so that an earlier search hides nobody.
    if (global.cliente())
        return edit({.Accao = dao::Accao::Inserir});
    global.filtroClientes = "";
    global.indexClientes = 0;
    global.tipoUso = TipoUso::PickForVisit;
    push(routes::ClientesLista);
}

void VisitasLista::search(const QString &text)
{
    const bool oneClient = varGlobal().AoCliente();
    const QString cliente = oneClient ? currentClient().codigo : "";
    auto visitas = dao::VisitaDAO::getAllVisitasAbertasFechadas(text, cliente);
    // To the store the empty code means everybody, but here it means the visits without a client.
    if (oneClient && cliente.isEmpty())
        visitas.removeIf([](const dao::Visita &visita) { return !visita.cliente.isEmpty(); });
    m_visitas.assign(std::move(visitas));
}

void VisitasLista::edit(const dao::Visita &visita)
{
    varGlobal().visita = visita;
    push(routes::Visita);
}

} // namespace views
