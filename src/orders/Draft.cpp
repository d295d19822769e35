/*
 * Holds one order in memory while it is edited and writes it to the store on saving. Opening reads
 * the stored record, its client and its lines; edits then go to m_header and m_lines, while
 * m_opened stays as it was and keeps deciding isNew and isReadOnly. Saving first checks the store,
 * then writes a copy of the header with fresh totals. m_stored tells whether the draft has a row
 * of its own in the store, which the checks before a write depend on.
 */
#include "orders/Draft.h"

#include "Classes/VariaveisGlobais.h"
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/EncomendaLinhaDAO.h"
#include "dao/LookupDAO.h"
#include "dao/Renumbering.h"
#include "dao/StoreError.h"
#include "formats/Dates.h"
#include "orders/Sending.h"
#include "platform/Device.h"

namespace orders {
namespace {

int discountOf(const QString &condPag)
{
    return condPag.isEmpty() ? 0 : dao::CondPadDAO::GetDescontoByCodigo(condPag);
}

QString withoutLeadingZeros(const QString &date)
{
    return formats::plainDate(formats::convertMyDate2(date));
}

/// A list's row may be older than the answer that marked the order as sent, or renumbered its client.
dao::Encomenda asStored(const dao::Encomenda &encomenda)
{
    if (encomenda.Accao == dao::Accao::Inserir)
        return dao::withCurrentClient(encomenda);
    // If the store has no such order, the row that was passed in serves instead.
    dao::Encomenda stored = dao::EncomendaDAO::getEncomendaByNumero(encomenda.nEncomenda).value_or(encomenda);
    // The action is the caller's choice of how to open the order, so it must outlive the reread.
    stored.Accao = encomenda.Accao;
    return stored;
}

} // namespace

// The initialisers build on each other in the order of declaration: the client is looked up by
// m_opened's code, and newHeader takes its conditions from m_cliente. Reordering the members in
// the class would read them before they are set.
Draft::Draft(const dao::Encomenda &encomenda)
    : m_opened(asStored(encomenda)),
      m_cliente(dao::ClienteDAO::getClienteByCodigo(m_opened.cliente)
                    .value_or(dao::Cliente{.codigo = m_opened.cliente})),
      m_header(isNew() ? newHeader() : m_opened)
{
    if (dao::CondEntreDAO::GetIDCond(m_header.cEntrega).isEmpty())
        m_header.cEntrega = "";
    if (!isNew())
        m_storedLines = dao::EncomendaLinhaDAO::getAllLinhasEncomendas(encomenda.nEncomenda);
    m_lines = LineSet(m_storedLines);
}

dao::Encomenda Draft::newHeader() const
{
    const int numEnc = dao::EncomendaDAO::proximoNumero();
    const QString today = formats::plainDate(platform::today());
    return {.nEncomenda = numEnc,
            .tipo = varGlobal().TipoDossie(),
            .cliente = m_cliente.codigo,
            .encCliente = QString::number(numEnc),
            .data = today,
            .dataEntrega = today,
            .cPagamento = m_cliente.condPag,
            .cEntrega = m_cliente.condEntrega,
            .desconto = double(discountOf(m_cliente.condPag)),
            .status = dao::StatusEncomenda::InPreparation,
            .idVisita = varGlobal().IDVisita()};
}

bool Draft::isSentByNow() const
{
    return asStored(m_opened).sincronizada;
}

bool Draft::isBeingSent() const
{
    // Before the first save the number is merely a proposal and may meanwhile belong to another
    // order, whose upload must not block this draft.
    return m_stored && orders::isBeingSent(m_header.nEncomenda);
}

void Draft::refuseWhileSent() const
{
    if (isBeingSent())
        throw dao::StoreError("the order is being sent, and the change would never follow it");
}

dao::Encomenda &Draft::edit()
{
    markChanged();
    return m_header;
}

void Draft::setPaymentCondition(const QString &codigo)
{
    // An empty condition gives a discount of 0.
    edit().desconto = discountOf(codigo);
    edit().cPagamento = codigo;
}

/// An answer of the back office may have come since the order was opened.
void Draft::checkAgainstStore()
{
    // If a new draft was proposed number 57 and a received order is stored as 57 first, the draft
    // moves to the next number instead of overwriting it.
    const auto stored = dao::EncomendaDAO::getEncomendaByNumero(m_header.nEncomenda);
    if (stored && !m_stored) // A received order has taken the number.
        m_header.nEncomenda = dao::EncomendaDAO::proximoNumero();
    else if (stored && stored->sincronizada)
        throw dao::StoreError("the order has been sent, and would be sent again");
}

void Draft::save()
{
    refuseWhileSent();
    // Has to come before the header is copied, since it may change the number.
    checkAgainstStore();
    const Totals total = totals();
    // The resets, dates and totals below go into the copy, so the header being edited keeps its
    // own values.
    dao::Encomenda record = m_header;
    record.nServidor = 0;
    record.centro = "";
    // The store would keep the old reference in place of an unset one.
    if (record.encCliente.isNull())
        record.encCliente = "";
    record.data = withoutLeadingZeros(record.data);
    record.dataEntrega = withoutLeadingZeros(record.dataEntrega);
    record.quantidade = total.quantidade;
    record.valor = total.documento;
    record.valorBruto = total.mercadoriaBruto;
    record.valorDescComercial = total.mercadoriaBruto - total.mercadoria;
    record.valorIva = total.iva;
    dao::EncomendaDAO::create(record, m_lines.linhas());

    // Reached once the write has returned; if it throws, the draft still counts as changed.
    m_storedLines = m_lines.linhas();
    m_alterouDados = false;
    m_stored = true;
    // m_opened is not updated by a save, so a new draft remains new and tells the visit again at
    // each later save.
    if (isNew())
        tellVisit();
}

void Draft::tellVisit() const
{
    std::optional<dao::Visita> visita = varGlobal().visita();
    if (visita && m_header.idVisita != 0 && visita->id == m_header.idVisita) {
        visita->IDEncomenda = m_header.nEncomenda;
        varGlobal().visita = visita;
    }
}

void Draft::setStatus(dao::StatusEncomenda status)
{
    refuseWhileSent();
    // The store comes first, so that a failed write leaves the header with its old status. The
    // change is not marked as unsaved.
    dao::EncomendaDAO::AlteraStatusEncomenda(m_header.nEncomenda, status);
    m_header.status = status;
}

void Draft::remove()
{
    refuseWhileSent();
    dao::EncomendaDAO::EliminaEncomenda(m_header.nEncomenda);
}

} // namespace orders
