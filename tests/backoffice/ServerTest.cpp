/*
 * Talks to the back office server over raw sockets and checks the SOAP text that comes back. An
 * Exchange sends its request when it is constructed and collects the answer when asked, so several
 * can be pending at once. The fixture starts a server, wraps an operation and its arguments into
 * an envelope, and either leaves the answer pending or waits for it. Acknowledgements, uploads and
 * planned mishaps change state inside the server, so the order of calls within a test matters.
 */
#include "backoffice/Server.h"
#include "backoffice/Operations.h"
#include "backoffice/Rows.h"
#include "backoffice/wire/Envelopes.h"
#include "support/Sandbox.h"

#include <QDomDocument>
#include <QTcpSocket>
#include <QtEndian>

using namespace backoffice;
using namespace testing;
using formats::Table;
using formats::TableResult;

namespace {

/// One request on a connection of its own, with no HTTP library in between.
class Exchange
{
public:
    Exchange(const Server &server, const QByteArray &head, const QByteArray &body = {})
    {
        // The socket buffers what is written while it is still connecting, so the constructor need
        // not wait. The head comes without its final line break, which is added here.
        m_socket.connectToHost("127.0.0.1", QUrl(server.address()).port());
        m_socket.write(head + "\r\nHost: here:1\r\nContent-Length: " + QByteArray::number(body.size())
                       + "\r\n\r\n" + body);
    }

    /// What arrived until the XML ended or the connection closed.
    QString response()
    {
        // The three endings stand for a SOAP answer, the service description and a raw page. A
        // dropped call sends none of them, so the closed connection has to end the wait too.
        EXPECT_TRUE(waitUntil([this] {
            m_received += m_socket.readAll();
            return m_received.endsWith("Envelope>") || m_received.endsWith("definitions>")
                   || m_received.endsWith("html>") || m_socket.state() == QAbstractSocket::UnconnectedState;
        }));
        return m_received;
    }

private:
    QTcpSocket m_socket;
    QByteArray m_received;
};

QStringList texts(const QString &response, const QString &element, const QString &attribute = {})
{
    QDomDocument document;
    // Cuts off the HTTP headers at the first blank line. The document is read without namespace
    // processing, so tag names keep their prefix and callers ask for names such as "soap:address".
    EXPECT_TRUE(document.setContent(response.section("\r\n\r\n", 1)));
    QStringList found;
    const QDomNodeList nodes = document.elementsByTagName(element);
    for (int index = 0; index < nodes.size(); ++index) {
        const QDomElement node = nodes.at(index).toElement();
        // An element without the attribute still adds an empty string, so the positions in the
        // list match those of the elements.
        found << (attribute.isEmpty() ? node.text() : node.attribute(attribute));
    }
    return found;
}

MATCHER_P(Has, text, "")
{
    return arg.contains(text);
}

class Serving : public Sandbox
{
protected:
    // A fatal failure here keeps the test body from running against a server that does not listen.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    Exchange send(const QString &operation, const QStringList &arguments)
    {
        QString body = R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body><)"
                       + operation + R"( xmlns="http://backoffice.olvamo.example/sales/">)";
        for (qsizetype index = 0; index < arguments.size(); ++index) {
            // Arguments beyond the declared parameters are named "surplus", which lets a test send
            // too many. An operation that is not found must be called without arguments, since its
            // parameters are looked up only inside this loop.
            const QString name = findOperation(operation)->parameters.value(index, {"surplus"}).name;
            // Escaping makes XML in an argument travel as text instead of becoming part of the
            // envelope. Both placeholders are filled in one pass, so a percent sign in the
            // argument is not taken for another one.
            body += QString("<%1>%2</%1>").arg(name, arguments[index].toHtmlEscaped());
        }
        body += "</" + operation + "></e:Body></e:Envelope>";
        // The braces build the Exchange directly in the caller's variable, which is needed because
        // its socket can be neither copied nor moved.
        return {server,
                "POST /any/path HTTP/1.1\r\nContent-Type: text/xml\r\nSOAPAction: \"urn:olvamo:sales:"
                    + operation.toUtf8() + '"',
                body.toUtf8()};
    }

    QString call(const QString &operation, const QStringList &arguments = {"D", ""})
    {
        return send(operation, arguments).response();
    }

    void acknowledge(const QString &code, const QString &extra = "")
    {
        call("SincronizadoRecebido", {"true", "D", code, extra});
    }

    QString uploadOrder()
    {
        return call(
            "AdicionaEncomendas",
            {"D", "", "<Encomendas><Encomenda><nEncomenda>7</nEncomenda></Encomenda></Encomendas>", ""});
    }

    Server server;
};

TEST_F(Serving, DescribesAllOperationsAtTheAddressItWasAskedAt)
{
    const QString description = Exchange(server, "GET /service/service1.asmx?wsdl HTTP/1.1").response();
    EXPECT_THAT(texts(description, "soap:address", "location"),
                ElementsAre("http://here:1/service/service1.asmx"));
    EXPECT_THAT(texts(description, "soap:operation", "soapAction"),
                AllOf(SizeIs(33), Contains("urn:olvamo:sales:VerificaLogin")));
}

TEST_F(Serving, WritesTablesAsSchemaAndDiffgram)
{
    // The second row is what gives the column Null its type, xs:int, as the first row holds
    // nothing there. That row also stops after Day, and its missing cells must be left out of the
    // answer.
    const Table table =
        tableOf({"A b", "Null", "Empty", "Amount", "Day", "Bytes", "Flag"},
                {{" <&> ", {}, "", 80.21, serverTime({2025, 1, 6}), QByteArray("\xff\xd8"), true},
                 {{}, 7, {}, 0.00001, serverTime({2025, 6, 28}, {10, 45, 12, 500})}});
    // The blank line stands in for HTTP headers, which texts() expects to cut off.
    const QString answer = "\r\n\r\n" + answerEnvelope("Get", TableResult{{"Table", table}});
    EXPECT_THAT(texts(answer, "xs:element", "type"),
                ElementsAre("", "", "xs:string", "xs:int", "xs:string", "xs:decimal", "xs:dateTime",
                            "xs:base64Binary", "xs:boolean"));
    // A null cell is omitted while an empty string becomes an empty element. Amounts have at least
    // four decimals, so 80.21 becomes 80.2100, yet 0.00001 keeps all five. Times carry the offset
    // of their season, +00:00 in January and +01:00 in June.
    EXPECT_THAT(answer,
                Has(R"(<NewDataSet xmlns=""><Table diffgr:id="Table1" msdata:rowOrder="0">)"
                    "<A_x0020_b> &lt;&amp;&gt; </A_x0020_b><Empty/><Amount>80.2100</Amount>"
                    "<Day>2025-01-06T00:00:00+00:00</Day><Bytes>/9g=</Bytes><Flag>true</Flag></Table>"));
    EXPECT_THAT(answer, Has("<Amount>0.00001</Amount><Day>2025-06-28T10:45:12.500+01:00</Day></Table>"));

    // A table without rows still gives a result with an empty diffgram, whereas no table at all
    // gives no result element.
    EXPECT_THAT(answerEnvelope("Get", TableResult{{"Table", Table({"A"})}}),
                Has(R"(diffgram-v1"/></GetResult>)"));
    EXPECT_THAT(answerEnvelope("Get", {}), Not(Has("GetResult")));
}

TEST_F(Serving, APageComesAgainUntilItIsAcknowledged)
{
    const auto firstCode = [this] { return texts(call("SincronizadoDocumentos"), "Codigo").value(0); };
    EXPECT_THAT(texts(call("SincronizadoDocumentos"), "Table"), SizeIs(500));
    // An acknowledgement under another code must not move the documents on.
    acknowledge("DLI");
    EXPECT_EQ(firstCode(), "1");
    acknowledge("DOC");
    // The second acknowledgement has no new page to confirm, so the next one starts at 501 and not
    // beyond. Once that page is acknowledged too, the download starts over at 1.
    acknowledge("DOC");
    EXPECT_EQ(firstCode(), "501");
    acknowledge("DOC");
    EXPECT_EQ(firstCode(), "1");

    acknowledge("DOC");
    // The acknowledged page would make 501 the next code; logging in takes the download back to
    // the start.
    call("VerificaLogin", {"D", "Rui#1", "rui@vendas.example", "images/"});
    EXPECT_EQ(firstCode(), "1");
}

TEST_F(Serving, WaitingOrdersLeaveOneByOne)
{
    for (const QString enc : {"301", "302", "303"}) {
        // An order has several rows, all with its own number, and the next order appears only
        // after this one has been acknowledged together with the number 58.
        EXPECT_THAT(texts(call("SincronizadoEncomendas", {"D", "1"}), "Enc"),
                    AllOf(SizeIs(Gt(1)), Each(enc)));
        acknowledge("ENCV", enc + ";58");
    }
    EXPECT_THAT(texts(call("SincronizadoEncomendas", {"D", "1"}), "Enc"), IsEmpty());
    EXPECT_EQ(server.office.deliveredOrders[303], 58);
}

TEST_F(Serving, UploadsAreRenumberedAndComeBackInLaterDownloads)
{
    const QString clients =
        call("AdicionaClientes",
             {"D", "",
              "<Clientes><Cliente><codigo>1002</codigo><nome>Renamed</nome><novo>false</novo></Cliente>"
              "<Cliente><codigo>-9999</codigo><nome>Lãs &amp; "
              "Netas</nome><novo>true</novo></Cliente></Clientes>"});
    // The first row reports success, and only the new client gets a row with a number. Client 1002
    // is changed in place, so it keeps its position in the later download, while the new one comes
    // last.
    EXPECT_THAT(texts(clients, "CodigoAnt"), ElementsAre("True", "-9999"));
    EXPECT_THAT(texts(clients, "CodigoNovo"), ElementsAre("", "90001"));
    const QStringList names = texts(call("SincronizadoClientes"), "Nome");
    EXPECT_THAT(names, SizeIs(33));
    EXPECT_EQ(names.value(1), "Renamed");
    EXPECT_EQ(names.value(32), "Lãs & Netas");

    const QString addresses = call(
        "AdicionaMoradas",
        {"D", "",
         "<Moradas><Morada><chave>x</chave><nova>true</nova><cliente>1001</cliente></Morada></Moradas>"});
    // Asking for the whole row joins the text of its cells: "x" followed by the new number 410014.
    EXPECT_THAT(texts(addresses, "Table1"), ElementsAre("True0", "x410014"));

    EXPECT_THAT(texts(uploadOrder(), "NumServidor"), ElementsAre("0", "70001"));
    EXPECT_THAT(texts(call("AdicionaEncomendas", {"D", "", "", ""}), "NumEncomenda"), ElementsAre("0"));
    EXPECT_THAT(server.office.orders, SizeIs(1));
}

TEST_F(Serving, HandsOutTheDatabaseThatWasSent)
{
    EXPECT_THAT(texts(call("ReceberBaseDados"), "BaseDados"), IsEmpty());
    call("EnviarBaseDados", {"D", "", "AP8A"});
    EXPECT_THAT(texts(call("ReceberBaseDados"), "BaseDados"), ElementsAre("AP8A"));
}

TEST_F(Serving, GrownDatabaseFillsItsAnswerAsFarAsItsSizeAllows)
{
    // The header of an empty database of pages of 512 bytes.
    QByteArray file(512, '\0');
    // The length is given because the literal contains zero bytes. Bytes 16 and 17 hold the page
    // size in big-endian order, 0x0200 for 512.
    file.replace(0, 18, QByteArray("SQLite format 3\0\x02\x00", 18));
    constexpr qint64 size = 100'000;
    for (const CellForm form : {CellForm::OneLine, CellForm::OneSection, CellForm::Pieces}) {
        SCOPED_TRACE(int(form));
        server.office.database = file;
        server.once("ReceberBaseDados", Grown{.size = size, .form = form});
        const QString response = call("ReceberBaseDados");
        const QByteArray body = response.section("\r\n\r\n", 1).toUtf8();
        EXPECT_THAT(response.toStdString(), HasSubstr("Content-Length: " + std::to_string(body.size())));
        // One page more would not fit.
        EXPECT_LE(body.size(), size);
        // A page of 512 bytes takes about 683 characters in base64, so a gap of 1000 or more would
        // have had room for another.
        EXPECT_GT(body.size(), size - 1000);

        // Decoding skips characters outside the base64 alphabet, so line breaks within the cell do
        // no harm.
        const QByteArray grown = QByteArray::fromBase64(texts(response, "BaseDados").value(0).toLatin1());
        ASSERT_EQ(grown.size() % 512, 0);
        const qint64 pages = grown.size() / 512;
        EXPECT_GT(pages, 100);
        // In an SQLite header, offset 28 holds the number of pages and offset 36 the number of
        // free ones. All pages but the first are counted as free.
        EXPECT_EQ(qFromBigEndian<quint32>(grown.constData() + 28), pages);
        EXPECT_EQ(qFromBigEndian<quint32>(grown.constData() + 36), pages - 1);
    }
}

TEST_F(Serving, AMalformedCallIsTheClientsFault)
{
    const std::pair<QString, QStringList> calls[] = {
        {"SincronizadoZonas", {"D"}},
        {"SincronizadoZonas", {"D", "", "more"}},
        {"SincronizadoPendentes", {"D", "", "True"}},
        {"EnviarBaseDados", {"D", "", "not base64"}},
        {"AdicionaClientes", {"D", "", "<Clientes><Cliente>"}},
        {"AdicionaClientes", {"D", "", "<Moradas/>"}},
        {"Unknown", {}},
    };
    for (const auto &[operation, arguments] : calls)
        EXPECT_THAT(call(operation, arguments), AllOf(Has("HTTP/1.1 500"), Has("soap:Client")));
}

TEST_F(Serving, AMishapBefallsOnlyItsCallAndTakesEffectOnlyWhereItSaysSo)
{
    const struct
    {
        Mishap mishap;
        Matcher<QString> response;
        int ordersEntered;
    } cases[] = {
        {Refuse{}, Has("<NumEncomenda>-1<"), 0},
        {Fault{"Closed", "Sunday"}, Has("<faultstring>Closed</faultstring><detail><reason>Sunday<"), 0},
        {Reply{}, Not(Has("Result")), 0},
        {Raw{.status = 404, .body = "<html>"}, Has("404 Not Found"), 0},
        {Drop{}, Eq(""), 0},
        {Drop{.afterEffect = true}, Eq(""), 1},
    };
    for (const auto &[mishap, response, ordersEntered] : cases) {
        server.office.orders.clear();
        // The mishap is set for the second of three uploads. The first and third must enter their
        // orders, which gives the 2 below, and the middle one adds an order only when the
        // connection drops after the effect.
        server.once("AdicionaEncomendas", mishap, 2);
        uploadOrder();
        EXPECT_THAT(uploadOrder(), response);
        uploadOrder();
        EXPECT_THAT(server.office.orders, SizeIs(2 + ordersEntered));
    }
}

TEST_F(Serving, HeldAnswersLeaveInTheOrderOfTheirRelease)
{
    server.always(Server::anyOperation, Hold{});
    // The fault and the hold both apply to this call: its answer is prepared as a fault but waits
    // for release like the other.
    server.once("SincronizadoZonas", Fault{});
    Exchange zones = send("SincronizadoZonas", {"D", ""});
    Exchange colours = send("SincronizadoCores", {"D", ""});
    // Both requests must have reached the server before the release, which could otherwise come
    // too early for an answer not yet held.
    ASSERT_TRUE(waitUntil([&] { return server.held() == 2; }));

    server.release("SincronizadoCores");
    EXPECT_THAT(colours.response(), Has("<Cor>Navy</Cor>"));
    EXPECT_EQ(server.held("SincronizadoZonas"), 1);
    server.release();
    EXPECT_THAT(zones.response(), Has("soap:Server"));
}

} // namespace
