#include "sync/DatabaseExchange.h"

#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/GlobalDAO.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "sync/SyncTest.h"

#include <QSqlQuery>

namespace {

class DatabaseExchange : public SyncTest
{
protected:
    static QString sent()
    {
        return outcomeOf([](const auto &tell) { synchronisation::sendDatabase(tell); });
    }
    static QString received()
    {
        return outcomeOf([](const auto &tell) { synchronisation::receiveDatabase(tell); });
    }

    static QByteArray localFile()
    {
        return platform::readFile(dao::GlobalDAO::databasePath()).value_or("missing");
    }
    /// Only the database is left in the storage directory, whatever became of an exchange.
    static QStringList storageFiles()
    {
        return QDir(platform::device().storageDirectory).entryList({"Tamiro*"}, QDir::Files);
    }

    /// The local file as the back office might send it back, after these statements.
    static QByteArray localFileAfter(const QStringList &statements)
    {
        dao::GlobalDAO::close();
        return madeWith(statements, localFile());
    }
};

TEST_F(DatabaseExchange, FileComesBackAsItWasSent)
{
    EXPECT_EQ(sent(), Traduz("trad.msn19"));
    // A photo large enough to pass in many pieces each way.
    dao::ClienteDAO::create({.codigo = "1"});
    query("UPDATE clientes SET foto = randomblob(3000001)");
    server.once("EnviarBaseDados", Refuse{});
    EXPECT_EQ(sent(), Traduz("trad.msn19"));
    EXPECT_EQ(sent(), Traduz("trad.msn18"));
    dao::ClienteDAO::create({.codigo = "2"});

    EXPECT_EQ(received(), Traduz("trad.msn20"));

    EXPECT_TRUE(localFile() == server.office.database);
    EXPECT_THAT(query("SELECT codigo, length(foto) FROM clientes"), ElementsAre("1|3000001"));
    EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
}

TEST_F(DatabaseExchange, LocalFileStaysUnlessASoundOneComes)
{
    dao::ClienteDAO::create({.codigo = "1"});
    const QByteArray before = localFile();
    const auto holding = [](const QVariant &cell) {
        return TableResult{{"Table", Table({"BaseDados"}, {{cell}})}};
    };
    const auto answerWith = [](const QByteArray &cell) {
        return Raw{
            .status = 200,
            .body =
                R"(<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
                "<soap:Body><ReceberBaseDadosResponse xmlns=\"http://tempuri.org/\"><ReceberBaseDadosResult>"
                "<NewDataSet xmlns=\"\"><Table><BaseDados>"
                + cell
                + "</BaseDados></Table></NewDataSet></ReceberBaseDadosResult>"
                  "</ReceberBaseDadosResponse></soap:Body></soap:Envelope>"};
    };
    const QByteArray base64 = before.toBase64();

    for (const Mishap &answer :
         {Mishap(Reply{Answer()}), Mishap(Reply{TableResult{{"Table", Table({"BaseDados"})}}}),
          Mishap(Reply{holding({})}), Mishap(Reply{holding(QByteArray("<html>"))}),
          Mishap(Reply{holding(before.left(before.size() / 2))}),
          Mishap(answerWith(base64.left(80) + "*" + base64)), Mishap(answerWith("QUJD=" + base64)),
          Mishap(Truncate{})}) {
        server.once("ReceberBaseDados", answer);
        EXPECT_NE(received(), Traduz("trad.msn20"));
        EXPECT_TRUE(localFile() == before);
        EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    }

    // The same answer, well formed, with the text cut into pieces and a line break in base64's way.
    QByteArray wrapped;
    for (qsizetype at = 0; at < base64.size(); at += 76)
        wrapped += base64.mid(at, 76) + "&#13;\n";
    server.once("ReceberBaseDados", answerWith("<!-- a file -->" + wrapped + "<![CDATA[]]>"));
    EXPECT_EQ(received(), Traduz("trad.msn20"));
    EXPECT_TRUE(localFile() == before);
}

TEST_F(DatabaseExchange, ReceivedFileHoldsTheSchemaAndNothingElse)
{
    dao::ClienteDAO::create({.codigo = "1"});
    query("UPDATE Empresa SET versao = '1.5.1'");
    const QByteArray before = localFile();
    const QStringList hostile[] = {
        {"CREATE TRIGGER cheap AFTER INSERT ON EncomendaLinhas BEGIN "
         "UPDATE EncomendaLinhas SET preco = 0.01, iva = 0 WHERE id = NEW.id; END",
         "CREATE TRIGGER vanish AFTER INSERT ON clientes BEGIN DELETE FROM clientes WHERE codigo = "
         "NEW.codigo; END"},
        {"CREATE VIEW everyone AS SELECT * FROM clientes"},
        {"CREATE TABLE notes (text)"},
        {"CREATE UNIQUE INDEX clientes_by_nome_once ON clientes (nome)"},
        {"DROP INDEX clientes_by_nome", "CREATE INDEX clientes_by_nome ON clientes (nome, codigo)"},
        {"DROP INDEX clientes_unsent", "CREATE INDEX clientes_unsent ON clientes (codigo) WHERE novo = 1"},
        {"DROP INDEX clientes_unsent", "CREATE INDEX clientes_unsent ON clientes (codigo)"},
        {"DROP INDEX clientes_by_nome", "CREATE INDEX clientes_by_nome ON clientes (nome) WHERE novo = 0"},
        {"ALTER TABLE Encomendas ADD COLUMN pago REAL DEFAULT 1"},
        {"ALTER TABLE Artigos ADD COLUMN barato GENERATED ALWAYS AS (0.01)"},
        {"DROP INDEX clientes_by_nome", "ALTER TABLE clientes DROP COLUMN nome"},
        {"DROP TABLE Centros"},
        {"ALTER TABLE Empresa DROP COLUMN versao"},
        // Only the countries.
        query("SELECT 'DROP TABLE ' || name FROM sqlite_master WHERE type = 'table' "
              "AND name NOT IN ('paises', 'sqlite_sequence')"),
    };
    for (const QStringList &statements : hostile) {
        server.office.database = localFileAfter(statements);
        EXPECT_EQ(received(), Traduz("trad.BDIncompativel")) << statements.join("; ").toStdString();
        EXPECT_TRUE(localFile() == before);
        EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    }
}

TEST_F(DatabaseExchange, ReceivedRowsWithoutTheirTextsAreStillListedAndFound)
{
    dao::ClienteDAO::create({.codigo = "2", .nome = "Beta", .morada2 = "Park"});
    // A file that the back office made may leave null what a download would store as the empty text.
    server.office.database = localFileAfter(
        {"INSERT INTO clientes (codigo, nome) VALUES ('1', 'Alfa')",
         "INSERT INTO Artigos (codigo, situacao) VALUES ('A', 0)",
         "INSERT INTO Artigos (codigo, descricao, familia, situacao) VALUES ('B', 'Belt', '01', 0)"});
    EXPECT_EQ(received(), Traduz("trad.msn20"));

    const std::pair<dao::ClienteFilter, QString> clients[] = {
        {{}, "12"},
        {{.texto = "lfa"}, "1"},
        {{.texto = "1alfa"}, "1"},
        {{.texto = "lfa", .modo = dao::ClienteFilter::inSearch}, "1"},
        {{.texto = "park"}, "2"},
    };
    for (const auto &[filter, codes] : clients)
        EXPECT_EQ(dao::ClienteDAO::getCodigosClientes(filter).join(""), codes) << codes.toStdString();
    const std::pair<dao::ArtigoFilter, QString> articles[] = {
        {{}, "AB"},
        {{.texto = "a"}, "A"},
        {{.familia = "01"}, "B"},
    };
    for (const auto &[filter, codes] : articles)
        EXPECT_EQ(dao::ArtigoDAO::getCodigosArtigos(filter).join(""), codes) << codes.toStdString();
}

TEST_F(DatabaseExchange, OlderFileIsUpgradedOnceItHasComeIn)
{
    dao::ClienteDAO::create({.codigo = "1"});
    // What the upgrade adds may be missing, and nothing else.
    server.office.database = localFileAfter({"UPDATE Empresa SET versao = '1.4.0'", "DROP TABLE Centros",
                                             "ALTER TABLE Artigos DROP COLUMN promocao",
                                             "ALTER TABLE clientes DROP COLUMN tipoDesc"});
    EXPECT_EQ(received(), Traduz("trad.msn20"));
    EXPECT_THAT(query("SELECT versao FROM Empresa"), ElementsAre("1.5.1"));
    EXPECT_THAT(query("SELECT codigo, tipoDesc FROM clientes"), ElementsAre("1|NULL"));
    EXPECT_THAT(query("SELECT count(*) FROM Centros, Artigos WHERE promocao = 0"), ElementsAre("0"));
    EXPECT_THAT(query("SELECT name FROM pragma_table_info('Artigos') WHERE name = 'promocao'"),
                ElementsAre("promocao"));

    server.office.database =
        localFileAfter({"UPDATE Empresa SET versao = '1.4.0'", "DROP INDEX clientes_by_nome",
                        "ALTER TABLE clientes DROP COLUMN nome"});
    EXPECT_EQ(received(), Traduz("trad.BDIncompativel"));
    EXPECT_THAT(query("SELECT name FROM pragma_table_info('clientes') WHERE name = 'nome'"),
                ElementsAre("nome"));
}

} // namespace
