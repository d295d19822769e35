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
#include "dao/UnderWay.h"
#include "formats/Cells.h"
#include "orders/OrderXml.h"
#include "orders/Sending.h"
#include "sync/Acceptances.h"
#include "sync/UploadRecords.h"

#include <QRegularExpression>

namespace synchronisation {

using formats::cellText;
using formats::cellWhole;
using formats::Table;
using services::WebService1;

namespace {

soap::Fault missingRow()
{
    return soap::Fault::badAnswer(Traduz("trad.TabelaSemLinha").arg("Table1"));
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

/// Both give the key that each record that moved has now, by the one that it had. A row that lacks either
/// code moves nothing, in the store or in the editors.
QHash<QString, QString> renumberClients(const Table &answer)
{
    QHash<QString, QString> moved;
    for (const Table::Row row : answer) {
        const QString previous = cellText(row["CodigoAnt"]);
        const QString codigo = cellText(row["CodigoNovo"]);
        dao::storeClientCode(previous, codigo);
        moved[previous] = codigo;
    }
    return moved;
}

QHash<QString, QString> renumberAddresses(const Table &answer)
{
    QList<dao::AddressRenumbering> renumberings;
    for (const Table::Row row : answer)
        renumberings.append(
            {cellText(row["ChaveAnt"]), cellText(row["ChaveNova"]), cellWhole(row["Numero"])});
    return dao::storeAddressKeys(renumberings);
}

/// A code that the back office gives a client: a whole number, as the device's own temporary codes are not.
bool isClientCode(const Table::Row &row)
{
    static const QRegularExpression digits("^[0-9]+$");
    return digits.match(cellText(row["CodigoNovo"])).hasMatch();
}

/// A number as the back office numbers its records: whole, from 1.
bool isRecordNumber(const QVariant &cell)
{
    const auto number = formats::cellNumber(cell);
    return number && *number >= 1 && *number == cellWhole(cell);
}

bool isAddressKey(const Table::Row &row)
{
    return !cellText(row["ChaveNova"]).isEmpty() && isRecordNumber(row["Numero"]);
}

/// Records of one kind that go in one call.
struct Batch
{
    services::TablesCall (WebService1::*request)(const QString &device, const QString &document);
    /// Says in the first row whether the records are accepted, and in the rows after it the key that each
    /// renumbered record had.
    const char *verdictColumn;
    const char *label;
    Uploaded kind;
    /// For records that the back office gives keys of its own: the column of the new key, what checks it, and
    /// what writes it to the store.
    const char *newColumn = nullptr;
    bool (*isSound)(const Table::Row &row) = nullptr;
    QHash<QString, QString> (*renumber)(const Table &answer) = nullptr;
    const char *refusedLabel = nullptr;
};

constexpr Batch clientes{&WebService1::AdicionaClientes,
                         "CodigoAnt",
                         "trad.ClientesEnviados",
                         Uploaded::Clientes,
                         "CodigoNovo",
                         isClientCode,
                         renumberClients,
                         "trad.ClientesRecusados"};
constexpr Batch moradas{&WebService1::AdicionaMoradas,
                        "ChaveAnt",
                        "trad.MoradasEnviadas",
                        Uploaded::Moradas,
                        "ChaveNova",
                        isAddressKey,
                        renumberAddresses,
                        "trad.MoradasRecusadas"};
constexpr Batch marcacoes{&WebService1::AdicionaMarcacoes,
                          "IDAnt",
                          "trad.MarcacoesEnviadas",
                          Uploaded::Marcacoes,
                          nullptr,
                          nullptr,
                          nullptr,
                          "trad.MarcacoesRecusadas"};

QString keyOf(const dao::Cliente &cliente)
{
    return cliente.codigo;
}

QString keyOf(const dao::Morada &morada)
{
    return morada.chave;
}

QString keyOf(const dao::Marcacao &marcacao)
{
    return QString::number(marcacao.id);
}

dao::Uploading kindOf(const dao::Cliente &)
{
    return dao::Uploading::Cliente;
}

dao::Uploading kindOf(const dao::Morada &)
{
    return dao::Uploading::Morada;
}

dao::Uploading kindOf(const dao::Marcacao &)
{
    return dao::Uploading::Marcacao;
}

/// The editors keep their hands off the records until the call has its outcome, whatever it is.
template <typename Record>
QList<dao::Sending> markSending(const QList<Record> &records)
{
    QList<dao::Sending> marks;
    for (const Record &record : records)
        marks << dao::sending(kindOf(record), keyOf(record));
    return marks;
}

/// A record made on the device has a temporary key, and only the back office's own one accepts it.
bool needsKey(const dao::Cliente &cliente)
{
    return cliente.novo;
}

bool needsKey(const dao::Morada &morada)
{
    return morada.nova;
}

bool needsKey(const dao::Marcacao &)
{
    return false;
}

/// The keys that the records of one kind had when their upload went, which the back office cannot give to
/// another. A client that the device holds just as the back office sent it, with no change of its own to
/// send, is the back office's copy: the code that it has may well be the one that the back office means.
QStringList heldKeys(const Batch &batch)
{
    if (batch.kind == Uploaded::Clientes)
        return dao::ClienteDAO::getCodigosPorEnviar();
    if (batch.kind == Uploaded::Moradas)
        return dao::MoradaDAO::getTodasChaves();
    return {};
}

/// A client's addresses, appointments and orders wait for it while the back office does not know it: sent
/// under its temporary code they would name no client there, and come back under that code in a download.
/// Once the client is accepted, they follow its new code on the device and go under it.
template <typename Record>
QList<Record> withKnownClient(QList<Record> records)
{
    const auto waits = dao::ClienteDAO::porAceitar();
    records.removeIf([&waits](const Record &record) { return waits(record.cliente); });
    return records;
}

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
    dao::Transaction::writeOut();
}

/// How an answer took the records that went.
struct Outcome
{
    qsizetype accepted = 0;
    /// Not accepted, by the verdict or for want of a key that the device can take: they stay unsent, and go
    /// again next time.
    qsizetype refused = 0;
};

/// What storing an answer did: how it took the records, and the key that each record that it moved has now,
/// by the one that it had.
struct Effect
{
    Outcome outcome;
    Uploaded kind = Uploaded::Marcacoes;
    QHash<QString, QString> moved;
};

/// Writes an answer to the store, on the worker.
using Apply = std::function<Effect()>;

Effect inOneTransaction(const Apply &apply)
{
    dao::Transaction transaction;
    Effect effect = apply();
    transaction.commit();
    return effect;
}

/// On the window's thread, once the answer is stored: the editors opened before it follow the records that it
/// gave keys.
void follow(const Effect &effect)
{
    if (effect.kind == Uploaded::Clientes) {
        for (const auto &[previous, codigo] : effect.moved.asKeyValueRange())
            dao::followClient(previous, codigo);
    } else if (effect.kind == Uploaded::Moradas) {
        dao::followAddresses(effect.moved);
    }
}

/// The answers that the store could not take when they came, the oldest first. Their records still look
/// unsent. Of the window's thread, as what applies them holds only copies.
QList<Apply> owed;

/// What the worker made of answers: the effect of each that it stored, and the store's failure at the first
/// that it could not.
struct Applied
{
    QList<Effect> effects;
    std::exception_ptr failure;
};

Applied applyInTurn(const QList<Apply> &answers)
{
    Applied applied;
    try {
        for (const Apply &apply : answers)
            applied.effects << inOneTransaction(apply);
    } catch (const dao::StoreError &) {
        applied.failure = std::current_exception();
    }
    return applied;
}

/// Applies the answers to the store beside the window, each all or nothing; then, on the window's thread,
/// lets the editors follow their keys and gives the effects to `next`. From the first that the store cannot
/// take on, they are kept for the next upload, and the procedure fails with what the store said.
void storeOrOwe(Procedure &procedure, const QList<Apply> &answers,
                const std::function<void(const QList<Effect> &)> &next,
                Procedure::FaultText shown = Procedure::FaultText::Whole)
{
    procedure.store([answers] { return applyInTurn(answers); },
                    [answers, next](const Applied &applied) {
                        for (const Effect &effect : applied.effects)
                            follow(effect);
                        if (applied.failure) {
                            if (owed.isEmpty())
                                dao::GlobalDAO::whenClosed([] { owed.clear(); });
                            owed << answers.mid(applied.effects.size());
                            std::rethrow_exception(applied.failure);
                        }
                        next(applied.effects);
                    },
                    shown);
}

/// Stores the answers owed, the oldest first, before anything new goes; those that the store still cannot
/// take stay owed, and the procedure fails.
void storeOwedAnswers(Procedure &procedure, const Procedure::Step &next)
{
    if (owed.isEmpty())
        return next();
    storeOrOwe(procedure, std::exchange(owed, {}), [next](const QList<Effect> &) { next(); });
}

/// What an answer does to each record that went: which of them it accepts, and the rows that give them keys.
template <typename Record>
struct Reading
{
    QList<Record> accepted;
    qsizetype refused = 0;
    Table renumberings;
    QHash<QString, QString> keys; ///< The key that each accepted record has from now on, by the one it had.
};

/// A new key is sound when the device can take it: the back office gives it once, and no other record had it
/// when the upload went, unless that one gives it up in the same answer.
template <typename Record>
Reading<Record> read(const Batch &batch, const QList<Record> &sent, const QStringList &held,
                     const Table &answer)
{
    Reading<Record> reading{.renumberings = Table(answer.columns())};
    QSet<QString> sentKeys;
    for (const Record &record : sent)
        sentKeys << keyOf(record);

    QHash<QString, QList<qsizetype>> rowsOf; ///< By the key that they take away, of records that went.
    QHash<QString, int> times;               ///< How often each new key is given.
    QSet<QString> givenUp;
    if (batch.newColumn) {
        for (qsizetype index = 1; index < answer.size(); ++index) {
            const QString previous = cellText(answer[index][batch.verdictColumn]);
            if (!sentKeys.contains(previous))
                continue;
            rowsOf[previous] << index;
            ++times[cellText(answer[index][batch.newColumn])];
            givenUp << previous;
        }
    }
    const QSet<QString> heldBefore(held.begin(), held.end());
    const auto isSound = [&](const Table::Row &row) {
        const QString key = cellText(row[batch.newColumn]);
        return batch.isSound(row) && times[key] == 1 && (!heldBefore.contains(key) || givenUp.contains(key));
    };

    const bool verdict = isTrue(answer[0][batch.verdictColumn]);
    for (const Record &record : sent) {
        const QList<qsizetype> rows = rowsOf.value(keyOf(record));
        const bool sound = rows.isEmpty() ? !needsKey(record) : rows.size() == 1 && isSound(answer[rows[0]]);
        if (!sound) {
            ++reading.refused;
            continue;
        }
        QString key = keyOf(record);
        if (!rows.isEmpty()) {
            const Table::Row row = answer[rows[0]];
            reading.renumberings.append(row);
            key = cellText(row[batch.newColumn]);
        }
        if (verdict) {
            reading.accepted << record;
            reading.keys[keyOf(record)] = key;
        } else {
            ++reading.refused;
        }
    }
    return reading;
}

/// The record as it was sent, under the key that the answer gave it.
dao::Cliente withKey(dao::Cliente cliente, const QString &codigo)
{
    cliente.codigo = codigo;
    return cliente;
}

/// What an answer to records of a batch writes, in one transaction.
template <typename Record>
Apply applyAnswer(const Batch &batch, const Reading<Record> &reading)
{
    return [&batch, reading] {
        Effect effect{{reading.accepted.size(), reading.refused}, batch.kind, {}};
        if constexpr (std::is_same_v<Record, dao::Cliente>) {
            // A client takes its new code while it still waits for its upload, so that it, its records and
            // its values take the place of a copy that a download stored under that code; it is then accepted
            // there.
            if (!reading.renumberings.isEmpty())
                effect.moved = batch.renumber(reading.renumberings);
            for (const Record &record : reading.accepted)
                markAccepted(withKey(record, reading.keys[keyOf(record)]));
        } else {
            for (const Record &record : reading.accepted)
                markAccepted(record);
            if (batch.renumber && !reading.renumberings.isEmpty())
                effect.moved = batch.renumber(reading.renumberings);
        }
        return effect;
    };
}

/// Whether the answer accepts the order. It does only with a first row of 0 and a second that names the order
/// and gives it the back office's number: a whole number that no other order has. Any other answer refuses
/// it, and it goes again next time.
Apply applyAnswer(const dao::Encomenda &sent, const Table &answer)
{
    return [sent, answer] {
        const bool numbered =
            answer.size() > 1 && isRecordNumber(answer[1]["NumServidor"])
            && !dao::EncomendaDAO::existeNumServidor(cellWhole(answer[1]["NumServidor"]), sent.nEncomenda);
        const bool namesAnother =
            answer.size() > 1 && cellWhole(answer[1]["NumEncomenda"]) != sent.nEncomenda;
        const bool verdict = formats::cellNumber(answer[0]["NumEncomenda"]) == 0 && !namesAnother;
        const bool accepted = verdict && numbered;
        if (accepted && markAccepted(sent))
            dao::EncomendaDAO::UpdateNumServidor(sent.nEncomenda, cellWhole(answer[1]["NumServidor"]));
        return Effect{.outcome = {accepted, !accepted}};
    };
}

class UploadChain : public std::enable_shared_from_this<UploadChain>
{
public:
    UploadChain(Procedure &procedure, Procedure::Turn turn) : m_procedure(procedure), m_turn(std::move(turn))
    {
    }

    void sendClients(const Procedure::Step &sent)
    {
        send(clientes, dao::ClienteDAO::getNovosClientes(), &UploadChain::sendAddresses, sent);
    }

private:
    using Step = void (UploadChain::*)();

    void sendAddresses()
    {
        send(moradas, withKnownClient(dao::MoradaDAO::getNovasMoradas()),
             &UploadChain::sendOrdersAndAppointments);
    }

    void sendOrdersAndAppointments()
    {
        m_orders = withKnownClient(dao::EncomendaDAO::getNovasEncomendas());
        if (m_orders.isEmpty())
            sendNoOrder();
        else
            sendNextOrder();
        send(marcacoes, withKnownClient(dao::MarcacaoDAO::getNovasMarcacoes()));
    }

    /// The store is first shown able to take the answer, beside the window, and the records go once it is,
    /// unless the procedure is abandoned by then.
    template <typename Record>
    void send(const Batch &batch, const QList<Record> &records, Step next = nullptr,
              const Procedure::Step &sent = {})
    {
        // The editors keep their hands off the records from now until the answer is stored.
        const QList<dao::Sending> sending = markSending(records);
        m_procedure.store(
            [records] {
                rehearseAcceptance(records);
                return uploadDocument(records);
            },
            [this, self = shared_from_this(), &batch, records, next, sending, sent](const QString &document) {
                if (m_procedure.isAbandoned())
                    return;
                const QStringList held = heldKeys(batch);
                const auto call =
                    std::invoke(batch.request, m_procedure.service(), m_procedure.device(), document);
                m_procedure.await(
                    call, [this, self, &batch, records, held, next, sending](const Tables &result) {
                        const Reading<Record> reading = read(batch, records, held, answerOf(result));
                        // Noted as the answer comes, so that a download whose answer comes after it leaves
                        // out the rows that the back office had before it, even while this one waits to be
                        // stored.
                        for (const QString &key : reading.keys)
                            acceptances::note(batch.kind, key);
                        storeOrOwe(m_procedure, {applyAnswer(batch, reading)},
                                   [this, self, &batch, next, sending](const QList<Effect> &effects) {
                                       const Outcome &outcome = effects.first().outcome;
                                       if (next && !m_procedure.isAbandoned())
                                           (this->*next)();
                                       if (outcome.refused > 0)
                                           report(batch.refusedLabel, outcome.refused, &Procedure::note);
                                       report(batch.label, outcome.accepted);
                                   });
                    });
                if (sent)
                    sent();
            });
    }

    /// The call is made even when there is nothing to send.
    void sendNoOrder()
    {
        sendOrder({"", ""}, [](const Table &) { return Apply([] { return Effect{}; }); });
    }

    void sendNextOrder()
    {
        const dao::Encomenda order = m_orders.takeFirst();
        const auto lines = dao::EncomendaLinhaDAO::getAllLinhasEncomendas(order.nEncomenda);
        // The editor keeps its hands off the order until its answer is stored.
        const orders::Sending sending = orders::sending(order.nEncomenda);
        m_procedure.store(
            [order] { rehearseAcceptance(QList{order}); },
            [this, self = shared_from_this(), xml = orders::uploadXml(order, lines), order, sending] {
                if (!m_procedure.isAbandoned())
                    sendOrder(xml,
                              [order, sending](const Table &answer) { return applyAnswer(order, answer); });
            });
    }

    void sendOrder(const orders::OrderXml &xml, const std::function<Apply(const Table &)> &applyOf)
    {
        const auto onResult = [this, self = shared_from_this(), applyOf](const Tables &result) {
            storeOrOwe(
                m_procedure, {applyOf(answerOf(result))},
                [this, self, applyOf](const QList<Effect> &effects) {
                    const Outcome &outcome = effects.first().outcome;
                    m_acceptedOrders += outcome.accepted;
                    m_refusedOrders += outcome.refused;
                    if (m_orders.isEmpty()) {
                        if (m_refusedOrders > 0)
                            report("trad.EncomendasRecusadas", m_refusedOrders, &Procedure::note);
                        report("trad.Encomendas", m_acceptedOrders);
                    } else if (!m_procedure.isAbandoned()) {
                        sendNextOrder();
                    }
                },
                Procedure::FaultText::WithoutDetail);
        };
        m_procedure.await(
            m_procedure.service().AdicionaEncomendas(m_procedure.device(), xml.encomenda, xml.linhas),
            onResult, Procedure::FaultText::WithoutDetail);
    }

    void report(const char *label, qsizetype count,
                void (Procedure::*told)(const QString &) = &Procedure::report)
    {
        (m_procedure.*told)(Traduz(label) + ':' + QString::number(count));
    }

    Procedure &m_procedure;
    Procedure::Turn m_turn;
    QList<dao::Encomenda> m_orders; ///< Still to be sent.
    qsizetype m_acceptedOrders = 0;
    qsizetype m_refusedOrders = 0;
};

} // namespace

void upload(Procedure &procedure, const Procedure::Step &afterClients)
{
    // Runs once: after the clients have gone, or at once while the lane is held.
    const auto once = [pending = std::make_shared<Procedure::Step>(afterClients)] {
        if (const Procedure::Step step = std::exchange(*pending, {}))
            step();
    };
    // The work runs now when the lane is free, and else once an earlier procedure's upload lets it go.
    const auto started = std::make_shared<bool>(false);
    procedure.whenFree(Procedure::Lane::Uploads, [&procedure, started, once](const Procedure::Turn &turn) {
        *started = true;
        storeOwedAnswers(procedure, [&procedure, turn, once] {
            if (!procedure.isAbandoned())
                std::make_shared<UploadChain>(procedure, turn)->sendClients(once);
        });
    });
    if (!*started && !procedure.isAbandoned())
        once();
}

} // namespace synchronisation
