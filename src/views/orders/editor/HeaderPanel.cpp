/*
 * Fills the three selectors from the database, preselects what the order's header holds, and
 * writes each later choice back into the draft. A new payment condition also recalculates the
 * totals, while a new address changes the text shown beside its selector. Dates go through a
 * pop-up whose answer ends in set(), like the typed fields.
 */
#include "views/orders/editor/HeaderPanel.h"

#include "Classes/VariaveisGlobais.h"
#include "components/popups/DatePicker.h"
#include "dao/LookupDAO.h"
#include "dao/MoradaDAO.h"
#include "formats/Amounts.h"
#include "formats/Dates.h"
#include "orders/LineTexts.h"

namespace views {

HeaderPanel::HeaderPanel(components::View &owner, orders::Draft &draft)
    : QObject(&owner),
      m_owner(owner),
      m_draft(draft),
      m_podeAlterarCondicoes(varGlobal().podeAlterarCondicoes() != 0),
      m_totals(draft.totals())
{
    // An order with no lines shows the tax stored in its header. Only that figure is replaced, and
    // the next CalculaValoresCabecalho() overwrites it with the draft's own.
    if (draft.lines().linhas().isEmpty())
        m_totals.iva = draft.header().valorIva;
    setUpConditions();
    setUpAddresses();
}

void HeaderPanel::setUpConditions()
{
    m_cboCondPag.offer(dao::CondPadDAO::getAllCondicoes(), m_draft.header().cPagamento);
    m_cboCondPag.onChoice([this] {
        m_draft.setPaymentCondition(m_cboCondPag.ID());
        CalculaValoresCabecalho();
    });

    using dao::CondEntreDAO;
    // The header keeps the delivery condition as a code and the selector works with IDs, so the
    // value is converted here and back again on each choice.
    m_cboCondEntr.offer(CondEntreDAO::getAllCondicoes(), CondEntreDAO::GetIDCond(m_draft.header().cEntrega));
    m_cboCondEntr.onChoice(
        [this] { m_draft.edit().cEntrega = CondEntreDAO::GetCodigoByID(m_cboCondEntr.ID()); });
}

void HeaderPanel::setUpAddresses()
{
    const dao::Cliente &cliente = m_draft.cliente();
    auto moradas = components::choicesOf(dao::MoradaDAO::getAllMoradasCbo(cliente.codigo));
    // Number 0 is the client's own address.
    if (moradas.isEmpty() || moradas.first().ID != "0")
        moradas.prepend({"0", "0 - " + cliente.morada1});
    m_cboMoradas.setDados(moradas);
    m_cboMoradas.select(QString::number(m_draft.header().morNum));
    showAddress();
    m_cboMoradas.onChoice([this] {
        m_draft.edit().morNum = m_cboMoradas.ID().toInt();
        showAddress();
    });
}

/// The selector shows only the number, and the address stands beside it.
void HeaderPanel::showAddress()
{
    // The address is taken before show() reduces the selector to its number. Everything after the
    // first " - " is kept: "0 - Rua A - Porto" gives "Rua A - Porto", and the selector then shows
    // "{0}".
    m_morada = m_cboMoradas.text().section(" - ", 1);
    m_cboMoradas.show({m_cboMoradas.ID(), '{' + m_cboMoradas.ID() + '}'});
    emit changed();
}

void HeaderPanel::showDatePicker(QString dao::Encomenda::*date)
{
    m_owner.open<components::DatePicker>(formats::convertMyDate2(m_draft.header().*date),
                                         [=, this](QDate picked) { set(date, formats::plainDate(picked)); });
}

void HeaderPanel::CalculaValoresCabecalho()
{
    m_totals = m_draft.totals();
    emit changed();
}

QString HeaderPanel::unidade() const
{
    return orders::DevolveUnidade("");
}

QString HeaderPanel::amount(double value)
{
    return formats::arredondaValor(value, 2);
}

} // namespace views
