/*
 * Lists the orders or quotes of all clients and opens them. A search first gets only the matching
 * numbers and then reads the records batch by batch. The search text and the last opened row live
 * in the global settings, so a newly built screen starts where the previous one was left.
 */
#include "views/orders/EncomendaLista.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "formats/Amounts.h"
#include "orders/LineTexts.h"
#include "views/Routes.h"

namespace views {
namespace {

// Order 12 without a server number reads "12-Name"; with server number 345 it reads "12 (345) -
// Name".
QString label(const dao::Encomenda &encomenda)
{
    const QString separator = encomenda.nServidor == 0 ? "-" : QString(" (%1) - ").arg(encomenda.nServidor);
    return QString::number(encomenda.nEncomenda) + separator
           + dao::ClienteDAO::GetNomeCliente(encomenda.cliente);
}

QString message(const dao::Encomenda &encomenda)
{
    return QString("%1: %2   %3: %4€")
        .arg(Traduz("trad.Qtd"), orders::shownQuantity(encomenda.quantidade), Traduz("trad.Valor"),
             formats::shortest(encomenda.valor));
}

// The status is tested before the synchronised flag, so an order in preparation or closed shows
// its own picture whatever the flag says.
QString picture(const dao::Encomenda &encomenda)
{
    if (encomenda.status == dao::StatusEncomenda::InPreparation)
        return "imageEmPreparacao";
    if (encomenda.status == dao::StatusEncomenda::Closed)
        return "imageAnulSincro";
    return encomenda.sincronizada ? "imageSincro" : "imageSemSincro";
}

} // namespace

EncomendaLista::EncomendaLista(components::Navigator &navigator)
    : Screen(navigator),
      m_quotes(varGlobal().TipoDossie() != dao::TipoDossie::Encomenda),
      m_selectedRow(varGlobal().indexEncomendas())
{
    varGlobal().IDVisita = 0;
    m_encomendas.addRole("label", label);
    m_encomendas.addRole("message", message);
    m_encomendas.addRole("picture", picture);
    // The roles are in place by now, and the stored text brings back the earlier result that the
    // stored row belongs to.
    search(filtro());
}

QString EncomendaLista::filtro() const
{
    return varGlobal().filtroEncomendas();
}

void EncomendaLista::key_changeHandler(const QString &text)
{
    search(text);
    varGlobal().filtroEncomendas = text;
    // The rows are now different ones, so the old row number would mark an unrelated order.
    m_selectedRow = -1;
    emit changed();
}

void EncomendaLista::list_clickHandler(int row)
{
    // This is a copy: the action set on it goes to the editor, and the record in the list keeps
    // its own.
    dao::Encomenda encomenda = m_encomendas.at(row);
    encomenda.Accao = encomenda.sincronizada ? dao::Accao::Consultar : dao::Accao::Editar;
    varGlobal().indexEncomendas = row;
    push(routes::Encomenda, encomenda);
}

void EncomendaLista::butNova_clickHandler()
{
    auto &global = varGlobal();
    // The client list is to start unfiltered and at its top, and the use set below tells it that a
    // client is being picked for an order.
    global.filtroClientes = "";
    global.indexClientes = 0;
    global.tipoUso = TipoUso::PickForOrder;
    push(routes::ClientesLista);
}

void EncomendaLista::search(const QString &text)
{
    // Only the orders in view are read, a batch at a time.
    const QStringList numeros = dao::EncomendaDAO::getNumerosEncomendas(text, varGlobal().TipoDossie());
    // The numbers are captured by value, so batches read later still follow this search. With 25
    // numbers, a request for 10 from row 20 yields the last 5.
    m_encomendas.assignInBatches(numeros.size(), [numeros](qsizetype first, qsizetype count) {
        return dao::EncomendaDAO::getEncomendas(numeros.mid(first, count));
    });
}

} // namespace views
