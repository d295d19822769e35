/*
 * Runs the editing of a single visit: its times, conclusion and deletion, and the way on to the
 * client's products or to an order. The constructor copies the visit from the global state, and
 * setUpTimes() fills in the times that are still open. Before moving on to another screen, keep()
 * or Gravar() puts the copy back, so that the next build of this screen finds it. Gravar() also
 * stores the visit, and its callers go on only when that succeeds.
 */
#include "views/agenda/visits/Visita.h"

#include "agenda/ClientFigures.h"
#include "agenda/Times.h"
#include "components/popups/TecladoNumerico.h"
#include "dao/EncomendaDAO.h"
#include "dao/VisitaDAO.h"
#include "dao/records/Texts.h"
#include "platform/Device.h"
#include "views/NewOrder.h"
#include "views/agenda/CurrentClient.h"
#include "views/agenda/StoredDate.h"

namespace views {
namespace {

// Labels and values are appended in step, so each category shares its index with its value.
// Without figures the chart still has its one series, left empty.
ChartFigures oneSeries(const QList<agenda::Figure> &figures)
{
    ChartFigures chart{.series = {ChartSeries()}};
    for (const agenda::Figure &figure : figures) {
        chart.categories << figure.label;
        chart.series.first().values << figure.value;
    }
    return chart;
}

} // namespace

Visita::Visita(components::Navigator &navigator)
    : Screen(navigator),
      m_visita(withCurrentClient(varGlobal().visita().value())),
      m_hasFigures(varGlobal().cliente().has_value())
{
    setUpTimes();
    // The order editor may just have deleted it.
    if (hasOrder() && !dao::EncomendaDAO::existeEncomenda(m_visita.IDEncomenda))
        m_visita.IDEncomenda = 0;
    if (m_hasFigures) {
        m_pendentes.assign(oneSeries(agenda::openItemsByAge(m_visita.cliente, platform::today())));
        m_expenses.assign(oneSeries(agenda::salesByYear(m_visita.cliente, platform::today())));
    }
}

QString Visita::data() const
{
    return dateText(m_visita.data);
}

void Visita::butClientes_clickHandler()
{
    // The next screen may lead to a rebuild from the global state, so unsaved entries have to be
    // there first.
    keep();
    push(routes::MarcacaoClientes);
}

void Visita::txtData_clickHandler()
{
    pickDate(*this, m_visita.data);
}

void Visita::butHoraIni_clickHandler()
{
    open<components::TecladoNumerico>(m_visita.hinicio, [this](const QString &time) {
        m_visita.hinicio = time;
        emit changed();
    });
}

void Visita::butHoraFim_clickHandler()
{
    open<components::TecladoNumerico>(m_visita.hfim, [this](const QString &time) {
        m_visita.hfim = time;
        // From here on the end is the user's, and keep() no longer drops it.
        m_endTyped = true;
        emit changed();
    });
}

void Visita::chkConcluir_clickHandler()
{
    m_visita.estado = isConcluded() ? dao::Estado::InProgress : dao::Estado::Concluded;
    emit changed();
}

void Visita::butOk_clickHandler()
{
    if (Gravar())
        pop();
}

void Visita::butEliminar_clickHandler()
{
    // Only a visit marked novo may be deleted; for others the user just gets a message.
    if (!m_visita.novo)
        return alert(Traduz("trad.msn12"));
    if (trySave([this] { dao::VisitaDAO::EliminarVisita(m_visita.id); }))
        pop();
}

void Visita::butVerProdutos_clickHandler()
{
    if (confirmCurrentClient(*this) && Gravar())
        push(routes::ClientesListaProdVendidos, currentClient());
}

void Visita::butVerCatalogo_clickHandler()
{
    if (!confirmCurrentClient(*this))
        return;
    if (hasOrder())
        openLinkedOrder();
    else
        openNewOrder();
}

void Visita::setUpTimes()
{
    const QDateTime now = platform::device().now();
    const QString time = now.toString("HH:mm");
    // A new visit has no date until it is first shown.
    if (isNew() && m_visita.data.isEmpty()) {
        m_visita.data = formats::paddedDate(now.date());
        m_visita.hinicio = time;
    }
    // Only a visit that comes fresh from the list is in this mode. An open one has not ended yet.
    if (m_visita.Accao == dao::Accao::Editar) {
        // Leaving Editar makes this happen once per opening, so an end typed later survives a
        // rebuild. The stored end of an open visit is cleared because it may be just the time
        // shown when it was saved.
        m_visita.Accao = dao::Accao::Alterar;
        if (!isConcluded())
            m_visita.hfim.clear();
    }
    // An end still present was typed or belongs to a concluded visit. Otherwise the current time
    // is shown: a screen built at 10:40 shows 10:40.
    m_endTyped = !m_visita.hfim.isEmpty();
    if (!m_endTyped)
        m_visita.hfim = time;
}

void Visita::keep()
{
    dao::Visita visita = m_visita;
    // The provisional end is left out, so the next build puts in the time of that moment.
    if (!m_endTyped && !isConcluded())
        visita.hfim.clear();
    varGlobal().visita = visita;
}

bool Visita::Gravar()
{
    // The changes are made on a second copy, so a failed save leaves m_visita as it was: a new
    // visit remains new and can be saved again.
    dao::Visita visita = dao::withEmptyTexts(m_visita);
    visita.duracao = isConcluded() ? agenda::minutesBetween(visita.hinicio, visita.hfim) : 0;
    // isNew() looks at m_visita, which keeps its old Accao until the save has succeeded, although
    // the copy already says Alterar.
    visita.novo = isNew();
    visita.alterado = false;
    visita.Accao = dao::Accao::Alterar;
    const bool saved = trySave([&] {
        if (isNew())
            visita.id = dao::VisitaDAO::proximoID();
        dao::VisitaDAO::create(visita);
    });
    if (!saved)
        return false;

    m_visita = visita;
    varGlobal().IDVisita = visita.id;
    keep();
    return true;
}

void Visita::openNewOrder()
{
    // The check comes first, so that a refused order does not save the visit either.
    if (!confirmMayStartOrder(*this, currentClient()) || !Gravar())
        return;
    varGlobal().TipoEncConsulta = 1;
    startOrder(*this, currentClient(), dao::TipoDossie::Encomenda);
}

void Visita::openLinkedOrder()
{
    if (!Gravar())
        return;
    auto encomenda = dao::EncomendaDAO::getEncomenda(m_visita.IDEncomenda);
    if (!encomenda)
        return alert(Traduz("InformacaoNaoDisponivel"));
    encomenda->Accao = dao::Accao::Editar; // The editor only shows one that has been sent.
    varGlobal().TipoDossie = dao::TipoDossie::Encomenda;
    varGlobal().TipoEncConsulta = 0;
    push(routes::Encomenda, *encomenda);
}

} // namespace views
