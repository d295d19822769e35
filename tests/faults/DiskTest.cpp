#include "faults/FaultTest.h"

#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "platform/Files.h"
#include "services/soap/Fault.h"
#include "settings/ConfFile.h"

#include <sqlite3.h>

namespace {

/// Keeps the store from being written for as long as what it gives lives.
using Trouble = std::shared_ptr<void> (*)();

std::shared_ptr<void> noRoomAtAll()
{
    // Opening the store writes beside its file, to share its log; a connection that is open reads on.
    dao::GlobalDAO::sqlConnection();
    return std::make_shared<WriteLimit>(0);
}

/// Runs the statement on the store's own connection now, and on every connection opened while what it gives
/// lives, such as the worker's, which it opens for each work; and then the undoing one on the store's own.
std::shared_ptr<void> onEveryConnection(const QString &statement, const QString &undoing)
{
    static QByteArray current; // Read as a connection opens, on whatever thread.
    current = statement.toUtf8();
    using Entry = int (*)(sqlite3 *, char **, const sqlite3_api_routines *);
    static const Entry entry = [](sqlite3 *connection, char **, const sqlite3_api_routines *) {
        return sqlite3_exec(connection, current.constData(), nullptr, nullptr, nullptr);
    };
    query(statement);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(entry));
    return {nullptr, [undoing](void *) {
                sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(entry));
                query(undoing);
            }};
}

std::shared_ptr<void> noRoomToGrow()
{
    query("VACUUM"); // Or the pages that rows left free would give room.
    // SQLite raises it to the pages that there are.
    return onEveryConnection("PRAGMA max_page_count = 1",
                             "PRAGMA max_page_count = " + query("PRAGMA max_page_count").first());
}

/// File modes would not stop an administrator's process.
std::shared_ptr<void> readOnly()
{
    return onEveryConnection("PRAGMA query_only = ON", "PRAGMA query_only = OFF");
}

using Disk = FaultTest;

TEST_F(Disk, SynchronisationFailsAndSendsNothingThatItCouldNotMarkAsSent)
{
    const std::pair<Trouble, const char *> troubles[] = {{noRoomAtAll, "trad.ArmazenamentoFalhou"},
                                                         {noRoomToGrow, "trad.ArmazenamentoCheio"},
                                                         {readOnly, "trad.ArmazenamentoSoLeitura"}};
    for (const auto &[trouble, cause] : troubles) {
        SCOPED_TRACE(cause);
        server.office.book.artigos = demonstrationBook().artigos; // More than the file has room for.
        {
            const auto lasting = trouble();
            EXPECT_FALSE(synchroniseFully());
            EXPECT_FALSE(synchroniseFully());
            settle();
        }
        // In the representative's words, without the engine's.
        EXPECT_THAT(messages, Each(Traduz("trad.RespostaNaoGravada") + '\n' + Traduz(cause)));
        restartProcess();
        setUpRepresentative(server.address());
        expectNothingLost();
        expectRecovery();
        startOver();
    }
}

TEST_F(Disk, AcceptanceThatCouldNotBeStoredIsStoredBeforeAnythingGoesAgain)
{
    for (const QString &operation : uploads) {
        SCOPED_TRACE(operation.toStdString());
        server.once(operation, Hold{});
        sync->start(Mode::General);
        waitUntilHeld(operation);
        {
            const auto lasting = noRoomAtAll();
            server.release();
            settle();
            EXPECT_FALSE(synchroniseFully());
            settle();
        }
        expectNothingLost();
        expectRecovery();
        EXPECT_THAT(query("SELECT cliente, morNum, nServidor FROM Encomendas ORDER BY nEncomenda"),
                    ElementsAre("90001|1|70001", "90001|1|70002"));
        startOver();
    }
}

TEST_F(Disk, OrderThatCannotBeSavedStaysAsItWas)
{
    for (const Trouble trouble : {noRoomAtAll, noRoomToGrow, readOnly}) {
        const auto lasting = trouble();
        EXPECT_THROW(dao::EncomendaDAO::create({.nEncomenda = 1, .status = dao::StatusEncomenda::Closed},
                                               QList<dao::EncomendaLinha>(300)),
                     dao::StoreError);
        expectNothingLost();
    }
    expectRecovery();
}

TEST_F(Disk, FilesThatCannotBeReplacedStayAsTheyWere)
{
    const QByteArray settings = platform::readFile(settings::ConfFile::path()).value();
    const QByteArray database = storeAsOneFile();
    {
        const WriteLimit limit(100);
        EXPECT_FALSE(settings::ConfFile::update({{"nome", "Ana"}}));
        EXPECT_THROW(dao::GlobalDAO::replaceDatabase(database), dao::StoreError);
    }
    EXPECT_EQ(platform::readFile(settings::ConfFile::path()), settings);
    expectNothingLost();
}

TEST_F(Disk, UpgradeWithoutRoomIsNotTakenForDone)
{
    // Filling this column in takes far more room than noting the new version does.
    dao::EncomendaDAO::create({.nEncomenda = 3}, QList<dao::EncomendaLinha>(10'000));
    query("ALTER TABLE EncomendaLinhas RENAME quant TO quantidade");
    query("UPDATE Empresa SET versao = '1.4.0'");
    dao::GlobalDAO::close();
    {
        const WriteLimit limit(QFile(dao::GlobalDAO::databasePath()).size() / 2);
        soap::attempt(dao::GlobalDAO::sqlConnection);
    }
    dao::GlobalDAO::close();

    EXPECT_THAT(query("SELECT quant FROM EncomendaLinhas WHERE refArtigo = 'A'"), ElementsAre("1", "2"));
}

} // namespace
