#include "faults/FaultTest.h"

#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "platform/Files.h"
#include "services/soap/Fault.h"
#include "sync/DatabaseExchange.h"

#include <sys/wait.h>
#include <unistd.h>

using dao::GlobalDAO;

namespace {

class Kill : public FaultTest
{
protected:
    static QByteArray bytes() { return platform::readFile(GlobalDAO::databasePath()).value(); }

    /// Does the work in a process of its own, which is killed as soon as it writes any file past that offset.
    /// False when the work was done without that.
    static bool isKilledAt(rlim_t offset, const std::function<void()> &work)
    {
        GlobalDAO::close();
        const pid_t child = fork();
        if (child == 0) {
            const WriteLimit limit(offset, [](int) { raise(SIGKILL); });
            _exit(soap::attempt(work) ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || status == 0) << status;
        return killed;
    }

    /// Kills the work later and later, first in the journal and then in the file, until it gets through.
    void killThroughout(const std::function<void()> &work)
    {
        constexpr rlim_t stride = 30'000; // No multiple of a page, so that pages are torn too.
        const QByteArray before = bytes();
        int halfWritten = 0;
        for (rlim_t offset = 0; isKilledAt(offset, work); offset += stride) {
            SCOPED_TRACE(offset);
            halfWritten += bytes() != before;
            expectNothingLost();
            ASSERT_TRUE(bytes() == before);
        }
        EXPECT_GT(halfWritten, 0);
    }

    static void saveLongOrder()
    {
        dao::Encomenda order = dao::EncomendaDAO::getEncomendaByNumero(1).value();
        order.observacoes = "changed";
        QList<dao::EncomendaLinha> lines(300, {.refArtigo = "B"});
        lines.first().refArtigo = "A";
        dao::EncomendaDAO::create(order, lines);
    }
};

TEST_F(Kill, InAnOrderSaveLeavesTheOldOrderWhole)
{
    killThroughout(saveLongOrder);

    expectRecovery();
    EXPECT_THAT(server.office.orders.value(0).lines, SizeIs(300));
}

TEST_F(Kill, InABulkLoadLeavesTheOldRows)
{
    const Book book = makeBook({.clients = 200, .articles = 44, .documents = 200, .openItems = 200});
    dao::ContaCorrenteDAO::replaceAll(server.office.book.pendentes);

    killThroughout([&] { dao::ClienteDAO::populateDatabase(book.clientes); });
    killThroughout([&] { dao::ContaCorrenteDAO::replaceAll(book.pendentes); });

    EXPECT_EQ(count("ContasCorrentes"), book.pendentes.size());
    expectRecovery();
}

TEST_F(Kill, HalfWrittenFileIsPutRightBeforeItIsSent)
{
    const QByteArray before = bytes();
    ASSERT_TRUE(isKilledAt(before.size(), saveLongOrder));
    ASSERT_TRUE(bytes() != before);

    EXPECT_EQ(outcomeOf([](const auto &tell) { synchronisation::sendDatabase(tell); }), Traduz("trad.msn18"));

    EXPECT_TRUE(server.office.database == before);
}

} // namespace
