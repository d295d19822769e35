/*
 * Drives the synchroniser against a scripted back office and checks what a download leaves behind
 * on the device. A test fills the office's book or sets up a mishap for a named operation, runs a
 * mode, and then compares the local tables with the fixture's reports, messages and
 * acknowledgements. Mishaps must be in place before the step that makes the call. A general run
 * pauses at a question about documents, and fetches them only after the answer. Acknowledgements
 * travel beside the other calls, so a test that counts them may have to wait for them even when
 * the procedure has ended.
 */
#include "sync/SyncTest.h"

#include "Classes/VariaveisGlobais.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"
#include "dao/ContaCorrenteDAO.h"
#include "dao/EncomendaDAO.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "services/webservice1/WebService1.h"
#include "settings/ConfFile.h"

#include <QScopeGuard>

namespace {

using Download = SyncTest;

TEST_F(Download, GeneralSynchronisationStoresReportsAndAcknowledgesEveryTable)
{
    // With pages of 500 rows, 1000 clients fill exactly two pages and 1200 documents end in a page
    // of 200, so both ways of reaching the last page are covered.
    server.office.book =
        makeBook({.clients = 1000, .articles = 50, .documents = 1200, .openItems = 9, .appointments = 4});
    const Book &book = server.office.book;

    // The run comes to rest at the question with an empty status line. Neither the report nor the
    // documents exist until the answer is given.
    run(Mode::General);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(sync->status(), "");
    sync->answerDocuments(true);
    waitUntilIdle();

    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_EQ(reports[0].count("; "), 20);
    EXPECT_TRUE(reports[0].endsWith("; " + Traduz("trad.Documentos") + ": 1200"));
    EXPECT_EQ(sync->status(), Traduz("trad.SincronizacaoConcluida"));
    // The separator is part of each case because some report lines put a space before the colon
    // and others do not, and the text is compared exactly.
    const struct
    {
        const char *table, *label, *separator;
        qsizetype rows;
    } tables[] = {
        {"clientes", "trad.ClientesSincronizados", ":", 1000},
        {"Artigos", "trad.Artigos", ":", 50},
        {"paises", "trad.Paises", ":", book.paises.size()},
        {"CondPag", "trad.CondPagamento", ":", book.condPag.size()},
        {"CondEntrega", "trad.CondEntrega", ":", book.condEntrega.size()},
        {"Cores", "trad.Cores", ":", book.cores.size()},
        {"Tamanhos", "trad.Tamanhos", ":", book.tamanhos.size()},
        {"Familias", "trad.Familias", ":", book.familias.size()},
        {"Marcacoes", "trad.Marcacoes", ":", 4},
        {"Assuntos", "trad.Assuntos", ":", book.assuntos.size()},
        {"Moradas", "trad.Moradas", ":", book.moradas.size()},
        {"Tipos", "trad.Tipos", ":", book.tipos.size()},
        {"ContasCorrentes", "trad.ContasCorrentes", ":", 9},
        {"Zonas", "trad.Zonas", " :", book.zonas.size()},
        {"Catalogos", "trad.Catalogos", " :", book.catalogos.size()},
        {"Centros", "Centros", " :", book.centros.size()},
    };
    // The stored rows and the reported number are checked apart, since a report could show the
    // right total while the table holds something else.
    for (const auto &[table, label, separator, rows] : tables) {
        EXPECT_EQ(count(table), rows) << table;
        EXPECT_THAT(reports[0], HasLine(label, separator + QString::number(rows))) << table;
    }
    EXPECT_EQ(count("TaxasIVA"), book.taxasIVA.size());
    EXPECT_EQ(count("DocumentosLinha"), book.documentosLinha.size());
    EXPECT_EQ(count("Documentos"), 1200);

    // One code per acknowledged page. CLI occurs three times because a full page is followed by
    // another request: 500, 500, then an empty one. DOC occurs three times for 500, 500 and 200.
    QStringList codes =
        QString("CLI CLI CLI ART PAI CPA CEN COR TAM FAM MAR ASS MOR TAB CCR ZON DOC DOC DOC").split(' ');
    // The division gives the full pages and the 1 adds the short or empty page that ends the
    // download: 1000 lines give 1000 / 500 + 1 = 3, and 1200 lines also give 3.
    codes += QStringList(book.documentosLinha.size() / pageSize + 1, "DLI");
    // Waits for at least the expected number, then compares without order, because tables are
    // downloaded side by side and their acknowledgements arrive in no fixed sequence.
    EXPECT_TRUE(waitUntil([&] { return acknowledged().size() >= codes.size(); }));
    EXPECT_THAT(acknowledged(), UnorderedElementsAreArray(codes));
}

TEST_F(Download, PagedDownloadShowsTheRowsReceivedSoFar)
{
    // More than two pages of clients and of documents, so the second request is not the last and
    // the running total of 500 differs from the final one.
    server.office.book = makeBook({.clients = 1200, .articles = 5, .documents = 1200});
    QStringList shown;
    QObject::connect(&*sync, &synchronisation::Synchroniser::changed, [&] { shown << sync->status(); });
    // What the status line has shown by the time the next page is asked for.
    const auto shownBeforeSecondPage = [&](const QString &operation) {
        // A held second request means that the first page has been dealt with, so the status lines
        // gathered up to here belong to that page.
        EXPECT_TRUE(waitUntil([&] { return server.held(operation) == 1; })) << operation.toStdString();
        server.release(operation);
        // Handing the list over also empties it, so the check on documents cannot be met by a line
        // shown during the client download.
        return std::exchange(shown, {});
    };

    // The 2 picks the second call of the operation, which asks for the second page; the first is
    // answered normally.
    server.once("SincronizadoClientes", Hold{}, 2);
    sync->start(Mode::General);
    EXPECT_THAT(shownBeforeSecondPage("SincronizadoClientes"),
                Contains(Traduz("trad.ClientesSincronizados") + ":500"));
    // Starting does not wait for the procedure, so the question has to be awaited before it can be
    // answered.
    EXPECT_TRUE(waitUntil([&] { return questions == 1; }));

    // Set before the answer, because answering starts the document download and the second page
    // could otherwise go by unheld.
    server.once("SincronizadoDocumentos", Hold{}, 2);
    sync->answerDocuments(true);
    // The lines of the documents are paged too, and their total must have appeared by now, which
    // shows that they are fetched ahead of the documents themselves.
    EXPECT_THAT(shownBeforeSecondPage("SincronizadoDocumentos"),
                AllOf(Contains(Traduz("trad.LinhasDocumentos") + ":500"),
                      Contains(Traduz("trad.Documentos") + ": 500")));
    waitUntilIdle();
    ASSERT_THAT(reports, SizeIs(1));
    EXPECT_TRUE(reports[0].endsWith("; " + Traduz("trad.Documentos") + ": 1200"));
}

TEST_F(Download, AnswerWithoutAValueCountsAsZeroAndIsNotAcknowledged)
{
    // One old item is stored first, so that the count of zero at the end proves a removal and not
    // merely an empty table.
    dao::ContaCorrenteDAO::replaceAll(Table({"ID", "Debito"}, {{"paid since", 1.0}}));
    for (const char *operation : {"SincronizadoClientes", "SincronizadoZonas", "SincronizadoPendentes",
                                  "SincronizadoDocumentosLinha"})
        server.always(operation, Reply{});

    run(Mode::General);
    sync->answerDocuments(true);
    waitUntilIdle();

    ASSERT_THAT(reports,
                ElementsAre(AllOf(HasLine("trad.ClientesSincronizados", ":0"), HasLine("trad.Zonas", " :0"),
                                  HasLine("trad.ContasCorrentes", ":0"))));
    // The open items are what the back office holds now: none.
    EXPECT_EQ(count("ContasCorrentes"), 0);
    EXPECT_TRUE(reports[0].endsWith(Traduz("trad.Documentos") + ": 0"));
    // With no document lines received, the documents are not even requested, yet the report still
    // closes with a total of 0.
    EXPECT_THAT(server.calls("SincronizadoDocumentos"), IsEmpty());
    // None of the four codes may occur at all: an answer without a value counts as zero rows but
    // leaves nothing to acknowledge.
    EXPECT_THAT(acknowledged(), Each(Not(AnyOf("CLI", "ZON", "CCR", "DLI"))));
}

/// The table as a back office may send it: with the key of some rows missing, or empty.
Table withKeysDropped(const Table &table, const QString &key,
                      const QList<std::pair<qsizetype, QVariant>> &keys)
{
    // Builds a new table with the same columns and leaves the given one untouched, so a caller can
    // assign the result back to the table it passed in.
    Table changed(table.columns());
    for (qsizetype row = 0; row < table.size(); ++row) {
        QVariantList cells;
        for (qsizetype column = 0; column < table.columns().size(); ++column)
            cells << table[row].at(column);
        // Each pair holds a row number, counted from 0, and the value to put in its key cell: {3,
        // QVariant()} makes the fourth row's key null, {7, ""} makes the eighth row's key empty
        // text. Rows not named keep their key.
        for (const auto &[dropped, value] : keys) {
            if (dropped == row)
                cells[table.columnIndex(key)] = value;
        }
        changed.append(cells);
    }
    return changed;
}

TEST_F(Download, RowWithoutItsKeyIsNotStoredNorCounted)
{
    server.office.book = makeBook({.clients = 1000, .articles = 50, .documents = 10, .openItems = 9});
    // A reference, so the changes below alter what the server hands out.
    Book &book = server.office.book;
    // Both in the first full page, which must still lead to the next.
    book.clientes = withKeysDropped(book.clientes, "Codigo", {{3, QVariant()}, {7, QString("")}});
    book.moradas = withKeysDropped(book.moradas, "Chave", {{0, QVariant()}});
    book.pendentes = withKeysDropped(book.pendentes, "ID", {{1, QString("")}});

    const QString report = synchronise();

    // 1000 rows received less the two without a key. The first page stores only 498 of its 500
    // rows, so the decision to go on must rest on rows received, not on rows stored.
    EXPECT_EQ(count("clientes"), 998);
    // Null needs its own test, as in SQL a comparison of NULL with an empty string is not true and
    // such a row would go unnoticed.
    EXPECT_EQ(query("SELECT count(*) FROM clientes WHERE codigo = '' OR codigo IS NULL").first().toInt(), 0);
    EXPECT_EQ(count("Moradas"), book.moradas.size() - 1);
    const QString openItems = QString::number(book.pendentes.size() - 1);
    EXPECT_EQ(count("ContasCorrentes"), book.pendentes.size() - 1);
    EXPECT_THAT(report, AllOf(HasLine("trad.ClientesSincronizados", ":998"),
                              HasLine("trad.Moradas", ":" + QString::number(book.moradas.size() - 1)),
                              HasLine("trad.ContasCorrentes", ":" + openItems)));
    // The last page's acknowledgement goes out beside the other downloads, and may come after the report.
    EXPECT_TRUE(waitUntil([&] { return acknowledged().count("CLI") >= 3; }));
    // Pages of 500, 500 and 0 rows. A dropped row does not keep its page from being acknowledged.
    EXPECT_EQ(acknowledged().count("CLI"), 3);
}

TEST_F(Download, BadAnswerEndsTheProcedureAndKeepsTheOldItems)
{
    // This good run supplies the old items, and also the single question and the single CCR
    // acknowledgement that the last two checks count.
    synchronise();
    const int items = count("ContasCorrentes");
    const auto failsWith = [&](const QString &message) {
        // An empty text stands for a procedure that ended without a report.
        EXPECT_EQ(synchronise(), "");
        // Only the start is compared, because details may follow the message. Taking the messages
        // out leaves the list empty for the next case.
        EXPECT_TRUE(std::exchange(messages, {}).join('|').startsWith(message)) << message.toStdString();
        EXPECT_EQ(count("ContasCorrentes"), items);
    };

    // A fault's own text is shown as it came, a cut connection has its own message, and an answer
    // that breaks off is treated like a complete one holding a table of another name.
    const std::pair<Mishap, QString> cases[] = {
        {Fault{"Down"}, "Down"},
        {Drop{}, Traduz("trad.LigacaoInterrompida")},
        {Truncate{}, Traduz("trad.RespostaInvalida")},
        {Reply{TableResult{{"Other", Table({"ID"})}}}, Traduz("trad.RespostaInvalida")}};
    for (const auto &[mishap, message] : cases) {
        server.once("SincronizadoPendentes", mishap);
        failsWith(message);
    }
    // The trigger stays in the database once made, so this case has to come last. The answer
    // itself is good here and only the storing fails; the old items must survive that as well.
    failOn("INSERT", "ContasCorrentes");
    failsWith(Traduz("trad.RespostaNaoGravada"));

    // Both totals still stem from the first run: the failed ones stopped before the question and
    // acknowledged no open items.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(acknowledged().count("CCR"), 1);
}

TEST_F(Download, LateAnswerIsStoredButCountsTowardsNoOtherProcedure)
{
    // Two faults end the first procedure while its request for colours is still held, which leaves
    // one answer to arrive late.
    server.once("SincronizadoArtigos", Fault{});
    server.once("SincronizadoTamanhos", Fault{});
    server.once("SincronizadoCores", Hold{});
    run(Mode::Articles);
    // Or a call of this procedure would meet a mishap that is meant for the next.
    for (const char *operation :
         {"SincronizadoArtigos", "SincronizadoCores", "SincronizadoTamanhos", "SincronizadoFamilias"})
        ASSERT_TRUE(waitUntil([&] { return !server.calls(operation).isEmpty(); }));

    // The second procedure gets an empty answer for its own colours, so any colours found later
    // can only be from the late one. The hold on the families keeps it running meanwhile.
    server.once("SincronizadoCores", Reply{});
    server.once("SincronizadoFamilias", Hold{});
    sync->start(Mode::Articles);
    // Ignored because a procedure is already running; the two log-ins and the single report below
    // bear this out.
    sync->start(Mode::General);
    waitUntilHeld("SincronizadoFamilias");
    server.release("SincronizadoCores");
    // COR can only acknowledge the late answer, since the empty one is not acknowledged. ART
    // belongs to the second procedure, as the first one's request for articles failed.
    ASSERT_TRUE(waitUntil([&] { return acknowledged().contains("COR") && acknowledged().contains("ART"); }));
    EXPECT_GT(count("Cores"), 0);
    EXPECT_TRUE(sync->isBusy());

    // Without a name, this lets go of what is still held, here the families.
    server.release();
    waitUntilIdle();
    // The report counts the second procedure's own empty answer and not the colours that the late
    // one stored.
    ASSERT_THAT(reports, ElementsAre(HasLine("trad.Cores", ":0")));
    EXPECT_EQ(reports[0].count("; "), 4);
    // The first procedure met two faults but gives one message: the second fault finds it already
    // ended.
    EXPECT_THAT(messages, SizeIs(1));
    EXPECT_THAT(server.calls("VerificaLogin"), SizeIs(2));
}

TEST_F(Download, ReceivedOrdersAreStoredOneByOneAndAcknowledgedWithTheirLocalNumber)
{
    // A synchronised local order that office order 306 refers to by its number, 57. Its type,
    // visit and line differ from what is received, so anything left over would show.
    dao::EncomendaDAO::create({.nEncomenda = 57,
                               .tipo = dao::TipoDossie::Orcamento,
                               .encCliente = "PO",
                               .sincronizada = true,
                               .idVisita = 3},
                              {{.refArtigo = "old"}});
    // In UTC these two moments fall on other days: 3 March 10:30 and 5 April 11:00. The stored
    // dates must be 2 March and 6 April, the days as written in the sender's own offset.
    const QDateTime lateEvening({2026, 3, 2}, {23, 30}, Qt::OffsetFromUTC, -11 * 3600);
    const QDateTime midnight({2026, 4, 6}, {0, 0}, Qt::OffsetFromUTC, 13 * 3600);
    // Order 305 has 0 in IDOlvamo and so gets the next free number, 58; order 306 names 57 and
    // replaces it. The empty cells of 306 check that absent values are accepted.
    server.office.book.encomendas = Table(
        QString(
            "Enc IDOlvamo Data DataEntrega Cliente Centro CondPag CondEntrega DescFactura SerieNum NumMorada "
            "ObsFactura Quant Repeticao Pos IVA")
            .split(' '),
        {{305LL, 0LL, lateEvening, midnight, 1000000.0, "01", "30D", "NV", 5.0, "6305", 2LL, "soon", 4.0, 1LL,
          1LL, 23.0},
         {306LL, 57LL, midnight, {}, 1001.0, {}, {}, {}, {}, "6306", {}, {}, 1.0, 0LL, 2LL, 6.5}});
    // The word "null" in a text cell is to be stored as empty text, as the unit and the
    // description below show. The last row is one cell short, having no remark at all.
    server.office.book.encomendasLinhas =
        Table(QString("Enc Artigo Cor Tam Un Quant Desconto Preco Valor Obs").split(' '),
              {{305LL, "A", "Blue", "M", "Un", 3.0, 10.0, 2.5, 10.25, "null"},
               {305LL, {}, "-", "", "null", 1.0, 0.0, 4.125, 4.125, "Wrap"},
               {306LL, "B", "Red", "S", "Un", 1.0, 0.0, 2.0, 2.0}});

    run(Mode::Orders);

    EXPECT_THAT(reports, ElementsAre("2 " + Traduz("trad.encomendasSincronizadas") + "; "));
    // Maps the office's number to the local one, which the acknowledgement carries back.
    EXPECT_EQ(server.office.deliveredOrders, (QMap<int, int>{{305, 58}, {306, 57}}));
    // The client number arrives as a floating value and must be stored as 1000000, without
    // decimals or exponent. The value of order 58 is the sum of its lines, 10.25 + 4.125 = 14.375,
    // rounded to 14.38. The visit of the old order 57 is gone.
    EXPECT_THAT(query("SELECT nEncomenda, tipo, data, dataEntrega, cliente, nServidor, repeticao, status, "
                      "sincronizada, valor, idVisita FROM Encomendas ORDER BY 1"),
                ElementsAre("57|2|2026-04-06||1001|6306|0|0|1|2|0",
                            "58|1|2026-03-02|2026-04-06|1000000|6305|1|1|1|14.38|0"));
    EXPECT_THAT(query("SELECT centro, cPagamento, cEntrega, desconto, morNum, observacoes, quant "
                      "FROM Encomendas WHERE nEncomenda = 58"),
                ElementsAre("01|30D|NV|5|2|soon|4"));
    // The tax rate is taken from the order's header and cut to a whole number, so 6.5 becomes 6.
    // The line "old" must have disappeared together with the order it belonged to.
    EXPECT_THAT(
        query("SELECT nEncomenda, refArtigo, descricao, unidade, cor, tamanho, quant, desconto, preco, "
              "precoArtigo, precoAlterado, valor, valorSD, iva, tabiva FROM EncomendaLinhas"),
        UnorderedElementsAre("58|A||Un|Blue|M|3|10|2.5|2.5|2.5|10.25|10.25|23|2",
                             "58||Wrap||-||1|0|4.125|4.125|4.125|4.125|4.125|23|2",
                             "57|B||Un|Red|S|1|0|2|2|2|2|2|6|1"));
}

TEST_F(Download, ReceivedOrderNamingAnUnsentOneIsStoredUnderANumberOfItsOwn)
{
    // Provides the local order 1, which has not been sent yet. The office order below names that
    // same number, and storing it there would destroy unsent work.
    makeRecords();
    const QDateTime day({2026, 4, 6}, {0, 0}, Qt::UTC);
    server.office.book.encomendas =
        Table(QString("Enc IDOlvamo Data DataEntrega Cliente SerieNum Pos IVA").split(' '),
              {{305LL, 1LL, day, day, "1001", "6305", 0LL, 23.0}});
    server.office.book.encomendasLinhas =
        Table(QString("Enc Artigo Quant Preco Valor").split(' '), {{305LL, "B", 2.0, 3.0, 6.0}});
    // The acknowledgement is lost, so the order is offered again.
    server.once("SincronizadoRecebido", Drop{});

    // The first run stores the order but its acknowledgement is lost; the second receives it again
    // and must reuse number 2 instead of making an order 3.
    run(Mode::Orders);
    run(Mode::Orders);

    EXPECT_EQ(server.office.deliveredOrders, (QMap<int, int>{{305, 2}}));
    EXPECT_THAT(query("SELECT nEncomenda, cliente, status, sincronizada FROM Encomendas ORDER BY 1"),
                ElementsAre("1|-9999|0|0", "2|1001|0|1"));
    EXPECT_THAT(query("SELECT nEncomenda, refArtigo, quant FROM EncomendaLinhas ORDER BY 1"),
                ElementsAre("1|A|1", "2|B|2"));

    // Order 1 can still be sent with its own line, and the received order 2 is not sent back to
    // the office.
    synchronise();
    ASSERT_THAT(server.office.orders, SizeIs(1));
    EXPECT_EQ(server.office.orders[0].header["nEncomenda"], "1");
    EXPECT_THAT(server.office.orders[0].lines, SizeIs(1));
}

TEST_F(Download, AppointmentKeepsTheTypeChosenOnTheDevice)
{
    synchronise();
    // Changes a row without marking it as altered: its type must outlast the next download, while
    // its description is replaced by the office's.
    query("UPDATE Marcacoes SET tipo = 2, descricao = 'Overwritten' WHERE id = (SELECT min(id) FROM "
          "Marcacoes)");
    // This row is marked as altered, so it is also sent. That is why one appointment reaches the
    // office although two were changed here.
    query("UPDATE Marcacoes SET tipo = 1, alterado = 1 WHERE id = (SELECT max(id) FROM Marcacoes)");

    synchronise();
    EXPECT_THAT(query("SELECT tipo, descricao = 'Overwritten' FROM Marcacoes WHERE tipo <> 0 ORDER BY id"),
                ElementsAre("2|0", "1|0"));
    EXPECT_EQ(waiting()[2], 0);
    EXPECT_THAT(server.office.appointments, SizeIs(1));
}

TEST_F(Download, OrderIsReceivedOnceWhenItCannotBeStoredOrTheScreenIsLeft)
{
    // The order's lines cannot be stored, so the order must not be acknowledged, or the office
    // would stop offering it.
    failOn("INSERT", "EncomendaLinhas");
    run(Mode::Orders);
    EXPECT_THAT(messages, SizeIs(1));
    EXPECT_THAT(acknowledged(), IsEmpty());
    query("DROP TRIGGER failINSERTEncomendaLinhas");

    // Now the screen is left while the orders are on their way, and a second procedure starts
    // beside the held request.
    server.once("SincronizadoEncomendas", Hold{});
    sync->start(Mode::Orders);
    waitUntilHeld("SincronizadoEncomendas");
    reopen();
    server.office.loginAnswer = "1;again";
    sync->start(Mode::Orders);
    // The new unit can only come from the second log-in, so its arrival shows that the second
    // procedure is under way before the held answer is let go.
    ASSERT_TRUE(waitUntil([] { return varGlobal().UnidadeMedida() == "again"; }));
    server.release();
    waitUntilIdle();

    // Equal numbers rule out both an order stored twice and a remnant of the attempt that failed.
    EXPECT_EQ(count("Encomendas"), server.office.book.encomendas.size());
}

TEST_F(Download, ImagesAreFetchedInOrderForTheActiveArticlesWithoutAny)
{
    // Codes and descriptions give different orders, so the sequence of requests reveals which one
    // is used. The article with Situacao 1 must not be requested.
    dao::ArtigoDAO::populateDatabase(Table({"Codigo", "Descricao", "Situacao"}, {{sample::shirt, "c", 0},
                                                                                 {sample::styleBook, "a", 0},
                                                                                 {sample::scarf, "b", 0},
                                                                                 {sample::jeans, "d", 1}}));
    // Sorts by description, which gives style book, scarf, shirt. The fault on the third call
    // therefore hits the shirt.
    varGlobal().OrdemCodigo = false;
    server.once("SincronizaImagens", Fault{}, 3);

    run(Mode::Images);
    EXPECT_EQ(sync->imageStatus(), Traduz("trad.Artigo") + " : " + sample::shirt);
    run(Mode::Images);

    QStringList asked;
    for (const Call &call : server.calls())
        asked << call.text(2);
    // The second run leaves out the scarf, which has its pictures by now, and asks again for the
    // two articles still without any. As the list covers the calls of both runs, it also shows
    // that this mode does not log in.
    EXPECT_THAT(asked, ElementsAre(sample::styleBook, sample::scarf, sample::shirt, sample::styleBook,
                                   sample::shirt));
    EXPECT_THAT(catalogue::pictures(sample::shirt), Not(IsEmpty()));
    EXPECT_EQ(sync->imageStatus(), Traduz("trad.SincronizacaoConcluida"));
    // The one message is from the fault in the first run; an image download gives no report.
    EXPECT_THAT(messages, SizeIs(1));
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(Download, PicturesThatCannotBeWrittenAreToldSo)
{
    dao::ArtigoDAO::populateDatabase(Table({"Codigo", "Descricao", "Situacao"}, {{sample::shirt, "c", 0}}));
    // A file where the folder should be.
    const QString file = platform::device().userDirectory + "/pictures";
    ASSERT_TRUE(platform::writeFile(file, "not a folder"));
    // The setting is changed in memory and in the file alike, because loading the settings again
    // would otherwise bring back the former folder.
    varGlobal().Imagens = file + '/';
    settings::ConfFile::update({{"imagens", file + '/'}});

    run(Mode::Images);
    EXPECT_EQ(sync->imageStatus(), Traduz("trad.ImagensNaoGravadas"));
    EXPECT_THAT(catalogue::pictures(sample::shirt), IsEmpty());
}

TEST_F(Download, PicturesWhoseArticleCannotBeMarkedEndTheDownloadWithAMessage)
{
    dao::ArtigoDAO::populateDatabase(
        Table({"Codigo", "Descricao", "Situacao"}, {{sample::shirt, "a", 0}, {sample::scarf, "b", 0}}));
    // Marking an article as having pictures is an update of its row, which now fails.
    failOn("UPDATE", "Artigos");

    run(Mode::Images);
    ASSERT_THAT(messages, SizeIs(1));
    EXPECT_TRUE(messages[0].startsWith(Traduz("trad.RespostaNaoGravada"))) << qPrintable(messages[0]);
    // The procedure ends at the first article, so the second is never asked for.
    EXPECT_THAT(server.calls(), SizeIs(1));
    // The pictures are written before the article is marked and stay on disk. The code is read
    // from the call so that the check does not depend on which article comes first.
    EXPECT_THAT(catalogue::pictures(server.calls()[0].text(2)), Not(IsEmpty()));
}

TEST_F(Download, AnswerLargerThanItsTableTakesIsRefusedAndStoresNothing)
{
    const qsizetype countries = count("paises");
    // A reference into limits shared by the whole process. The guard captures the old value before
    // it is lowered and puts it back on leaving, even after a failed assertion, so later tests are
    // not affected.
    qint64 &bound = services::limits().answerSizes["SincronizadoPaises"];
    const auto restore = qScopeGuard([&bound, was = bound] { bound = was; });
    bound = 100'000;
    reopen();
    formats::Table &paises = server.office.book.paises;
    // One added row is enough, since a single cell of 200,000 characters already exceeds the bound
    // of 100,000.
    paises.append(QVariantList(paises.columns().size(), QString(200'000, 'x')));

    EXPECT_EQ(synchronise(), "");
    EXPECT_THAT(messages, ElementsAre(Traduz("trad.RespostaGrande")));
    EXPECT_EQ(count("paises"), countries);
    EXPECT_THAT(acknowledged(), Not(Contains("PAI")));
}

} // namespace
