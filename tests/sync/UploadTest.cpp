#include "sync/SyncTest.h"

#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MoradaDAO.h"
#include "dao/Renumbering.h"
#include "services/webservice1/WebService1.h"
#include "sync/UploadRecords.h"

#include <QRegularExpression>
#include <QScopeGuard>

using namespace std::chrono_literals;

namespace {

using Upload = SyncTest;

TEST_F(Upload, DocumentsHoldTheirElementsInOrder)
{
    // Writes one record and turns each element that opens and closes on one line into name=text;
    // the back reference makes both tags agree. The outer elements span several lines, which the
    // dot does not cross, so they stay as tags, and simplified then folds the line breaks and
    // indents into single spaces.
    const auto written = [](const auto &record) {
        QString xml = synchronisation::uploadDocument(QList{record});
        return xml.replace(QRegularExpression(R"(<(\w+)>(.*)</\1>)"), R"(\1=\2)").simplified();
    };
    // clang-format off
    const dao::Cliente cliente{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p",
                               "q", "r", 1, 2, 3, "s", true, false, 4, 12.5, 5, 6, {}, "t", "u"};
    // clang-format on

    EXPECT_EQ(
        written(cliente),
        "<Clientes> <Cliente> codigo=a nome=b nomeComercial=c morada1=e morada2=f morada3=g codPostal=h "
        "contribuinte=d condPag=p condEntrega=q contacto=l telefone=i fax=j banco=r zona=n "
        "observacoes=s email=k pais=m novo=true credito1=4 credito2=12.5 tipo=3 escalao=2 centro=t "
        "tipoDesc=u </Cliente> </Clientes>");
    // The address has 1 as its numero, and the document has no element for it: the office learns
    // only the key, here a.
    EXPECT_EQ(written(dao::Morada{"a", 1, "b", "c", "d", "e", "f", "g", "h", 2}),
              "<Moradas> <Morada> chave=a nova=false cliente=b nome=c morada1=d morada2=e morada3=f "
              "codPostal=g pais=h tipo=2 </Morada> </Moradas>");
    // An empty client is written as an element without text, and isCliente=false goes with it. The
    // duration, 4 here, is not sent, and Concluded goes out as 1.
    EXPECT_EQ(
        written(dao::Marcacao{-1, "a", "b", "c", 2, 3, 4, "d", "", "e", "f", 5, dao::Estado::Concluded}),
        "<Marcacoes> <Marcacao> id=-1 data=a assunto=f assuntoID=5 hInicio=b hFim=c inicio=2 fim=3 "
        "descricao=d <cliente/> clienteNome=e isCliente=false estado=1 novo=false </Marcacao> "
        "</Marcacoes>");
}

TEST_F(Upload, WithNothingToSendEachCallStillGoesWithEmptyTexts)
{
    EXPECT_THAT(synchronise(),
                AllOf(HasLine("trad.ClientesEnviados", ":0"), HasLine("trad.MoradasEnviadas", ":0"),
                      HasLine("trad.MarcacoesEnviadas", ":0"), HasLine("trad.Encomendas", ":0")));
    // The first argument is left out of the comparison; those after it must be empty texts, not a
    // document without records.
    for (const QString &operation : uploads) {
        ASSERT_THAT(server.calls(operation), SizeIs(1));
        EXPECT_THAT(server.calls(operation)[0].arguments.mid(1), Each(""));
    }
}

TEST_F(Upload, EachStepGoesWithTheKeysOfTheOneBeforeAndOnlyOnce)
{
    // Order 1 is released and order 2 is still in preparation, so only the first may go, though
    // both name client -9999 and address 7.
    makeRecords();
    makeOrder(2, dao::StatusEncomenda::InPreparation);

    EXPECT_THAT(synchronise(),
                AllOf(HasLine("trad.ClientesEnviados", ":1"), HasLine("trad.MoradasEnviadas", ":1"),
                      HasLine("trad.MarcacoesEnviadas", ":1"), HasLine("trad.Encomendas", ":1")));
    // A second run with nothing new must leave the office with one record of each kind.
    synchronise();

    const Office &office = server.office;
    ASSERT_THAT(uploaded(), Each(1));
    EXPECT_THAT((QList{office.addresses[0]["cliente"], office.appointments[0]["cliente"],
                       office.orders[0].header["cliente"]}),
                Each("90001"));
    EXPECT_EQ(office.orders[0].header["morNum"], "1");
    EXPECT_THAT(office.orders[0].lines, SizeIs(1));
    // Both orders follow the client from -9999 to 90001 and the address from 7 to 1. Order 2 was
    // not sent, so it keeps server number 0 and stays unsynchronised, ready to go under the right
    // keys later.
    EXPECT_THAT(query("SELECT cliente, morNum, nServidor, sincronizada FROM Encomendas ORDER BY nEncomenda"),
                ElementsAre("90001|1|70001|1", "90001|1|0|0"));
    EXPECT_THAT(query("SELECT codigo FROM clientes WHERE nome = 'Lãs'"), ElementsAre("90001"));
    EXPECT_THAT(query("SELECT numero FROM Moradas WHERE cliente = '90001'"), ElementsAre("1"));
}

TEST_F(Upload, RefusedRecordsKeepTheirFlagsAndEachRefusalIsTold)
{
    // Three orders, so that one call can hold both accepted and refused ones. The client is then
    // given a code that is not temporary, because the records of a refused new client would wait
    // for it and never be sent, and so could not be refused themselves.
    makeRecords();
    makeOrder(2);
    makeOrder(3);
    // Of a client that the back office knows, and has changed.
    dao::renumberClient("-9999", "1");
    query("UPDATE clientes SET novo = 0, alterado = 1");
    for (const QString &operation : uploads)
        server.once(operation, Refuse{}, operation == "AdicionaEncomendas" ? 3 : 1);

    EXPECT_THAT(synchronise(),
                AllOf(HasLine("trad.ClientesEnviados", ":0"), HasLine("trad.ClientesRecusados", ":1"),
                      HasLine("trad.MoradasEnviadas", ":0"), HasLine("trad.MoradasRecusadas", ":1"),
                      HasLine("trad.MarcacoesEnviadas", ":0"), HasLine("trad.MarcacoesRecusadas", ":1"),
                      HasLine("trad.Encomendas", ":2"), HasLine("trad.EncomendasRecusadas", ":1")));
    // The client counts as waiting although its novo is 0: a changed client is sent by the same
    // upload as a new one. Of the three orders only number 3 is left.
    EXPECT_THAT(waiting(), Each(1));
    EXPECT_THAT(query("SELECT nEncomenda FROM Encomendas WHERE NOT sincronizada"), ElementsAre("3"));
}

TEST_F(Upload, OrderThatTheBackOfficeDoesNotAcceptIsToldAsRefused)
{
    dao::ClienteDAO::create({.codigo = "1", .nome = "Known"});
    query("UPDATE clientes SET novo = 0");
    // Two ways of not accepting order 1. The first answer opens with -1 where an accepting one has
    // 0, although its next row names order 1. The second opens with 0 but names order 2, which was
    // never sent.
    const Table answers[] = {
        Table({"NumEncomenda", "NumServidor"}, {{-1LL, 0LL}, {1LL, 70001LL}}),
        Table({"NumEncomenda", "NumServidor"}, {{0LL, 0LL}, {2LL, 70001LL}}),
    };
    for (const Table &answer : answers) {
        // Each round starts with order 1 alone, so that the refusal of the round before cannot be
        // counted again.
        query("DELETE FROM Encomendas");
        dao::EncomendaDAO::create({.nEncomenda = 1, .cliente = "1", .status = dao::StatusEncomenda::Released},
                                  {});
        server.once("AdicionaEncomendas", Reply{TableResult{{"Table1", answer}}});
        EXPECT_THAT(synchronise(),
                    AllOf(HasLine("trad.Encomendas", ":0"), HasLine("trad.EncomendasRecusadas", ":1")));
        EXPECT_EQ(waiting().last(), 1);
    }
}

TEST_F(Upload, BadAnswerEndsTheChainAndClearsNoFlag)
{
    makeRecords();
    // No table, a table without the columns and rows needed, a fault and a dropped connection must
    // all end the same way: one message, an empty report and no further upload.
    const Mishap mishaps[] = {Reply{}, Reply{TableResult{{"Table1", Table({"CodigoAnt"})}}}, Fault{}, Drop{}};
    for (const Mishap &mishap : mishaps) {
        server.once("AdicionaClientes", mishap);
        EXPECT_EQ(synchronise(), "");
    }
    EXPECT_THAT(messages, SizeIs(std::size(mishaps)));
    EXPECT_THAT(server.calls("AdicionaMoradas"), IsEmpty());
    EXPECT_THAT(waiting(), Each(1));

    // Now the clients, addresses and appointments are accepted, so the chain reaches the orders.
    // The fault's own text is what the user is told, and the single orders' call shows that none
    // of the four rounds before got this far.
    makeOrder(2);
    server.once("AdicionaEncomendas", Fault{"No credit", "detail"});
    synchronise();
    EXPECT_EQ(messages.last(), "No credit");
    EXPECT_THAT(server.calls("AdicionaEncomendas"), SizeIs(1));

    // A first row that says nothing does not say 0.
    server.always("AdicionaEncomendas",
                  Reply{TableResult{{"Table1", Table({"NumEncomenda"}, {{QVariant()}, {1LL}})}}});
    synchronise();
    EXPECT_EQ(waiting().last(), 2);
}

TEST_F(Upload, AcceptanceKeepsAChangeMadeAfterSending)
{
    makeRecords();
    for (const QString &operation : uploads)
        server.once(operation, Hold{});
    // The edits are made while the call is held, so the sent record is already on its way but
    // still flagged as new, and novo or nova finds it.
    const QString changes[] = {"clientes SET nome = 'new' WHERE novo", "Moradas SET nome = 'new' WHERE nova",
                               "Marcacoes SET descricao = 'new' WHERE novo",
                               "Encomendas SET observacoes = 'new'"};

    sync->start(Mode::General);
    // The uploads go one after another, each after the answer to the one before. Releasing them in
    // the order of the list is therefore needed: waiting for a later one first would never end.
    for (int i = 0; i < uploads.size(); ++i) {
        waitUntilHeld(uploads[i]);
        query("UPDATE " + changes[i]);
        server.release(uploads[i]);
    }
    waitUntilIdle();

    // Acceptance clears the new flag and gives the key, but the record stays marked as changed, so
    // the edit goes with the next synchronisation. The order has no such mark: it counts as sent
    // and just keeps its new text.
    EXPECT_THAT(query("SELECT nome, novo, codigo FROM clientes WHERE alterado"), ElementsAre("new|0|90001"));
    EXPECT_THAT(query("SELECT nome, nova FROM Moradas WHERE alterada"), ElementsAre("new|0"));
    EXPECT_THAT(query("SELECT descricao, novo FROM Marcacoes WHERE alterado"), ElementsAre("new|0"));
    EXPECT_THAT(query("SELECT observacoes, sincronizada FROM Encomendas"), ElementsAre("new|1"));
}

TEST_F(Upload, OrderUnderWayWhenTheScreenIsLeftIsNotSentByTheNextSynchronisation)
{
    makeRecords();
    makeOrder(2);
    server.once("AdicionaEncomendas", Hold{});
    sync->start(Mode::General);
    waitUntilHeld("AdicionaEncomendas");

    // The first synchroniser is destroyed with its call still unanswered. The second one must show
    // a status while that call is held, which is waited for before the release; otherwise the test
    // could pass without the two ever overlapping.
    reopen();
    sync->start(Mode::General);
    ASSERT_TRUE(waitUntil([this] { return !sync->status().isEmpty(); }));
    server.release();
    waitUntilIdle();

    // Only the second synchroniser gets as far as asking about the documents. The office holds the
    // two orders that were made, each once, and the device has the number of each.
    EXPECT_EQ(questions, 1);
    EXPECT_THAT(server.office.orders, SizeIs(2));
    EXPECT_THAT(query("SELECT nServidor FROM Encomendas WHERE sincronizada"), ElementsAre("70001", "70002"));
}

// One kind of record with the two operations that race over it. The download's answer is made
// before the office takes the change, but is stored after the upload's answer.
struct Race
{
    QString upload;
    QString download;
    // Without the leading UPDATE, which the loop adds.
    QString edit;  ///< Of a record that came from the back office.
    QString shown; ///< The edited record, as the device shows it.
};

TEST_F(Upload, SentChangeStaysWhenADownloadAskedForBeforeItsAnswerIsStoredAfterIt)
{
    // Fills the store from the back office first, since each edit picks a record that is already
    // there.
    synchronise();
    const Race races[] = {
        {"AdicionaClientes", "SincronizadoClientes",
         "clientes SET nome = 'New', alterado = 1 WHERE codigo = (SELECT min(codigo) FROM clientes)",
         "SELECT nome, alterado FROM clientes WHERE nome = 'New'"},
        {"AdicionaMoradas", "SincronizadoMoradas",
         "Moradas SET nome = 'New', alterada = 1 WHERE chave = (SELECT min(chave) FROM Moradas)",
         "SELECT nome, alterada FROM Moradas WHERE nome = 'New'"},
        {"AdicionaMarcacoes", "SincronizadoMarcacoes",
         "Marcacoes SET descricao = 'New', alterado = 1 WHERE id = (SELECT max(id) FROM Marcacoes)",
         "SELECT descricao, alterado FROM Marcacoes WHERE descricao = 'New'"},
    };

    for (const Race &race : races) {
        SCOPED_TRACE(race.upload.toStdString());
        query("UPDATE " + race.edit);
        // The back office serves the download before it takes the upload.
        server.once(race.upload, Hold{.late = true});
        // Holding both calls fixes the order of events: the upload's answer is stored first, seen
        // by the flag going from 1 to 0, and only then does the older download arrive. It still
        // has the old name, and with the flag cleared nothing on the record itself tells that the
        // device's text is newer.
        server.once(race.download, Hold{});
        sync->start(Mode::General);
        waitUntilHeld(race.upload);
        waitUntilHeld(race.download);
        server.release(race.upload);
        ASSERT_TRUE(waitUntil([&] { return query(race.shown) == QStringList{"New|0"}; }));
        server.release(race.download);
        waitUntilIdle();
        sync->answerDocuments(false);

        EXPECT_THAT(query(race.shown), ElementsAre("New|0"));
    }
    // Each change went once, though the later rounds synchronise all kinds again.
    EXPECT_THAT(uploaded(), ElementsAre(1, 1, 1, 0));

    // A later download brings what the back office holds.
    synchronise();
    EXPECT_THAT(query("SELECT count(*) FROM clientes WHERE nome = 'New'"), ElementsAre("1"));
    EXPECT_THAT(uploaded(), ElementsAre(1, 1, 1, 0));
}

/// An answer that accepts the upload, but gives a record no key that the device can take.
struct Unusable
{
    // Also becomes the name of the test case, so it must be unique and hold only letters, digits
    // and underscores.
    const char *name;
    QString operation;
    Table answer;
    // The report line that must count exactly one refused record.
    const char *refusal;
    int kind;                     ///< Of the `uploads`.
    // Runs after the records are made and before the synchronisation; null for none.
    const char *before = nullptr; ///< A change to the store first.
    int othersSent = 0;           ///< Accepted in the same call.
};

/// Of each of the `uploads` with a key from the back office: its report line, and how the device still holds
/// the record that `makeRecords` made.
const std::pair<const char *, QString> unsent[] = {
    {"trad.ClientesEnviados", "SELECT count(*) FROM clientes WHERE codigo = '-9999' AND novo"},
    {"trad.MoradasEnviadas", "SELECT count(*) FROM Moradas WHERE chave = '7-9999' AND nova"},
    {},
    {"trad.Encomendas",
     "SELECT count(*) FROM Encomendas WHERE nEncomenda = 1 AND nServidor = 0 AND NOT sincronizada"},
};

// GoogleTest finds this by the argument's type and prints the name of a failing case instead of
// the bytes of the struct.
void PrintTo(const Unusable &unusable, std::ostream *out)
{
    *out << unusable.name;
}

// Only the parameter interface is added: TestWithParam would bring a second Test base beside the
// one that SyncTest already has.
class UnusableKey : public SyncTest, public WithParamInterface<Unusable>
{
};

TEST_P(UnusableKey, LeavesTheRecordUnsentUnderItsKeyAndItGoesAgain)
{
    makeRecords();
    // What the back office may mistake for free.
    query("INSERT INTO clientes (codigo, nome, novo, alterado) VALUES ('17', 'Other', 0, 0)");
    query("INSERT INTO Moradas (chave, cliente, numero, nova, alterada) VALUES ('117', '17', 1, 0, 0)");
    // Server number 123 now belongs to an order that was sent, so an answer that gives it to order
    // 1 clashes. Client 17 and address 117 are planted for the same purpose.
    dao::EncomendaDAO::create({.nEncomenda = 5, .nServidor = 123, .cliente = "17", .sincronizada = true}, {});
    const Unusable &unusable = GetParam();
    if (unusable.before)
        query(unusable.before);
    // The scripted answer stands for one call only and does not make the office take the record,
    // so the next synchronisation meets an office that has never seen it.
    server.once(unusable.operation, Reply{TableResult{{"Table1", unusable.answer}}});

    const QString report = synchronise();
    // The kind is an index into the uploads, and so into the unsent, waiting and uploaded lists
    // too, which keep the same order. No case uses 2, the appointments, whose entry here is empty.
    const auto &[line, stillUnsent] = unsent[unusable.kind];
    EXPECT_THAT(report, AllOf(HasLine(unusable.refusal, ":1"),
                              HasLine(line, ':' + QString::number(unusable.othersSent))));
    EXPECT_THAT(query(stillUnsent), ElementsAre("1"));
    // A clash must not be settled at the cost of the record that already has the key.
    EXPECT_THAT(query("SELECT count(*) FROM clientes WHERE codigo = '17' AND nome = 'Other'"),
                ElementsAre("1"));
    EXPECT_THAT(query("SELECT count(*) FROM Moradas WHERE chave = '117' AND cliente = '17'"),
                ElementsAre("1"));

    // This time the office answers for itself. Whichever step failed before, the end is the same:
    // client 90001, one address and order 70001, with nothing sent twice.
    synchronise();
    EXPECT_EQ(waiting()[unusable.kind], 0);
    EXPECT_EQ(uploaded()[unusable.kind], 1);
    EXPECT_THAT(query("SELECT codigo FROM clientes WHERE nome = 'Lãs'"), ElementsAre("90001"));
    EXPECT_THAT(query("SELECT count(*) FROM Moradas WHERE cliente IN ('-9999', '90001')"), ElementsAre("1"));
    EXPECT_THAT(query("SELECT count(*) FROM Encomendas WHERE nServidor = 70001"), ElementsAre("1"));
}

Table clientAnswer(const QVariant &codigo)
{
    // The first row speaks for the whole call, and the rows after it pair a sent code with its new
    // one.
    return Table({"CodigoAnt", "CodigoNovo"}, {{"True", ""}, {"-9999", codigo}});
}

/// A column holds one type: a number typed as a text is a text in every row.
Table addressAnswer(const QVariant &chave, const QVariant &numero)
{
    const QVariant none = numero.typeId() == QMetaType::QString ? QVariant("0") : QVariant(0LL);
    return Table({"ChaveAnt", "ChaveNova", "Numero"}, {{"True", "", none}, {"7-9999", chave, numero}});
}

Table orderAnswer(const QList<QVariantList> &rows)
{
    // The same shape for orders: a first row with 0 accepts the call, and {1, 70001} would give
    // order 1 that server number.
    return Table({"NumEncomenda", "NumServidor"}, rows);
}

// Every answer here accepts the call in its first row and then fails the record: an empty or null
// key, a text that is no number, a key that another record has, or no row at all. In the case of
// code 17, that client has a change of its own to send; it goes in the same call and is accepted,
// hence one sent beside the one refused.
INSTANTIATE_TEST_SUITE_P(
    Answers, UnusableKey,
    Values(Unusable{"EmptyClientCode", "AdicionaClientes", clientAnswer(""), "trad.ClientesRecusados", 0},
           Unusable{"NoClientCode", "AdicionaClientes", clientAnswer({}), "trad.ClientesRecusados", 0},
           Unusable{"ClientCodeNotANumber", "AdicionaClientes", clientAnswer("C-1"), "trad.ClientesRecusados",
                    0},
           Unusable{"CodeOfAClientWithAChangeToSend", "AdicionaClientes", clientAnswer("17"),
                    "trad.ClientesRecusados", 0, "UPDATE clientes SET alterado = 1 WHERE codigo = '17'", 1},
           Unusable{"NoRowForANewClient", "AdicionaClientes",
                    Table({"CodigoAnt", "CodigoNovo"}, {{"True", ""}}), "trad.ClientesRecusados", 0},
           Unusable{"EmptyAddressKey", "AdicionaMoradas", addressAnswer("", 2LL), "trad.MoradasRecusadas", 1},
           Unusable{"AddressNumberNotANumber", "AdicionaMoradas", addressAnswer("290001", "two"),
                    "trad.MoradasRecusadas", 1},
           Unusable{"AnotherAddressesKey", "AdicionaMoradas", addressAnswer("117", 1LL),
                    "trad.MoradasRecusadas", 1},
           Unusable{"EmptyOrderNumber", "AdicionaEncomendas", orderAnswer({{0LL, 0LL}, {1LL, {}}}),
                    "trad.EncomendasRecusadas", 3},
           Unusable{"OrderNumberNotANumber", "AdicionaEncomendas", orderAnswer({{0LL, "0"}, {1LL, "N/A"}}),
                    "trad.EncomendasRecusadas", 3},
           Unusable{"AnotherOrdersNumber", "AdicionaEncomendas", orderAnswer({{0LL, 0LL}, {1LL, 123LL}}),
                    "trad.EncomendasRecusadas", 3},
           Unusable{"NoRowForTheOrder", "AdicionaEncomendas", orderAnswer({{0LL, 0LL}}),
                    "trad.EncomendasRecusadas", 3}),
    [](const auto &info) { return info.param.name; });

TEST_F(Upload, RecordsOfARefusedClientWaitForItAndGoUnderItsCode)
{
    makeRecords();
    // An empty code refuses the client without ending the chain: the later calls still go, but
    // leave out what belongs to -9999. Those records are held back and not refused, so they show
    // as 0 sent.
    server.once("AdicionaClientes", Reply{TableResult{{"Table1", clientAnswer("")}}});
    EXPECT_THAT(synchronise(),
                AllOf(HasLine("trad.ClientesRecusados", ":1"), HasLine("trad.MoradasEnviadas", ":0"),
                      HasLine("trad.MarcacoesEnviadas", ":0"), HasLine("trad.Encomendas", ":0")));
    EXPECT_THAT(uploaded(), Each(0));
    EXPECT_THAT(waiting(), Each(1));

    EXPECT_THAT(synchronise(),
                AllOf(HasLine("trad.ClientesEnviados", ":1"), HasLine("trad.MoradasEnviadas", ":1"),
                      HasLine("trad.MarcacoesEnviadas", ":1"), HasLine("trad.Encomendas", ":1")));
    EXPECT_THAT(waiting(), Each(0));
    const Office &office = server.office;
    EXPECT_THAT((QList{office.addresses[0]["cliente"], office.appointments[0]["cliente"],
                       office.orders[0].header["cliente"]}),
                Each("90001"));
    // The clients' own upload is skipped, as it has to name the temporary code. None of the other
    // calls, those of the first synchronisation included, may have carried it.
    for (const QString &operation : uploads.mid(1)) {
        for (const Call &call : server.calls(operation))
            EXPECT_FALSE(call.text(2).contains("<cliente>-9999<")) << call.text(2).toStdString();
    }
    // The download that follows brings them back under the client's code.
    synchronise();
    // The first two parts list only leftovers under a temporary code, so a clean store adds
    // nothing to the order's 90001.
    EXPECT_THAT(query("SELECT cliente FROM Moradas WHERE cliente LIKE '-%' UNION ALL SELECT cliente FROM "
                      "Marcacoes WHERE cliente LIKE '-%' UNION ALL SELECT cliente FROM Encomendas"),
                Each("90001"));
    // One, so the download has not added a second copy of the address beside the one that was
    // sent.
    EXPECT_EQ(dao::MoradaDAO::getCountMoradasCliente("90001"), 1);
}

TEST_F(Upload, ClientThatADownloadBroughtUnderTheCodeThatTheAnswerNamesIsHeldOnce)
{
    makeRecords();
    // The back office takes the client without saying under which code, and its download brings it.
    server.once("AdicionaClientes",
                Reply{.answer = TableResult{{"Table1", clientAnswer("")}}, .takesEffect = true});
    // The device now holds the client twice: its own as -9999, still new, and the downloaded one
    // as 90001.
    EXPECT_THAT(synchronise(), HasLine("trad.ClientesRecusados", ":1"));
    query("UPDATE clientes SET nome = 'Lãs e Linhos' WHERE codigo = '-9999'");

    // Its next answer names that code, and the device has nothing of its own to send under it.
    server.once("AdicionaClientes", Reply{TableResult{{"Table1", clientAnswer("90001")}}});
    EXPECT_THAT(synchronise(),
                AllOf(HasLine("trad.ClientesEnviados", ":1"), HasLine("trad.MoradasEnviadas", ":1"),
                      HasLine("trad.Encomendas", ":1")));
    // The pattern would match both copies, so a single row shows that they were joined. It has the
    // office's code, the name typed on the device and neither flag.
    EXPECT_THAT(query("SELECT codigo, nome, novo, alterado FROM clientes WHERE nome LIKE 'Lãs%'"),
                ElementsAre("90001|Lãs e Linhos|0|0"));
    EXPECT_THAT(waiting(), Each(0));
    EXPECT_EQ(server.office.orders[0].header["cliente"], "90001");
}

TEST_F(Upload, NewClientIsNeverHeldTwiceWhileItsAnswerIsSlow)
{
    makeRecords();
    // The back office takes the client at once and answers slowly; meanwhile its copy goes out in the
    // clients' download.
    server.once("AdicionaClientes", Hold{});
    server.once("AdicionaClientes", Trickle{.bytes = 8, .interval = 20ms});
    server.once("SincronizadoClientes", Hold{.late = true});
    sync->start(Mode::General);
    waitUntilHeld("AdicionaClientes");
    waitUntilHeld("SincronizadoClientes");
    server.release("AdicionaClientes");
    server.release("SincronizadoClientes");

    int most = 0;
    EXPECT_TRUE(waitUntil([&] {
        // A second copy could be gone again by the end, so the count is taken at every poll and
        // the highest kept.
        most = std::max(most, count("clientes WHERE nome = 'Lãs'"));
        return !sync->isBusy();
    }));
    sync->answerDocuments(false);
    EXPECT_EQ(most, 1);
    EXPECT_THAT(query("SELECT codigo FROM clientes WHERE nome = 'Lãs'"), ElementsAre("90001"));
    EXPECT_THAT(reports.value(0), HasLine("trad.ClientesEnviados", ":1"));
}

TEST_F(Upload, AnswerThatTricklesEndsAndTheNextSynchronisationSendsEverything)
{
    // The limit is shared by the whole program, so the guard puts it back even when an assertion
    // leaves the test early.
    const auto patience = std::exchange(services::limits().patience, 1s);
    const auto restore = qScopeGuard([patience] { services::limits().patience = patience; });
    // The synchroniser that the constructor made dates from before the change of the limit.
    reopen();
    // Neither answer would be whole within a minute; the office has not taken what they answer.
    const auto stall = [this](const QString &operation) {
        server.once(operation, Refuse{});
        // A byte every 100 ms is ten within the patience of 1 s, so a limit that started again
        // with each byte would never end the call.
        server.once(operation, Trickle{.bytes = 1, .interval = 100ms});
    };

    // The representative gives up and leaves the screen.
    makeRecords();
    stall("AdicionaClientes");
    sync->start(Mode::General);
    // Leaves only once the call has reached the server, so that it is really cut off under way.
    ASSERT_TRUE(waitUntil([this] { return !server.calls("AdicionaClientes").isEmpty(); }));
    reopen();
    EXPECT_THAT(synchronise(), HasLine("trad.Encomendas", ":1"));
    EXPECT_THAT(uploaded(), Each(1));

    // The representative waits.
    makeOrder(2);
    stall("AdicionaEncomendas");
    // The chain ends without a report; the message is what tells the user.
    EXPECT_EQ(synchronise(), "");
    EXPECT_THAT(messages, ElementsAre(Traduz("trad.ServidorNaoResponde")));
    EXPECT_FALSE(sync->isBusy());
    EXPECT_THAT(synchronise(), HasLine("trad.Encomendas", ":1"));

    EXPECT_THAT(waiting(), Each(0));
    // The second order adds to the first; the other three kinds were not sent again.
    EXPECT_EQ(uploaded(), (QList<qsizetype>{1, 1, 1, 2}));
}

} // namespace
