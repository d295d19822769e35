#include "sync/Uploads.h"

#include "Classes/Traducoes.h"
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/EncomendaLinhaDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/Renumbering.h"
#include "dao/Transaction.h"
#include "formats/Cells.h"
#include "orders/OrderXml.h"
#include "sync/UploadRecords.h"

namespace synchronisation {

using formats::cellText;
using formats::cellWhole;
using formats::Table;
using services::WebService1;

namespace {

soap::Fault missingRow()
{
    return soap::Fault::badAnswer("The table \"Table1\" lacks a row.");
}

/// The first row says whether the upload was accepted; any others carry new keys and numbers.
Table answerOf(const Tables &result)
{
    const Table answer = services::tableOf(result, "Table1");
    if (answer.isEmpty())
        throw missingRow();
    return answer;
}

bool isTrue(const QVariant &cell)
{
    return cell.typeId() == QMetaType::Bool ? cell.toBool() : cellText(cell) == "True";
}

void renumberClients(const Table &answer)
{
    for (const Table::Row row : answer)
        dao::renumberClient(cellText(row["CodigoAnt"]), cellText(row["CodigoNovo"]));
}

void renumberAddresses(const Table &answer)
{
    QList<dao::AddressRenumbering> renumberings;
    for (const Table::Row row : answer)
        renumberings.append(
            {cellText(row["ChaveAnt"]), cellText(row["ChaveNova"]), cellWhole(row["Numero"])});
    dao::renumberAddresses(renumberings);
}

/// Records of one kind that go in one call.
struct Batch
{
    services::TablesCall (WebService1::*request)(const QString &device, const QString &document);
    const char *verdictColumn;
    const char *label;
    void (*renumber)(const Table &answer) = nullptr;
};

constexpr Batch clientes{&WebService1::AdicionaClientes, "CodigoAnt", "trad.ClientesEnviados",
                         renumberClients};
constexpr Batch moradas{&WebService1::AdicionaMoradas, "ChaveAnt", "trad.MoradasEnviadas", renumberAddresses};
constexpr Batch marcacoes{&WebService1::AdicionaMarcacoes, "IDAnt", "trad.MarcacoesEnviadas"};

/// Throws unless the store could mark the records as accepted. If they went all the same, from a full disk or
/// a read-only store, they would go again at every synchronisation.
template <typename Record>
void rehearseAcceptance(const QList<Record> &records)
{
    if (records.isEmpty())
        return;
    const dao::Transaction undone;
    for (const Record &record : records)
        markAccepted(record);
}

/// The answers that the store could not take when they came. Their records still look unsent.
QList<Procedure::Step> owed;

/// Applies an answer to the store, all or nothing, or else throws and keeps it for `storeOwedAnswers`.
void storeOrOwe(const Procedure::Step &apply)
{
    const auto store = [apply] {
        dao::Transaction transaction;
        apply();
        transaction.commit();
    };
    try {
        store();
    } catch (const dao::StoreError &) {
        owed << store;
        dao::GlobalDAO::whenClosed([] { owed.clear(); });
        throw;
    }
}

void storeOwedAnswers()
{
    while (!owed.isEmpty()) {
        owed.first()();
        owed.removeFirst();
    }
}

/// Whether the answer accepts the records.
template <typename Record>
bool storeAnswer(const Batch &batch, const QList<Record> &sent, const Table &answer)
{
    const bool accepted = isTrue(answer[0][batch.verdictColumn]);
    storeOrOwe([=] {
        if (accepted) {
            for (const Record &record : sent)
                markAccepted(record);
        }
        if (batch.renumber && answer.size() > 1)
            batch.renumber(answer);
    });
    return accepted;
}

/// Whether the answer accepts the order.
bool storeAnswer(const dao::Encomenda &sent, const Table &answer)
{
    const bool namesAnother = answer.size() > 1 && cellWhole(answer[1]["NumEncomenda"]) != sent.nEncomenda;
    const bool accepted = formats::cellNumber(answer[0]["NumEncomenda"]) == 0 && !namesAnother;
    storeOrOwe([=] {
        const bool deleted = accepted && !markAccepted(sent);
        if (answer.size() > 1 && !deleted) {
            for (const Table::Row row : answer)
                dao::EncomendaDAO::UpdateNumServidor(cellWhole(row["NumEncomenda"]),
                                                     cellWhole(row["NumServidor"]));
        }
    });

    // Told only now, because the back office has the order all the same.
    if (accepted && answer.size() == 1)
        throw missingRow();
    return accepted;
}

class UploadChain : public std::enable_shared_from_this<UploadChain>
{
public:
    UploadChain(Procedure &procedure, Procedure::Turn turn) : m_procedure(procedure), m_turn(std::move(turn))
    {
    }

    void sendClients() { send(clientes, dao::ClienteDAO::getNovosClientes(), &UploadChain::sendAddresses); }

private:
    using Step = void (UploadChain::*)();

    void sendAddresses()
    {
        send(moradas, dao::MoradaDAO::getNovasMoradas(), &UploadChain::sendOrdersAndAppointments);
    }

    void sendOrdersAndAppointments()
    {
        m_orders = dao::EncomendaDAO::getNovasEncomendas();
        if (m_orders.isEmpty())
            sendNoOrder();
        else
            sendNextOrder();
        send(marcacoes, dao::MarcacaoDAO::getNovasMarcacoes());
    }

    template <typename Record>
    void send(const Batch &batch, const QList<Record> &records, Step next = nullptr)
    {
        rehearseAcceptance(records);
        const auto call =
            std::invoke(batch.request, m_procedure.service(), m_procedure.device(), uploadDocument(records));
        m_procedure.await(call,
                          [this, self = shared_from_this(), &batch, records, next](const Tables &result) {
                              const bool accepted = storeAnswer(batch, records, answerOf(result));
                              if (next && !m_procedure.isAbandoned())
                                  (this->*next)();
                              report(batch.label, accepted ? records.size() : 0);
                          });
    }

    /// The call is made even when there is nothing to send.
    void sendNoOrder()
    {
        sendOrder({"", ""}, [](const Table &) { return false; });
    }

    void sendNextOrder()
    {
        const dao::Encomenda order = m_orders.takeFirst();
        rehearseAcceptance(QList{order});
        const auto lines = dao::EncomendaLinhaDAO::getAllLinhasEncomendas(order.nEncomenda);
        sendOrder(orders::uploadXml(order, lines),
                  [order](const Table &answer) { return storeAnswer(order, answer); });
    }

    void sendOrder(const orders::OrderXml &xml, const std::function<bool(const Table &)> &store)
    {
        const auto onResult = [this, self = shared_from_this(), store](const Tables &result) {
            m_acceptedOrders += store(answerOf(result));
            if (m_orders.isEmpty())
                report("trad.Encomendas", m_acceptedOrders);
            else if (!m_procedure.isAbandoned())
                sendNextOrder();
        };
        m_procedure.await(
            m_procedure.service().AdicionaEncomendas(m_procedure.device(), xml.encomenda, xml.linhas),
            onResult, Procedure::FaultText::WithoutDetail);
    }

    void report(const char *label, qsizetype count)
    {
        m_procedure.report(Traduz(label) + ':' + QString::number(count));
    }

    Procedure &m_procedure;
    Procedure::Turn m_turn;
    QList<dao::Encomenda> m_orders; ///< Still to be sent.
    int m_acceptedOrders = 0;
};

} // namespace

void upload(Procedure &procedure)
{
    procedure.whenFree(Procedure::Lane::Uploads, [&procedure](const Procedure::Turn &turn) {
        storeOwedAnswers();
        std::make_shared<UploadChain>(procedure, turn)->sendClients();
    });
}

} // namespace synchronisation
