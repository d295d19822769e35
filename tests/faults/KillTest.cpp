#include "faults/FaultTest.h"

#include "dao/ClienteDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "platform/Files.h"
#include "services/soap/Fault.h"
#include "sync/DatabaseExchange.h"

#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

using dao::GlobalDAO;

namespace {

class Kill : public FaultTest
{
protected:
    /// Every row of the application's tables, as values.
    static QByteArray rows()
    {
        QByteArray all;
        for (const QString &table : query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                          "LIKE 'sqlite%' ORDER BY 1")) {
            const QString values =
                query("SELECT group_concat('quote(' || name || ')', \" || ',' || \") FROM pragma_table_info('"
                      + table + "')")
                    .value(0);
            all +=
                (table + ':' + query("SELECT " + values + " FROM " + table + " ORDER BY 1").join('\n') + '\n')
                    .toUtf8();
        }
        return all;
    }
    /// The file and its log, as they lie.
    static QByteArray written()
    {
        const QString path = GlobalDAO::databasePath();
        return platform::readFile(path).value_or("") + platform::readFile(path + "-wal").value_or("");
    }

    /// Does the work in a process of its own, which is killed as soon as it writes any file past that offset.
    /// False when the work was done without that.
    static bool isKilledAt(rlim_t offset, const std::function<void()> &work)
    {
        GlobalDAO::close();
        const pid_t child = fork();
        if (child == 0) {
            // Opened first, as the store is while the application runs: an opening writes beside the file.
            soap::attempt(GlobalDAO::sqlConnection);
            const WriteLimit limit(offset, [](int) { raise(SIGKILL); });
            _exit(soap::attempt(work) ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        EXPECT_TRUE(killed || status == 0) << status;
        return killed;
    }

    /// Kills the work later and later, first in the files that it writes and then in the file as the log is
    /// copied into it, until it gets through. Each kill leaves the rows that were there before the work or
    /// those that it leaves, and the next start takes them from the log.
    /// The stride is no multiple of a page, so that pages are torn too.
    void killThroughout(const std::function<void()> &work, rlim_t stride = 30'000)
    {
        const QByteArray before = rows();
        QList<QByteArray> left;
        int halfWritten = 0;
        for (rlim_t offset = 0;; offset += stride) {
            SCOPED_TRACE(offset);
            const QByteArray lying = written();
            if (!isKilledAt(offset, work))
                break;
            halfWritten += written() != lying;
            // As the next start does.
            GlobalDAO::removeLeftovers();
            expectNothingLost();
            left << rows();
        }
        const QByteArray after = rows();
        EXPECT_TRUE(std::ranges::all_of(
            left, [&](const QByteArray &each) { return each == before || each == after; }));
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
    killThroughout(saveLongOrder, 3'000);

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

TEST_F(Kill, InTakingInAReceivedFileLeavesTheOldRowsOrTheNew)
{
    // Large enough to be written in many pieces, and to differ from the rows that it replaces.
    query("UPDATE clientes SET foto = randomblob(2000)");
    query("WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 400) "
          "INSERT INTO clientes (codigo, nome, foto) SELECT 'K' || v, 'Kept', randomblob(2000) FROM n");
    const QByteArray received = storeAsOneFile();
    const QByteArray receivedRows = rows();
    // What only the log holds is among the old rows.
    query("DELETE FROM clientes WHERE nome = 'Kept'");
    dao::ClienteDAO::create({.codigo = "only in the log"});
    ASSERT_GT(QFileInfo(GlobalDAO::databasePath() + "-wal").size(), 0);

    killThroughout([&] { GlobalDAO::replaceDatabase(received); });

    EXPECT_TRUE(rows() == receivedRows);
    expectRecovery();
}

TEST_F(Kill, AfterACommitLeavesItInTheLogAndTheNextStartTakesIt)
{
    ASSERT_TRUE(isKilledAt(RLIM_INFINITY, [] {
        saveLongOrder();
        raise(SIGKILL);
    }));
    ASSERT_GT(QFileInfo(GlobalDAO::databasePath() + "-wal").size(), 0);

    EXPECT_THAT(query("SELECT observacoes, count(*) FROM Encomendas JOIN EncomendaLinhas USING (nEncomenda) "
                      "WHERE nEncomenda = 1"),
                ElementsAre("changed|300"));
}

TEST_F(Kill, HalfWrittenLogIsLeftOutOfTheFileThatIsSent)
{
    const QByteArray before = storeAsOneFile();
    const QByteArray lying = written();
    ASSERT_TRUE(isKilledAt(QFileInfo(GlobalDAO::databasePath() + "-wal").size() + 10'000, saveLongOrder));
    ASSERT_TRUE(written() != lying);

    EXPECT_EQ(outcomeOf([](const auto &tell) { synchronisation::sendDatabase(tell); }), Traduz("trad.msn18"));

    EXPECT_TRUE(server.office.database == before);
}

} // namespace
