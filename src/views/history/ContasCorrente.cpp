/*
 * Reads a client's open items and their total once, when the screen is built, and gives each row
 * its texts and an overdue mark. A tap looks up the document behind the item and opens its lines.
 */
#include "views/history/ContasCorrente.h"

#include "Classes/ShownDate.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/DocumentoDAO.h"
#include "formats/Amounts.h"
#include "platform/Device.h"
#include "views/Routes.h"

namespace views {
namespace {

using dao::ContaCorrente;

// An item due today is not yet overdue, nor is one with nothing or a negative amount pending. A
// due date that does not convert to a valid date counts as not overdue.
bool isOverdue(const ContaCorrente &item)
{
    const QDate due = formats::convertMyDate2(item.dataVen);
    return item.pendente > 0 && due.isValid() && due < platform::today();
}

} // namespace

ContasCorrente::ContasCorrente(components::Navigator &navigator, const dao::Cliente &cliente)
    : Screen(navigator),
      m_nome(cliente.nome),
      m_pendentes(dao::ContaCorrenteDAO::getAllRegistosCliente(cliente.codigo)),
      m_total(formats::DevolveValor(dao::ContaCorrenteDAO::getTotalValorPendenteCli(cliente.codigo)))
{
    m_pendentes.addRole("title", &ContaCorrente::descricaoMov);
    m_pendentes.addRole("valor",
                        [](const ContaCorrente &item) { return formats::DevolveValor(item.pendente); });
    m_pendentes.addRole("detail", [](const ContaCorrente &item) { return shownDate(item.dataMov); });
    m_pendentes.addRole("detail2", [](const ContaCorrente &item) {
        return Traduz("trad.Vencimento") + ": " + shownDate(item.dataVen);
    });
    m_pendentes.addRole("overdue", isOverdue);
}

void ContasCorrente::list_clickHandler(int row)
{
    const ContaCorrente &item = m_pendentes.at(row);
    // An item can exist without a document to be found for it; the user then gets a message and
    // stays on this list.
    if (const auto documento = dao::DocumentoDAO::getDocumento(QString::number(item.documento), item.cliente))
        push(routes::DocumentoLinhas, *documento);
    else
        alert(Traduz("InformacaoNaoDisponivel"));
}

} // namespace views
