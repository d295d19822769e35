#include "sync/SyncTest.h"

#include "platform/Worker.h"

#include <QTimer>

namespace {

using Storing = SyncTest;

/// A received order, as the back office offers it.
void offerAnOrder(Office &office)
{
    const QDateTime day({2026, 4, 6}, {0, 0}, Qt::UTC);
    office.book.encomendas =
        Table(QString("Enc IDOlvamo Data DataEntrega Cliente SerieNum Pos IVA").split(' '),
              {{305LL, 0LL, day, day, "1001", "6305", 0LL, 23.0}});
    office.book.encomendasLinhas =
        Table(QString("Enc Artigo Quant Preco Valor").split(' '), {{305LL, "B", 2.0, 3.0, 6.0}});
}

// An answer is stored beside the window: while the worker is held after reading it, nothing of it is in the
// store, nothing that depends on it has gone, and the window goes on; once the worker goes on, the answer is
// stored and what follows it goes.
TEST_F(Storing, AnswerIsStoredBesideTheWindowAndWhatFollowsItWaitsForIt)
{
    const struct
    {
        const char *name;
        Mode mode;
        const char *operation;
        std::function<void()> given;
        std::function<bool()> stored;
        /// How often the call that follows the answer, once it is stored, has gone.
        std::function<qsizetype()> following;
    } cases[] = {
        {"download", Mode::Articles, "SincronizadoArtigos", [] {}, [] { return count("Artigos") > 0; },
         [this] { return acknowledged().count("ART"); }},
        {"received order", Mode::Orders, "SincronizadoEncomendas", [this] { offerAnOrder(server.office); },
         [] { return count("Encomendas WHERE nServidor = 6305") == 1; },
         [this] { return acknowledged().count("ENCV"); }},
        {"upload", Mode::General, "AdicionaClientes", [] { makeRecords(); },
         [] { return waiting()[0] == 0 && count("clientes WHERE codigo = '-9999'") == 0; },
         [this] { return server.calls("AdicionaMoradas").size(); }},
    };
    for (const auto &[name, mode, operation, given, stored, following] : cases) {
        SCOPED_TRACE(name);
        given();
        server.once(operation, Hold{});
        sync->start(mode);

        auto held = holdAfterReading(server, operation);
        bool windowWentOn = false;
        QTimer::singleShot(0, [&] { windowWentOn = true; });
        EXPECT_TRUE(waitUntil([&] { return windowWentOn; }));
        EXPECT_FALSE(stored());
        EXPECT_EQ(following(), 0);
        EXPECT_TRUE(sync->isBusy());

        held->set_value();
        EXPECT_TRUE(waitUntil([&] { return stored() && following() == 1; }));
        waitUntilIdle();
        EXPECT_THAT(messages, IsEmpty());
        server.behave();
        reopen();
    }
}

// The clients' upload waits for the store to show that it can take the answer, and the downloads wait for the
// upload: the back office has the new client before it sends the clients, and sends it back with what it gave
// it.
TEST_F(Storing, NewClientComesBackInTheSynchronisationThatSendsIt)
{
    makeRecords();
    const qsizetype clients = server.office.book.clientes.size();
    EXPECT_THAT(synchronise(), HasLine("trad.ClientesSincronizados", ":" + QString::number(clients + 1)));
    const QStringList called = server.operationsCalled();
    EXPECT_LT(called.indexOf("AdicionaClientes"), called.indexOf("SincronizadoClientes"));
    EXPECT_EQ(count("clientes"), clients + 1);
}

} // namespace
