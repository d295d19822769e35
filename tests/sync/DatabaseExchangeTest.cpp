/*
 * Tests how the store is sent to the back office as one file and how a file from there takes its
 * place. A test typically fills the store through the DAOs, lets the server keep, alter or spoil
 * the file, and compares the message told with a translated text. query looks at the result
 * through the store, whereas rowsOf and unopened close the store and read a file directly. Many
 * tests end by expecting Tamiro.db alone in the storage, so that no intermediate file stays
 * behind. The refusals also check that the local data is unchanged.
 */
#include "sync/DatabaseExchange.h"

#include "backoffice/wire/Xml.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/GlobalDAO.h"
#include "dao/MarcacaoDAO.h"
#include "dao/sql/Connection.h"
#include "dao/sql/NativeStatement.h"
#include "dao/sql/Sql.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Worker.h"
#include "sync/SyncTest.h"

#include <sqlite3.h>

#include <future>

namespace {

class DatabaseExchange : public SyncTest
{
protected:
    // The message is the whole result: here trad.msn18 stands for a file that was sent, trad.msn19
    // for one that was not, and trad.msn20 for a received file that was taken.
    static QString sent()
    {
        return outcomeOf([](const auto &tell) { synchronisation::sendDatabase(tell); });
    }
    static QString received()
    {
        return outcomeOf([](const auto &tell) { synchronisation::receiveDatabase(tell); });
    }

    // The comparisons with an earlier copy need this to give the same bytes as long as the store
    // has not changed.
    static QByteArray localFile() { return storeAsOneFile(); }

    /// The local file as the back office might send it back, after these statements.
    static QByteArray localFileAfter(const QStringList &statements)
    {
        return madeWith(statements, localFile());
    }

    /// The statements that give a table of the local file another definition, made of its own with these
    /// replacements, and keep its rows.
    static QStringList redefined(const QString &table, const QList<std::pair<QString, QString>> &changes)
    {
        // The definition is read from the store when this is called, so the lists of statements
        // have to be built while the tables still are the application's own.
        const QString own = query("SELECT sql FROM sqlite_master WHERE name = '" + table + "'").value(0);
        QString definition = own;
        for (const auto &[from, to] : changes)
            definition.replace(from, to);
        // Guards against replacements that find nothing: if the schema no longer said "preco1
        // REAL", the file would be unaltered and the test would prove nothing.
        EXPECT_NE(definition, own);
        // The old table makes way under another name, and SELECT * fits the new one because the
        // columns keep their order. Indexes follow the renamed table and disappear when it is
        // dropped.
        return {"ALTER TABLE " + table + " RENAME TO replaced", definition,
                "INSERT INTO " + table + " SELECT * FROM replaced", "DROP TABLE replaced"};
    }

    /// Every table, index and trigger, as the store holds it.
    static QStringList shape()
    {
        // Indexes that SQLite makes for a key have a null sql, and without ifnull that would turn
        // the whole joined line into null. Sorting by name makes two shapes comparable whatever
        // the order of creation.
        return query("SELECT type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_master ORDER BY name");
    }

    /// What a file holds, read without the store, which would upgrade it first.
    static QStringList rowsOf(const QString &path, const QString &statement)
    {
        dao::GlobalDAO::close();
        QStringList rows;
        sqlite3 *file = dao::openConnection(path, dao::Access::ReadWrite);
        try {
            dao::NativeStatement(file, statement).run([&](sqlite3_stmt *row) {
                rows << dao::Row(row).value(0).toString();
            });
        } catch (const dao::StoreError &error) {
            // The error ends as a test failure and not as an exception, so the connection is
            // closed below either way and the rows read so far are returned.
            ADD_FAILURE() << statement.toStdString() << ": " << error.what();
        }
        sqlite3_close_v2(file);
        return rows;
    }
    static QStringList rowsOf(const QByteArray &file, const QString &statement)
    {
        const QString path = platform::device().userDirectory + "/inspected.db";
        EXPECT_TRUE(platform::writeFile(path, file));
        return rowsOf(path, statement);
    }
    static QStringList unopened(const QString &statement)
    {
        return rowsOf(dao::GlobalDAO::databasePath(), statement);
    }

    /// A new order with a line, saved and then marked as sent, as the editor and an upload do; gives its
    /// number.
    static int saveAndSendOrder()
    {
        // The check that follows wants a number above every stored one. With orders "1" to "10"
        // kept as text the largest text is "9"; counting on from that would give 10, which exists,
        // and the count would be 1 instead of 0.
        dao::Encomenda order{.nEncomenda = dao::EncomendaDAO::proximoNumero(),
                             .tipo = dao::TipoDossie::Encomenda,
                             .cliente = "C",
                             .status = dao::StatusEncomenda::Released};
        EXPECT_THAT(
            query(QString("SELECT count(*) FROM Encomendas WHERE nEncomenda >= %1").arg(order.nEncomenda)),
            ElementsAre("0"));
        dao::EncomendaDAO::create(order, {{.refArtigo = "A", .quantidade = 2}});
        order.sincronizada = true;
        // This second call passes no lines. The order's line has to survive it, since a later
        // check still counts one line beside the mark.
        dao::EncomendaDAO::create(order);
        return order.nEncomenda;
    }
};

TEST_F(DatabaseExchange, FileComesBackAsItWasSent)
{
    // Nothing has been stored by this test yet, and sending then ends with the same message as the
    // refused call below.
    EXPECT_EQ(sent(), Traduz("trad.msn19"));
    // A photo large enough to pass in many pieces each way.
    dao::ClienteDAO::create({.codigo = "1"});
    query("UPDATE clientes SET foto = randomblob(3000001)");
    server.once("EnviarBaseDados", Refuse{});
    EXPECT_EQ(sent(), Traduz("trad.msn19"));
    EXPECT_EQ(sent(), Traduz("trad.msn18"));
    // This client is newer than the file that was sent, so it must be gone once that file has come
    // back: only client 1 with its photo is expected.
    dao::ClienteDAO::create({.codigo = "2"});

    EXPECT_EQ(received(), Traduz("trad.msn20"));

    EXPECT_THAT(query("SELECT codigo, length(foto) FROM clientes"), ElementsAre("1|3000001"));
    EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    // The received rows are in the file, and the log is emptied.
    EXPECT_GT(QFileInfo(dao::GlobalDAO::databasePath()).size(), 3000001);
    // QFileInfo gives a size of 0 for a missing file as well, so the log may be empty or absent.
    EXPECT_EQ(QFileInfo(dao::GlobalDAO::databasePath() + "-wal").size(), 0);
}

TEST_F(DatabaseExchange, FileThatIsSentStandsAloneWithEveryCommittedRowAlsoThoseOnlyTheLogHolds)
{
    dao::ClienteDAO::create({.codigo = "1"});
    // The checkpoint moves client 1 into the main file, which leaves client 2 in the log alone.
    // The assertion on the log's size makes sure of this; a plain copy of the main file would then
    // lack client 2.
    dao::GlobalDAO::checkpoint();
    dao::ClienteDAO::create({.codigo = "2"});
    ASSERT_GT(QFileInfo(dao::GlobalDAO::databasePath() + "-wal").size(), 0);

    EXPECT_EQ(sent(), Traduz("trad.msn18"));

    const QByteArray &file = server.office.database;
    // The header's versions for reading and writing: 1 calls for no log beside the file.
    ASSERT_GT(file.size(), 20);
    // A store that keeps a write-ahead log has 2 in both of these bytes.
    EXPECT_EQ(file.mid(18, 2), QByteArray("\x01\x01"));
    EXPECT_THAT(rowsOf(file, "PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_THAT(rowsOf(file, "SELECT codigo FROM clientes ORDER BY codigo"), ElementsAre("1", "2"));
    // The pattern would also match a log or shared memory file beside the copy, not only the copy
    // itself.
    EXPECT_THAT(QDir(platform::device().userDirectory).entryList({"inspected*"}, QDir::Files),
                ElementsAre("inspected.db"));
    EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
}

TEST_F(DatabaseExchange, CopyThatIsSentIsOneStateOfTheStoreThoughOthersCommitBetweenItsSteps)
{
    // Enough rows for the copy to take several steps of a megabyte or so.
    for (int codigo = 1; codigo <= 40; ++codigo)
        dao::ClienteDAO::create(
            {.codigo = QString::number(codigo), .nome = QString(100'000, QChar('a' + codigo % 26))});
    QList<std::pair<qint64, qint64>> told;
    // The names come to about 4 MB, 40 times 100,000 characters. Each of the first three reports
    // commits another client while the copy is under way: the list holds 1, 2 and then 3 entries
    // by then, which gives the codes 101, 102 and 103.
    const QString copy = dao::GlobalDAO::copyDatabase([&](qint64 done, qint64 total) {
        told.append({done, total});
        // This thread's connection is not the one that copies.
        if (told.size() <= 3)
            dao::ClienteDAO::create({.codigo = QString::number(100 + told.size())});
    });

    // With more than three reports, the third commit fell before the end of the copy and not after
    // it.
    ASSERT_GT(told.size(), 3);
    for (qsizetype step = 1; step < told.size(); ++step) {
        // SQLite starts a backup again when another connection changes its source between steps.
        // The count of what is done would then fall back, or the total would change, so steady
        // growth towards one total shows that the copy went through once.
        EXPECT_GT(told[step].first, told[step - 1].first) << step;
        EXPECT_EQ(told[step].second, told[0].second) << step;
    }
    EXPECT_EQ(told.last().first, told.last().second);
    EXPECT_THAT(rowsOf(copy, "PRAGMA integrity_check"), ElementsAre("ok"));
    EXPECT_EQ(rowsOf(copy, "SELECT count(*) FROM clientes WHERE codigo IN ('101', '102', '103')"),
              QStringList("0"));
    // The copy has the 40 clients from before it began, while the store has 43 with those
    // committed meanwhile.
    EXPECT_EQ(rowsOf(copy, "SELECT count(*) FROM clientes"), QStringList("40"));
    EXPECT_THAT(query("SELECT count(*) FROM clientes"), ElementsAre("43"));
}

TEST_F(DatabaseExchange, SoundFileThatComesTakesThePlaceOfADamagedOrForeignOne)
{
    dao::ClienteDAO::create({.codigo = "1"});
    // The sound file has to be with the server before the local one is spoilt, as it is what comes
    // back in both rounds.
    EXPECT_EQ(sent(), Traduz("trad.msn18"));
    for (const QByteArray &local :
         {QByteArray("<html>Not found</html>"), madeWith({"CREATE TABLE songs (title)"})}) {
        dao::GlobalDAO::deleteDatabase();
        ASSERT_TRUE(platform::writeFile(dao::GlobalDAO::databasePath(), local));
        // Shows that the store really cannot be used before the exchange. The first content is no
        // database at all; the second is a valid one without the application's tables.
        EXPECT_THROW(dao::ClienteDAO::getAllClientes(), dao::StoreError);

        EXPECT_EQ(received(), Traduz("trad.msn20"));
        EXPECT_THAT(query("SELECT codigo FROM clientes"), ElementsAre("1"));
        EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    }
}

TEST_F(DatabaseExchange, WindowGoesOnWhileTheWorkerCopiesDecodesAndChecks)
{
    dao::ClienteDAO::create({.codigo = "1"});
    std::optional<QString> told;
    const auto tell = [&](const QString &message) { told = message; };

    // The worker is held before the send is asked for, so a sending file that already existed at
    // this point would have been made on the window's thread.
    auto held = holdWorker();
    synchronisation::sendDatabase(tell);
    EXPECT_FALSE(QFile::exists(dao::GlobalDAO::sendingPath()));
    held->set_value();
    ASSERT_TRUE(waitUntil([&] { return told.has_value(); }));
    EXPECT_EQ(told, Traduz("trad.msn18"));

    // The answer is decoded, and then the received file checked, while the window goes on.
    dao::ClienteDAO::create({.codigo = "2"});
    const QByteArray before = localFile();
    told.reset();
    held = holdWorker();
    std::shared_ptr<std::promise<void>> heldAtCheck;
    // The translated line has a placeholder, so only the part before the first percent sign can be
    // compared.
    const QString checking = Traduz("trad.VerificandoBD").section('%', 0, 0);
    synchronisation::receiveDatabase(tell, [&](const QString &line) {
        // The worker is held on the first such line only. A second hold would replace the promise,
        // and the wait for the first would end with it.
        if (line.startsWith(checking) && !heldAtCheck)
            heldAtCheck = holdWorker();
    });
    // One waiting piece of work means that the answer has come and its decoding is queued behind
    // the hold. The wait also ends when a message is told, so an exchange that finishes too early
    // fails at the next line instead of running into the deadline.
    ASSERT_TRUE(waitUntil([&] { return platform::workWaiting() == 1 || told; }));
    EXPECT_FALSE(told);
    EXPECT_FALSE(heldAtCheck);
    held->set_value();
    // Letting go of the first hold lets the decoding run. The line about checking then takes the
    // second hold, and the check itself is the one piece of work waiting behind it.
    ASSERT_TRUE(waitUntil([&] { return (heldAtCheck && platform::workWaiting() == 1) || told; }));
    EXPECT_FALSE(told);
    // The received file is complete but not yet checked, so the local one must still be in place,
    // client 2 included.
    EXPECT_TRUE(localFile() == before);
    // No second hold exists if the exchange ended early, and the pointer is then null.
    if (heldAtCheck)
        heldAtCheck->set_value();
    ASSERT_TRUE(waitUntil([&] { return told.has_value(); }));
    EXPECT_EQ(told, Traduz("trad.msn20"));
    EXPECT_THAT(query("SELECT codigo FROM clientes ORDER BY codigo"), ElementsAre("1"));
    EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
}

TEST_F(DatabaseExchange, LocalFileStaysUnlessASoundOneComes)
{
    dao::ClienteDAO::create({.codigo = "1"});
    const QByteArray before = localFile();
    const auto holding = [](const QVariant &cell) {
        return TableResult{{"Table", Table({"BaseDados"}, {{cell}})}};
    };
    // The envelope is written out by hand so that the cell's text reaches the client exactly as
    // given, with faults or markup that a table built from values could not carry.
    const auto answerWith = [](const QByteArray &cell) {
        return Raw{
            .status = 200,
            .body =
                R"(<?xml version="1.0"?><soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">)"
                "<soap:Body><ReceberBaseDadosResponse xmlns=\""
                + backoffice::serviceNamespace.toUtf8()
                + "\"><ReceberBaseDadosResult>"
                  "<NewDataSet xmlns=\"\"><Table><BaseDados>"
                + cell
                + "</BaseDados></Table></NewDataSet></ReceberBaseDadosResult>"
                  "</ReceberBaseDadosResponse></soap:Body></soap:Envelope>"};
    };
    const QByteArray base64 = before.toBase64();
    Raw inAnotherNamespace = answerWith(base64);
    inAnotherNamespace.body.replace("<BaseDados>", "<c:BaseDados xmlns:c='urn:other'>")
        .replace("</BaseDados>", "</c:BaseDados>");

    // The faults move inwards: no table, a table without a row, a null cell, bytes that are no
    // database, half a database, a character outside base64, padding before the end, and the
    // cell's element in a foreign namespace. The last answer breaks off.
    for (const Mishap &answer :
         {Mishap(Reply{Answer()}), Mishap(Reply{TableResult{{"Table", Table({"BaseDados"})}}}),
          Mishap(Reply{holding({})}), Mishap(Reply{holding(QByteArray("<html>"))}),
          Mishap(Reply{holding(before.left(before.size() / 2))}),
          Mishap(answerWith(base64.left(80) + "*" + base64)), Mishap(answerWith("QUJD=" + base64)),
          Mishap(inAnotherNamespace), Mishap(Truncate{})}) {
        server.once("ReceberBaseDados", answer);
        // Only the message of success is ruled out, so the wording may differ between the faults.
        EXPECT_NE(received(), Traduz("trad.msn20"));
        EXPECT_TRUE(localFile() == before);
        EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    }

    // The same answer in each form that XML allows: on one line, in one section of character data, cut into
    // pieces of text and sections with line breaks in base64's way.
    QByteArray wrapped;
    QByteArray sections;
    // The text is cut every 76 characters. A parser turns a literal carriage return in text into a
    // line feed, so wrapped uses a character reference to keep it; in a CDATA section references
    // are not resolved, so the raw characters stand there. A comment follows the sections at 0,
    // 152, 304 and so on, that is, every second one.
    for (qsizetype at = 0; at < base64.size(); at += 76) {
        wrapped += base64.mid(at, 76) + "&#13;\n";
        sections += "<![CDATA[" + base64.mid(at, 76) + "\r\n]]>" + (at % 152 == 0 ? "<!-- - -->" : "");
    }
    for (const QByteArray &cell :
         {base64, "<![CDATA[" + base64 + "]]>", "<!-- a file -->" + wrapped + "<![CDATA[]]>", sections}) {
        SCOPED_TRACE(cell.left(40).toStdString());
        server.once("ReceberBaseDados", answerWith(cell));
        EXPECT_EQ(received(), Traduz("trad.msn20"));
        EXPECT_THAT(query("SELECT codigo FROM clientes"), ElementsAre("1"));
        EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    }
}

TEST_F(DatabaseExchange, DeviceWithoutRoomForTheFileSaysItsStorageIsFull)
{
    dao::ClienteDAO::create({.codigo = "1"});
    EXPECT_EQ(sent(), Traduz("trad.msn18"));
    const QByteArray before = localFile();
    // Each in its turn has no room: the answer as it comes, and the file that it holds.
    for (const QString &path : {dao::GlobalDAO::answerPath(), dao::GlobalDAO::receivedPath()}) {
        SCOPED_TRACE(path.toStdString());
        // On Linux every write to /dev/full fails for want of space. The link puts that failure at
        // one path at a time, and the rest of the storage goes on working.
        ASSERT_TRUE(QFile::link("/dev/full", path));
        EXPECT_THAT(received().toStdString(), HasSubstr(Traduz("trad.ArmazenamentoCheio").toStdString()));
        // This removes the link and not the device, and it leaves the path free for the next
        // round.
        QFile::remove(path);
        EXPECT_TRUE(localFile() == before);
    }
}

TEST_F(DatabaseExchange, ReceivedFileHoldsTheSchemaAndNothingElse)
{
    dao::ClienteDAO::create({.codigo = "1"});
    // An upgrade brings a file to 1.5.1, as later tests show. With that version set, the altered
    // files count as current: a missing Centros is refused here, though the same gap is filled in
    // an older file.
    query("UPDATE Empresa SET versao = '1.5.1'");
    const QByteArray before = localFile();
    // Each entry is applied to a fresh copy of the local file. Several index entries keep the
    // known name and change the columns or the condition, so a comparison by name would let them
    // through. The last entry asks the store for one DROP statement per table; sqlite_sequence is
    // left out because SQLite does not let it be dropped.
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

TEST_F(DatabaseExchange, ReceivedRowsComeInTheApplicationsOwnTablesWhateverTheFileDeclares)
{
    dao::ClienteDAO::create({.codigo = "C", .nome = "Cliente"});
    dao::EncomendaDAO::create({.nEncomenda = 1, .tipo = dao::TipoDossie::Encomenda, .cliente = "C"},
                              {{.refArtigo = "A", .quantidade = 1}});
    query("INSERT INTO Artigos (codigo, preco1) VALUES ('A', 12.5)");
    // As the file stands once the store has opened it again, and so upgraded it.
    dao::GlobalDAO::close();
    const QStringList own = shape();

    // All the statements are built before the loop, but the rows carry over: the order saved at
    // the end of one round is in the file of the next. That is why the second entry deletes the
    // orders above 1 before it makes cliente the key, as two orders of client C would collide, and
    // why the third first clears the mark that its CHECK forbids. Version 1.10.0 in the last entry
    // sorts before 1.5.1 as text but after it as numbers.
    const QStringList declared[] = {
        // While there is one line.
        redefined("EncomendaLinhas", {{"descricao VARCHAR(100)", "descricao VARCHAR(100), CHECK (id <= 1)"}}),
        QStringList{"DELETE FROM Encomendas WHERE nEncomenda > 1"}
            + redefined("Encomendas", {{"nEncomenda INTEGER PRIMARY KEY", "nEncomenda INTEGER"},
                                       {", cliente VARCHAR(20)", ", cliente VARCHAR(20) PRIMARY KEY"}}),
        QStringList{"UPDATE Encomendas SET sincronizada = 0"}
            + redefined("Encomendas",
                        {{"sincronizada bit", "sincronizada bit CHECK (sincronizada IS NOT 1)"}}),
        redefined("EncomendaLinhas",
                  {{"nEncomenda INTEGER", "nEncomenda INTEGER REFERENCES Encomendas ON DELETE CASCADE"}}),
        redefined("clientes",
                  {{"codigo VARCHAR(20) PRIMARY KEY", "codigo VARCHAR(20) PRIMARY KEY COLLATE NOCASE"}}),
        redefined("Artigos", {{"preco1 REAL", "preco1 TEXT"}}) << "UPDATE Artigos SET preco1 = '12.50'",
        // Orders "1" to "10", of which "9" is the largest text.
        redefined("Encomendas", {{"nEncomenda INTEGER PRIMARY KEY", "nEncomenda TEXT PRIMARY KEY"}})
            << "WITH RECURSIVE n(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM n WHERE v < 10) "
               "INSERT OR IGNORE INTO Encomendas (nEncomenda, cliente, tipo) SELECT v, 'C', 1 FROM n"
            << "UPDATE Encomendas SET nEncomenda = nEncomenda || ''",
        {"ALTER TABLE clientes ADD COLUMN extra TEXT"},
        {"DROP INDEX clientes_by_nome", "CREATE INDEX clientes_by_nome ON clientes (nome COLLATE NOCASE)"},
        {"ANALYZE", "UPDATE sqlite_stat1 SET stat = '1 1'"},
        {"UPDATE Empresa SET versao = '1.10.0'"},
    };
    for (const QStringList &statements : declared) {
        SCOPED_TRACE(statements.join("; ").toStdString());
        server.office.database = localFileAfter(statements);
        // The expected orders are read from the file itself, since the rounds add to them. The
        // cast sorts them as numbers; as text, "10" would come before "2".
        const QStringList orders =
            rowsOf(server.office.database, "SELECT CAST(nEncomenda AS INTEGER) FROM Encomendas ORDER BY 1");
        // Later rounds build on this one's result, so a failure here ends the test.
        ASSERT_EQ(received(), Traduz("trad.msn20"));

        // Added columns, checks, foreign keys and collations must all have been left behind, while
        // the rows themselves came in.
        EXPECT_EQ(shape(), own);
        EXPECT_EQ(query("SELECT nEncomenda FROM Encomendas ORDER BY nEncomenda"), orders);
        // One entry stores the price as the text '12.50'; it has to arrive as the number 12.5.
        EXPECT_THAT(query("SELECT typeof(preco1), preco1 FROM Artigos"), ElementsAre("real|12.5"));
        // A new number above every stored one, a line, and the mark of an upload.
        const int number = saveAndSendOrder();
        EXPECT_THAT(query(QString("SELECT sincronizada, count(id) FROM Encomendas JOIN EncomendaLinhas "
                                  "USING (nEncomenda) WHERE nEncomenda = %1")
                              .arg(number)),
                    ElementsAre("1|1"));
    }
}

TEST_F(DatabaseExchange, ReceivedFileWhoseValuesOrKeysDoNotFitIsRefused)
{
    dao::ClienteDAO::create({.codigo = "C", .nome = "Cliente"});
    dao::EncomendaDAO::create({.nEncomenda = 1, .tipo = dao::TipoDossie::Encomenda, .cliente = "C"},
                              {{.refArtigo = "A", .quantidade = 1}});
    query("UPDATE Empresa SET versao = '1.5.1'");
    const QStringList before = query("SELECT nEncomenda FROM Encomendas");
    // Some values are out of range: 9223372036854775807 is the largest 64-bit integer, 2147483648
    // is one more than a 32-bit one holds, and 9e999 becomes infinity. Others have the wrong type,
    // such as '1,5', which stays text because of its comma, or the blob x'00' as a name. The
    // second order 1 is possible only because that table gave up its key, and it would collide in
    // the application's own. A null codigo gets in because SQLite allows null in a primary key
    // that is not an integer one.
    const QStringList misfits[] = {
        {"UPDATE Encomendas SET nEncomenda = 9223372036854775807"},
        {"UPDATE Encomendas SET nEncomenda = 1000000000"},
        {"UPDATE EncomendaLinhas SET nEncomenda = -1000000000"},
        {"UPDATE sqlite_sequence SET seq = 9223372036854775807"},
        {"UPDATE clientes SET tabpreco = 2147483648"},
        redefined("Encomendas", {{"nEncomenda INTEGER PRIMARY KEY", "nEncomenda TEXT PRIMARY KEY"}})
            << "UPDATE Encomendas SET nEncomenda = 'um'",
        redefined("Encomendas", {{"nEncomenda INTEGER PRIMARY KEY", "nEncomenda INTEGER"}})
            << "INSERT INTO Encomendas (nEncomenda, cliente) VALUES (1, 'C')",
        {"INSERT INTO clientes (codigo) VALUES (NULL)"},
        {"INSERT INTO Artigos (codigo, preco1) VALUES ('A', 'barato')"},
        {"INSERT INTO Artigos (codigo, preco1) VALUES ('A', 9e999)"},
        {"INSERT INTO Artigos (codigo, novidade) VALUES ('A', 0.5)"},
        {"INSERT INTO clientes (codigo, nome) VALUES ('D', x'00')"},
        {"UPDATE EncomendaLinhas SET quant = '1,5'"},
    };
    for (const QStringList &statements : misfits) {
        SCOPED_TRACE(statements.join("; ").toStdString());
        server.office.database = localFileAfter(statements);
        EXPECT_EQ(received(), Traduz("trad.BDIncompativel"));
        EXPECT_EQ(query("SELECT nEncomenda FROM Encomendas"), before);
        EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    }
    // Nothing that the store counts on from is left at the end of its range, whatever a download brought.
    query("UPDATE Encomendas SET nEncomenda = 999999999");
    query("INSERT INTO Marcacoes (id) VALUES (-999999999)");
    // After 999999999 the next order would be 1000000000, a number that the list above refuses.
    // Appointments end at the negative limit, so their numbers run downwards. Both calls have to
    // throw and not hand out such a number.
    EXPECT_THROW(dao::EncomendaDAO::proximoNumero(), dao::StoreError);
    EXPECT_THROW(dao::MarcacaoDAO::proximoID(), dao::StoreError);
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

    // The codes are joined, so "12" means clients 1 and 2. Client 1 has only a code and a name; in
    // SQL, joining a null to a text gives null, and a search that did so would lose this client.
    // "1alfa" is found across the code and the name together, whatever the case.
    const std::pair<dao::ClienteFilter, QString> clients[] = {
        {{}, "12"},
        {{.texto = "lfa"}, "1"},
        {{.texto = "1alfa"}, "1"},
        {{.texto = "lfa", .modo = dao::ClienteFilter::inSearch}, "1"},
        {{.texto = "park"}, "2"},
    };
    for (const auto &[filter, codes] : clients)
        EXPECT_EQ(dao::ClienteDAO::getCodigosClientes(filter).join(""), codes) << codes.toStdString();
    // Article A has neither description nor family. It must still be listed and be found by its
    // code, but not under family 01.
    const std::pair<dao::ArtigoFilter, QString> articles[] = {
        {{}, "AB"},
        {{.texto = "a"}, "A"},
        {{.familia = "01"}, "B"},
    };
    for (const auto &[filter, codes] : articles)
        EXPECT_EQ(dao::ArtigoDAO::getCodigosArtigos(filter).join(""), codes) << codes.toStdString();
}

TEST_F(DatabaseExchange, FileWithoutAVersionIsUpgradedBeforeItIsTaken)
{
    dao::ClienteDAO::create({.codigo = "C", .nome = "Cliente"});
    // Dropping Empresa takes the version away altogether. The column and the table removed with it
    // are things that the upgrade can add again.
    server.office.database = localFileAfter(
        {"DROP TABLE Empresa", "ALTER TABLE clientes DROP COLUMN tipoDesc", "DROP TABLE Centros"});
    EXPECT_EQ(received(), Traduz("trad.msn20"));

    // As the file lies, before the store opens it.
    EXPECT_THAT(unopened("SELECT versao FROM Empresa"), ElementsAre("1.5.1"));
    EXPECT_THAT(unopened("SELECT name FROM pragma_table_info('clientes') WHERE name = 'tipoDesc'"),
                ElementsAre("tipoDesc"));
    // The count is 0 for an empty table, whereas a missing one would make the statement fail.
    EXPECT_THAT(unopened("SELECT count(*) FROM Centros"), ElementsAre("0"));
    EXPECT_THAT(dao::ClienteDAO::getCodigosClientes({}), ElementsAre("C"));
    const int number = saveAndSendOrder();
    // The optional is asserted before the next line reads through it.
    ASSERT_TRUE(dao::EncomendaDAO::getEncomenda(number));
    EXPECT_EQ(dao::EncomendaDAO::getEncomenda(number)->cliente, "C");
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
    // Both tables are empty, so the 0 says little in itself; the statement would fail if Centros
    // or the column promocao were missing.
    EXPECT_THAT(query("SELECT count(*) FROM Centros, Artigos WHERE promocao = 0"), ElementsAre("0"));
    EXPECT_THAT(query("SELECT name FROM pragma_table_info('Artigos') WHERE name = 'promocao'"),
                ElementsAre("promocao"));

    // The index has to go first, as SQLite refuses to drop a column that an index uses. The
    // upgrade does not supply nome, so the older version is no excuse and the file is refused.
    server.office.database =
        localFileAfter({"UPDATE Empresa SET versao = '1.4.0'", "DROP INDEX clientes_by_nome",
                        "ALTER TABLE clientes DROP COLUMN nome"});
    EXPECT_EQ(received(), Traduz("trad.BDIncompativel"));
    EXPECT_THAT(query("SELECT name FROM pragma_table_info('clientes') WHERE name = 'nome'"),
                ElementsAre("nome"));
}

TEST_F(DatabaseExchange, FileGrownWithFreePagesComesInInEachForm)
{
    // The benchmark's answers at their bound are made so, from the file sent.
    dao::ClienteDAO::create({.codigo = "1"});
    ASSERT_EQ(sent(), Traduz("trad.msn18"));
    for (const CellForm form : {CellForm::OneLine, CellForm::OneSection, CellForm::Pieces}) {
        SCOPED_TRACE(int(form));
        // The size is 3 times 1,048,576, or 3,145,728 bytes, for a store with a single client.
        // Whichever form carries the cell, the free pages must neither stop the file from being
        // taken nor change its rows.
        server.once("ReceberBaseDados", Grown{.size = 3 << 20, .form = form});
        EXPECT_EQ(received(), Traduz("trad.msn20"));
        EXPECT_THAT(query("SELECT codigo FROM clientes"), ElementsAre("1"));
        EXPECT_THAT(storageFiles(), ElementsAre("Tamiro.db"));
    }
}

} // namespace
