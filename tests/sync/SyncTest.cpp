#include "sync/SyncTest.h"

using synchronisation::Synchroniser;

void SyncTest::reopen()
{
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
    exchange([&](const QString &message) { told = message; });
    EXPECT_TRUE(waitUntil([&] { return told.has_value(); }));
    return told.value_or("nothing told");
}
