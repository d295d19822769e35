#include "sync/DatabaseExchange.h"

#include "dao/ClienteDAO.h"
#include "dao/GlobalDAO.h"
#include "platform/Files.h"
#include "sync/SyncTest.h"

using synchronisation::receiveDatabase;
using synchronisation::sendDatabase;

namespace {

using DatabaseExchange = SyncTest;

QByteArray localFile()
{
    return platform::readFile(dao::GlobalDAO::databasePath()).value_or("missing");
}

TEST_F(DatabaseExchange, FileComesBackAsItWasSent)
{
    EXPECT_EQ(outcomeOf(sendDatabase), Traduz("trad.msn19"));
    dao::ClienteDAO::create({.codigo = "1"});
    server.once("EnviarBaseDados", Refuse{});
    EXPECT_EQ(outcomeOf(sendDatabase), Traduz("trad.msn19"));
    EXPECT_EQ(outcomeOf(sendDatabase), Traduz("trad.msn18"));
    dao::ClienteDAO::create({.codigo = "2"});

    EXPECT_EQ(outcomeOf(receiveDatabase), Traduz("trad.msn20"));

    EXPECT_TRUE(localFile() == server.office.database);
    EXPECT_THAT(query("SELECT codigo FROM clientes"), ElementsAre("1"));
}

TEST_F(DatabaseExchange, LocalFileStaysUnlessASoundOneComes)
{
    dao::ClienteDAO::create({.codigo = "1"});
    const QByteArray before = localFile();
    const auto holding = [](const QVariant &cell) {
        return TableResult{{"Table", Table({"BaseDados"}, {{cell}})}};
    };

    for (const Answer &answer :
         {Answer(), Answer(TableResult{{"Table", Table({"BaseDados"})}}), Answer(holding({})),
          Answer(holding(QByteArray("<html>"))), Answer(holding(before.left(before.size() / 2)))}) {
        server.once("ReceberBaseDados", Reply{answer});
        EXPECT_EQ(outcomeOf(receiveDatabase), Traduz("trad.BDNaoRecebida"));
        EXPECT_TRUE(localFile() == before);
    }
}

} // namespace
