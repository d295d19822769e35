#include "sync/SyncTest.h"

#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/MoradaDAO.h"

using synchronisation::Synchroniser;

void SyncTest::reopen()
{
    // emplace destroys the synchroniser there was, and its connections go with it, so the three
    // signals are connected again. What was gathered so far stays.
    sync.emplace();
    QObject::connect(&*sync, &Synchroniser::stopped, [this](const QString &message) { messages << message; });
    QObject::connect(&*sync, &Synchroniser::finished, [this](const QString &report) { reports << report; });
    QObject::connect(&*sync, &Synchroniser::documentsOffered, [this] { ++questions; });
}

void SyncTest::run(Mode mode)
{
    sync->start(mode);
    waitUntilIdle();
}

void SyncTest::waitUntilIdle()
{
    EXPECT_TRUE(waitUntil([this] { return !sync->isBusy(); }));
}

QString SyncTest::synchronise()
{
    // A run that ends without a report then gives an empty text, not the report of an earlier run.
    reports.clear();
    run(Mode::General);
    sync->answerDocuments(false);
    return reports.value(0);
}

void SyncTest::waitUntilHeld(const QString &operation)
{
    EXPECT_TRUE(waitUntil([&] { return server.held(operation) > 0; }));
}

QStringList SyncTest::acknowledged() const
{
    QStringList codes;
    for (const Call &call : server.calls("SincronizadoRecebido"))
        codes << call.text(2);
    return codes;
}

QString SyncTest::outcomeOf(const std::function<void(const synchronisation::Outcome &)> &exchange)
{
    std::optional<QString> told;
    // An empty message still counts as told, since the wait asks for a value and not for a text.
    exchange([&](const QString &message) { told = message; });
    EXPECT_TRUE(waitUntil([&] { return told.has_value(); }));
    return told.value_or("nothing told");
}

void SyncTest::makeRecords()
{
    dao::ClienteDAO::create({.codigo = "-9999", .nome = "Lãs"});
    dao::MoradaDAO::create(
        {.chave = "7-9999", .numero = 7, .cliente = "-9999", .nome = "Shop", .nova = true});
    dao::MarcacaoDAO::create({.id = -1, .data = "2025-03-13", .cliente = "-9999", .novo = true});
    makeOrder(1);
}

void SyncTest::makeOrder(int number, dao::StatusEncomenda status)
{
    // The quantity repeats the number: order 3 has one line of 3.0.
    dao::EncomendaDAO::create({.nEncomenda = number,
                               .tipo = dao::TipoDossie::Encomenda,
                               .cliente = "-9999",
                               .morNum = 7,
                               .status = status},
                              {{.refArtigo = "A", .quantidade = double(number)}});
}

QList<qsizetype> SyncTest::waiting()
{
    return {dao::ClienteDAO::getNovosClientes().size(), dao::MoradaDAO::getNovasMoradas().size(),
            dao::MarcacaoDAO::getNovasMarcacoes().size(), dao::EncomendaDAO::getNovasEncomendas().size()};
}

QList<qsizetype> SyncTest::uploaded() const
{
    const Office &office = server.office;
    return {office.clients.size(), office.addresses.size(), office.appointments.size(), office.orders.size()};
}
