#include "services/soap/Client.h"
#include "services/soap/InPlaceReader.h"
#include "services/soap/Messages.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/StoreError.h"
#include "support/Sandbox.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QSet>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

using namespace std::chrono_literals;
using namespace testing;
using formats::TableResult;

namespace {

// Unlike the stand-in's: no prefix for WSDL, a named type, an unqualified parameter, SOAP 1.2 listed first.
const QByteArray description = R"(
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:a="urn:a" xmlns:b="urn:b"
    xmlns:x="http://www.w3.org/2001/XMLSchema" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap12/"
    xmlns:old="http://schemas.xmlsoap.org/wsdl/soap/">
  <types>
    <x:schema targetNamespace="urn:a"><x:element name="Wrap"/></x:schema>
    <x:schema targetNamespace="urn:b" elementFormDefault="qualified">
      <x:import namespace="urn:c" schemaLocation="/imported"/>
      <x:element name="Wrap" type="b:Arguments"/>
      <x:complexType name="Arguments"><x:sequence>
        <x:element name="p" type="x:string"/><x:element name="q" type="x:string" form="unqualified"/>
        <x:element name="r" type="x:boolean"/><x:element name="s" type="x:base64Binary"/>
      </x:sequence></x:complexType>
    </x:schema>
  </types>
  <message name="In"><part name="parameters" element="b:Wrap"/></message>
  <portType name="Type"><operation name="Op"><input message="a:In"/></operation></portType>
  <binding name="New" type="a:Type"><operation name="Op"><soap:operation soapAction="no"/></operation></binding>
  <binding name="Old" type="a:Type"><operation name="Op"><old:operation soapAction="urn:go"/></operation></binding>
  <service name="S">
    <port name="New" binding="a:New"><soap:address location="/new"/></port>
    <port name="Old" binding="a:Old"><old:address location="/old"/></port>
  </service>
</definitions>)";

QByteArray http(const QByteArray &body, const QByteArray &status = "200 OK")
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
           + body;
}

QByteArray envelope(const QByteArray &content)
{
    return R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/")"
           R"( xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><e:Header><h/></e:Header><e:Body>)"
           + content + "</e:Body></e:Envelope>";
}

QByteArray result(const QByteArray &content)
{
    return envelope("<OpResponse xmlns='urn:b'><OpResult>" + content + "</OpResult></OpResponse>");
}

QByteArray tables(const QByteArray &rows)
{
    return result(R"(
<s:schema xmlns:s="http://www.w3.org/2001/XMLSchema"><s:element name="Set"><s:complexType><s:choice>
  <s:element name="Table"><s:complexType><s:sequence>
    <s:element name="Id" type="s:unsignedByte"/><s:element name="id" type="s:string"/>
    <s:element name="Unit_x0020_price">
      <s:simpleType><s:restriction base="s:decimal"/></s:simpleType></s:element>
    <s:element name="Day" type="s:dateTime"/><s:element name="New" type="s:boolean"/>
    <s:element name="Photo" type="s:base64Binary"/>
  </s:sequence></s:complexType></s:element>
  <s:element name="Empty"><s:complexType/></s:element>
</s:choice></s:complexType></s:element></s:schema>
<d:diffgram xmlns:d="urn:schemas-microsoft-com:xml-diffgram-v1"><Set>)"
                  + rows + "</Set><d:before><Table><Id>9</Id></Table></d:before></d:diffgram>");
}

// Made for these tests alone: 127.0.0.1, until 2126.
const QByteArray certificate = R"(-----BEGIN CERTIFICATE-----
MIIBjzCCATagAwIBAgIUUNRRphKx9iqPoPwxDBtwf8ilyDQwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIyOTEzMzgzN1oYDzIxMjYxMjA1
MTMzODM3WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAARzPZphvIwkRGrzd30NXsb2HCzsqwL4xLQJzr3x17iw19NyT4z4A1o4
6LkAdbqg1vNLmeSFGu358F815Jpc3yE5o2QwYjAdBgNVHQ4EFgQUC8iE3FogFxxP
HzqJN86aeKRvQx0wHwYDVR0jBBgwFoAUC8iE3FogFxxPHzqJN86aeKRvQx0wDwYD
VR0RBAgwBocEfwAAATAPBgNVHRMBAf8EBTADAQH/MAoGCCqGSM49BAMCA0cAMEQC
IBMvR4zdyYXifjqPL/tH/t5jxXYzPfHlaV+KzU8Z6e7SAiB5bWcSnpw5J8ud32Ek
NYFWCLwNLZ0qHbWRUHUqWQ+ykw==
-----END CERTIFICATE-----)";
const QByteArray privateKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgZk+cwkK5R5SB3HFE
Ksv6fc495YqcYxiTCRQYx4+aOwKhRANCAARzPZphvIwkRGrzd30NXsb2HCzsqwL4
xLQJzr3x17iw19NyT4z4A1o46LkAdbqg1vNLmeSFGu358F815Jpc3yE5
-----END PRIVATE KEY-----)";

/// Sends the bytes a piece at a time, one piece every interval.
void trickle(QTcpSocket *socket, QByteArray bytes, qsizetype piece, std::chrono::milliseconds interval)
{
    auto *timer = new QTimer(socket);
    QObject::connect(timer, &QTimer::timeout, socket, [=]() mutable {
        socket->write(bytes.first(std::min(piece, bytes.size())));
        bytes.remove(0, piece);
        if (bytes.isEmpty())
            timer->deleteLater();
    });
    timer->start(interval);
}

class SoapClient : public Sandbox
{
protected:
    template <typename T>
    struct Outcome
    {
        std::optional<T> value;
        std::optional<soap::Fault> fault;
    };

    SoapClient()
    {
        // As the application's proxy gives them.
        soap::setMessages({Traduz, storeTrouble});
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
        serveOn(server);
        client.emplace(address());
    }

    void serveOn(QTcpServer &listener)
    {
        QObject::connect(&listener, &QTcpServer::pendingConnectionAvailable, [this, &listener] {
            QTcpSocket *socket = listener.nextPendingConnection();
            QObject::connect(socket, &QIODevice::readyRead, [this, socket] { serve(socket); });
        });
    }

    /// Speaks HTTPS with a certificate that is trusted only when the test says so.
    void listenSecurely()
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(certificate));
        configuration.setPrivateKey(QSslKey(privateKey, QSsl::Ec));
        secureServer.setSslConfiguration(configuration);
        EXPECT_TRUE(secureServer.listen(QHostAddress::LocalHost));
        serveOn(secureServer);
    }

    QUrl address(const QString &scheme = "http") const
    {
        const quint16 port = scheme == "https" ? secureServer.serverPort() : server.serverPort();
        return QString("%1://127.0.0.1:%2/service?wsdl").arg(scheme).arg(port);
    }

    void serve(QTcpSocket *socket)
    {
        const QByteArray request = socket->peek(socket->bytesAvailable());
        if (!request.endsWith(request.startsWith("GET") ? "\r\n\r\n" : "Envelope>"))
            return;
        requests << socket->readAll();
        ports << socket->localPort();
        if (request.startsWith("GET"))
            socket->write(socket->localPort() == redirectedPort ? redirection : http(describedAs));
        else
            onPost(socket);
    }

    template <typename T = QString>
    Outcome<T> call(const QVariantList &arguments = {}, const QString &operation = "Op")
    {
        Outcome<T> outcome;
        int events = 0;
        client->call<T>(operation, arguments)
            .then(
                &server, [&](const auto &value) { outcome.value = value, ++events; },
                [&](const soap::Fault &fault) { outcome.fault = fault, ++events; });
        EXPECT_EQ(events, 0);
        EXPECT_TRUE(waitUntil([&] { return events == 1; }));
        return outcome;
    }

    QTcpServer server;
    QSslServer secureServer;
    QByteArray describedAs = description;
    /// What a request for the description on that port is answered with.
    quint16 redirectedPort = 0;
    QByteArray redirection;
    QByteArray response = http(result("done"));
    std::function<void(QTcpSocket *)> onPost = [this](QTcpSocket *socket) { socket->write(response); };
    QStringList requests;
    QList<quint16> ports; ///< That each of the requests came to.
    std::optional<soap::Client> client;
};

TEST_F(SoapClient, RequestFollowsTheDescription)
{
    EXPECT_EQ(call({"Lã <&>\r\x01", "", true, QByteArray("\0\xff", 2)}).value, "done");

    ASSERT_EQ(requests.size(), 2);
    EXPECT_THAT(requests[1].toStdString(),
                AllOf(StartsWith("POST /old "), HasSubstr("SOAPAction: \"urn:go\""), HasSubstr("text/xml"),
                      HasSubstr(R"(<Wrap xmlns="urn:b"><p>Lã &lt;&amp;&gt;&#13;</p><q xmlns=""></q>)"
                                "<r>true</r><s>AP8=</s></Wrap>")));
}

TEST_F(SoapClient, LongBytesAreOneBase64Text)
{
    const QByteArray bytes = QByteArray("seven b").repeated(20'000);
    call({"", "", false, bytes});
    EXPECT_TRUE(requests.last().contains("<s>" + bytes.toBase64() + "</s>"));
}

TEST_F(SoapClient, CallsShareOneDescriptionAndOutliveTheClientButNotTheirContext)
{
    int answers = 0;
    client->call<QString>("Op", {}).then(std::make_unique<QObject>().get(), [](const auto &) { FAIL(); });
    for (int i = 0; i < 20; ++i)
        client->call<QString>("Op", {}).then(&server, [&](const auto &) { ++answers; });
    client.reset();

    EXPECT_TRUE(waitUntil([&] { return answers == 20 && requests.size() == 22; }));
    EXPECT_EQ(requests.filter("GET /").size(), 1);
}

TEST_F(SoapClient, CellsAreTypedByTheAnswersOwnSchema)
{
    response =
        http(tables("<Table><Id>+7</Id><id> 007 </id><Unit_x0020_price>9.9900</Unit_x0020_price>"
                    "<Day>2025-06-28T23:59:59.9999999-11:00</Day><New>1</New><Photo>AP\n8=</Photo></Table>"
                    "<Table><New "
                    "i:nil='true'/><Unit_x0020_price/><id/><Day>2025-03-30</"
                    "Day><Extra>a&amp;b</Extra></Table>"));

    const TableResult tables = call<TableResult>().value.value();

    EXPECT_THAT(tables.keys(), UnorderedElementsAre("Table", "Empty"));
    const formats::Table table = tables["Table"];
    ASSERT_EQ(table.size(), 2);
    EXPECT_EQ(table[0]["Id"].typeId(), QMetaType::LongLong);
    EXPECT_EQ(table[0]["id"], " 007 ");
    EXPECT_EQ(table[0]["Unit price"], 9.99);
    EXPECT_EQ(table[0]["Day"].toDateTime().toString(Qt::ISODate), "2025-06-28T23:59:59-11:00");
    EXPECT_EQ(table[0]["New"], true);
    EXPECT_EQ(table[0]["Photo"], QByteArray("\0\xff", 2));
    EXPECT_FALSE(table[1]["Id"].isValid() || table[1]["New"].isValid() || table[0]["Extra"].isValid());
    EXPECT_FALSE(table[1]["Unit price"].isValid());
    EXPECT_EQ(table[1]["id"], "");
    EXPECT_EQ(table[1]["Day"].toDate(), QDate(2025, 3, 30));
    EXPECT_EQ(table[1]["Extra"], "a&b");
}

TEST_F(SoapClient, DecimalsAreReadAsTheNearestNumber)
{
    const QByteArray cases[] = {"0.1",
                                "12.3400",
                                "-0.0",
                                "999999999999999",
                                "0.000000000000001",
                                "1e3",
                                "1234567.8901234",
                                "3.",
                                "-7",
                                "9007199254740993.25",
                                "+0.30",
                                "0.300000000000000"};
    for (const QByteArray &text : cases) {
        response = http(tables("<Table><Id>1</Id><Unit_x0020_price>" + text + "</Unit_x0020_price></Table>"));
        const QVariant read = call<TableResult>().value.value()["Table"][0]["Unit price"];
        const double expected = text.toDouble();
        EXPECT_TRUE(read.toDouble() == expected && std::signbit(read.toDouble()) == std::signbit(expected))
            << text.toStdString() << " read as " << read.toDouble();
    }
}

TEST_F(SoapClient, NumberThatNoColumnHoldsIsRefusedAndALongOneIsRead)
{
    const std::pair<QByteArray, QByteArray> refused[] = {
        {"Unit_x0020_price", "NaN"},   {"Unit_x0020_price", "INF"},    {"Unit_x0020_price", "-INF"},
        {"Unit_x0020_price", "1e999"}, {"Id", "99999999999999999999"}, {"Id", "-9223372036854775809"},
    };
    for (const auto &[column, text] : refused) {
        response = http(tables("<Table><" + column + ">" + text + "</" + column + "></Table>"));
        EXPECT_EQ(call<TableResult>().fault.value_or(soap::Fault()).faultString,
                  Traduz("trad.RespostaInvalida"))
            << text.toStdString();
    }
    // Of more digits than a whole number of 64 bits holds.
    for (const QByteArray text :
         {"1234567890123456789.5", "-99999999999999999999", "0.12345678901234567890123"}) {
        response = http(tables("<Table><Id>1</Id><Unit_x0020_price>" + text + "</Unit_x0020_price></Table>"));
        EXPECT_EQ(call<TableResult>().value.value()["Table"][0]["Unit price"], text.toDouble())
            << text.toStdString();
    }
}

TEST_F(SoapClient, RefusedAnswerSaysWhyInTheDevicesLanguage)
{
    varGlobal().Lingua = "de_DE";
    const auto english = qScopeGuard([] { varGlobal().Lingua = "en_US"; });
    const std::pair<QByteArray, QString> cases[] = {
        {result("<a>"), Traduz("trad.XmlMalFormado").arg(1)},
        {"<?xml version='1.0'?><!DOCTYPE e:Envelope []>" + result(""), Traduz("trad.XmlComTipoDocumento")},
        {"<Answer/>", Traduz("trad.ElementoEsperado").arg("Envelope")},
        {envelope(""), Traduz("trad.EnvelopeVazio")},
        {tables("<Table><Id>many</Id></Table>"), Traduz("trad.ValorDeOutroTipo").arg("many")},
        {QByteArray(result("")).replace("<e:Header><h/></e:Header>", QByteArray(70, '<').replace("<", "<x>")),
         Traduz("trad.XmlDemasiadoFundo")},
    };
    EXPECT_EQ(Traduz("trad.EnvelopeVazio"), "Sie enthält keine Antwort.");
    for (const auto &[answer, detail] : cases) {
        response = http(answer);
        const soap::Fault fault = call().fault.value_or(soap::Fault());
        EXPECT_EQ(fault.text(), Traduz("trad.RespostaInvalida") + '\n' + detail) << answer.toStdString();
    }
}

TEST_F(SoapClient, TextIsReadAsWrittenWhateverItsMarkup)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"a&amp;&lt;&gt;&quot;&apos;&#x41;&#66;&#x10348;", "a&<>\"'AB\U00010348"},
        {"one\r\ntwo\rthree\n", "one\ntwo\nthree\n"},
        {"Armaz\xc3\xa9ns", "Armazéns"},
        {"<![CDATA[<b>&amp;]]>c", "<b>&amp;c"},
        {"a<!-- note -->b<?mark?>c", "abc"},
        {"a<x>inner</x>b", "ab"},
        {"a<x y = '1'\tz=\"2\"\n></x\t>b<x/>c<x y='&lt;' />d", "abcd"},
    };
    for (const auto &[written, read] : cases) {
        response = http(tables("<Table><Id>1</Id><id>" + written + "</id></Table>"));
        EXPECT_EQ(call<TableResult>().value.value()["Table"][0]["id"], read) << written.toStdString();
    }
}

TEST(InPlaceReader, ReadsThePlainFormAndLeavesAnyOtherToTheStrictReader)
{
    const QByteArray row = "<Table><Id>1</Id></Table>";
    const std::pair<QByteArray, bool> cases[] = {
        {tables("<Table d:id='Table1' m:order = \"0\" xmlns:m='urn:m'><Id>7</Id><id i:nil='true'/></Table>"),
         true},
        {"<?xml version='1.0' encoding='utf-8'?>\r\n" + tables(row) + "\n", true},
        {tables("<Table><Id>1</Id><id>&#x41;&amp;\r\n</id></Table>"), true},
        {tables("<Table><Id>1</Id><!-- a --></Table>"), false},
        {tables("<Table><Id>1</Id><id><![CDATA[a]]></id></Table>"), false},
        {tables("<Table><Id>1</Id><id y='&amp;'>a</id></Table>"), false},
        {tables("<Table><Id>1</Id><Armaz\xc3\xa9m>a</Armaz\xc3\xa9m></Table>"), false},
        {tables("<Table><Id>1</Id><id>a</id ></Table><?mark?>"), false},
        {"\xef\xbb\xbf" + tables(row), false},
    };
    for (const auto &[bytes, plain] : cases) {
        std::optional<soap::Answer> answer;
        EXPECT_EQ(soap::readInPlace(bytes, answer), plain) << bytes.toStdString();
        if (plain) {
            EXPECT_EQ(answer.value().tables["Table"][0]["Id"].toInt(), bytes.contains("Id>7") ? 7 : 1);
        }
    }
}

TEST_F(SoapClient, ResponseIsOursOnlyInTheNamespaceOfTheDescription)
{
    for (const QByteArray &response :
         {QByteArray("<OpResponse xmlns='urn:other'><OpResult>done</OpResult></OpResponse>"),
          QByteArray("<OpResponse xmlns='urn:b'><r:OpResult xmlns:r='urn:other'>done"
                     "</r:OpResult></OpResponse>")}) {
        this->response = http(envelope(response));
        EXPECT_EQ(call().fault.value_or(soap::Fault()).text(),
                  Traduz("trad.RespostaInvalida") + '\n' + Traduz("trad.RespostaDeOutroEspaco"));
        std::optional<soap::Answer> answer;
        EXPECT_FALSE(soap::readInPlace(envelope(response), answer, "urn:b"));
    }
}

TEST_F(SoapClient, NamesAreOursOnlyInTheirNamespacesForBothReaders)
{
    const QByteArray declarations = [] {
        QByteArray many;
        for (int i = 0; i < 33; ++i)
            many += " xmlns:p" + QByteArray::number(i) + "='urn:" + QByteArray::number(i) + "'";
        return many;
    }();
    const QByteArray answer = tables("<Table><Id>1</Id><id>a</id></Table>");
    const QByteArray refused[] = {
        tables("<Table><Id>1</Id><c:id xmlns:c='urn:other'>a</c:id></Table>"),
        tables("<Table><Id>1</Id><id xmlns='urn:other'>a</id></Table>"),
        QByteArray(answer).replace("http://schemas.xmlsoap.org/soap/envelope/", "urn:other"),
        QByteArray(answer).replace("<e:Body>", "<e:Body xmlns:e='urn:other'>"),
        "<?xml version='1.0' encoding='utf8'?>" + answer,
        QByteArray(answer).replace("<Table>", "<Table xmlns='http://www.w3.org/XML/1998/namespace'>"),
        QByteArray(answer).replace("<Table>", "<Table xmlns='http://www.w3.org/2000/xmlns/'>"),
        QByteArray(answer).replace("<Table>", "<Table xmlns:a='urn:a|b'>"),
        QByteArray(answer).replace("<e:Header>", "<e:Header" + declarations + ">"),
        QByteArray(answer).replace("<OpResponse", "<OpResponse" + declarations),
    };
    for (const QByteArray &bytes : refused) {
        SCOPED_TRACE(bytes.toStdString());
        std::optional<soap::Answer> inPlace;
        EXPECT_FALSE(soap::readInPlace(bytes, inPlace));
        response = http(bytes);
        EXPECT_TRUE(call<TableResult>().fault);
    }
    // Any prefix, or none, for the same namespaces.
    const QByteArray same[] = {
        "<?xml version='1.0' encoding='UTF-8'?>" + answer,
        QByteArray(answer)
            .replace("<Table><Id>1</Id><id>a</id></Table>",
                     "<t:Table xmlns:t=''><t:Id>1</t:Id><id>a</id></t:Table>")
            .replace("<t:Table xmlns:t=''>", "<Table xmlns=''>")
            .replace("</t:Table>", "</Table>")
            .replace("<t:Id>1</t:Id>", "<Id xmlns=''>1</Id>"),
        QByteArray(answer).replace("e:", "soap:").replace("xmlns:e=", "xmlns:soap="),
    };
    for (const QByteArray &bytes : same) {
        SCOPED_TRACE(bytes.toStdString());
        std::optional<soap::Answer> inPlace;
        EXPECT_TRUE(soap::readInPlace(bytes, inPlace));
        response = http(bytes);
        const TableResult strict = call<TableResult>().value.value();
        for (const TableResult &read : {inPlace.value().tables, strict}) {
            EXPECT_EQ(read["Table"][0]["Id"], 1);
            EXPECT_EQ(read["Table"][0]["id"], "a");
        }
    }
}

TEST(InPlaceReader, CellThatBeginsAsTheNextColumnIsReadByItsWholeName)
{
    // After Id, the schema's next column is id.
    const std::tuple<QByteArray, QString, QString> cases[] = {
        {"<id>a</id>", "id", "a"},
        {"<id >a</id>", "id", "a"},
        {"<id/>", "id", ""},
        {"<idx>a</idx>", "idx", "a"},
        {"<id.x>a</id.x>", "id.x", "a"},
        {"<id-x>a</id-x>", "id-x", "a"},
        {"<id xmlns='urn:b'>a</id>", "id", "a"},
    };
    for (const auto &[cell, column, value] : cases) {
        SCOPED_TRACE(cell.toStdString());
        std::optional<soap::Answer> answer;
        ASSERT_TRUE(soap::readInPlace(tables("<Table><Id>1</Id>" + cell + "</Table>"), answer));
        const formats::Table &table = answer.value().tables["Table"];
        EXPECT_EQ(table[0][column].toString(), value);
        EXPECT_EQ(table[0]["id"].isNull(), column != "id");
    }
    std::optional<soap::Answer> answer;
    EXPECT_FALSE(soap::readInPlace(tables("<Table><Id>1</Id><id\xc3\xa9>a</id\xc3\xa9></Table>"), answer));

    // A column that the schema names as no element can be named is never taken for the next cell's.
    const QByteArray oddlyNamed = result(R"(
<s:schema xmlns:s="http://www.w3.org/2001/XMLSchema"><s:element name="Set"><s:complexType><s:choice>
  <s:element name="Table"><s:complexType><s:sequence>
    <s:element name="Id" type="s:unsignedByte"/><s:element name="a b" type="s:string"/>
  </s:sequence></s:complexType></s:element>
</s:choice></s:complexType></s:element></s:schema>
<d:diffgram xmlns:d="urn:schemas-microsoft-com:xml-diffgram-v1"><Set><Table><Id>1</Id><a b='x'>v</a></Table></Set>
</d:diffgram>)");
    ASSERT_TRUE(soap::readInPlace(oddlyNamed, answer));
    EXPECT_EQ(answer.value().tables["Table"][0]["a"].toString(), "v");
    EXPECT_TRUE(answer.value().tables["Table"][0]["a b"].isNull());
}

TEST(InPlaceReader, CellOfATextAloneIsReadAsTheStrictReaderReadsIt)
{
    const QByteArray cells[] = {
        "<id>a b</id>",
        "<id></id>",
        "<id/>",
        "<id>a</id \t>",
        "<id>a&amp;b</id>",
        "<id>a\r\nb</id>",
        "<id>a<x/>b</id>",
        "<id>a<x>c</x>b</id>",
        "<New> true </New><Unit_x0020_price>2.50</Unit_x0020_price><Day>2024-01-02T03:04:05</Day>",
        "<id>a</idx>",
        "<id>a</xy>",
        "<id>a</i>",
        "<id>a</id<Day/>",
        "<id>a</id>",
    };
    const QStringList columns{"Id", "id", "New", "Unit price", "Day"};
    for (const QByteArray &cell : cells) {
        SCOPED_TRACE(cell.toStdString());
        const QByteArray bytes = tables("<Table><Id>1</Id>" + cell + "</Table>");
        std::optional<soap::Answer> inPlace;
        const bool read = soap::readInPlace(bytes, inPlace);
        // A byte order mark leaves the answer to the strict reader alone.
        QByteArray marked = "\xef\xbb\xbf" + bytes;
        QBuffer strictly(&marked);
        strictly.open(QIODevice::ReadOnly);
        std::optional<soap::Answer> strict;
        try {
            strict = soap::readAnswer(strictly);
        } catch (const soap::Fault &) {
            EXPECT_FALSE(read) << "what the strict reader refuses";
            continue;
        }
        if (!read)
            continue;
        const formats::Table &ours = inPlace.value().tables["Table"];
        const formats::Table &theirs = strict.value().tables["Table"];
        ASSERT_EQ(ours.size(), 1);
        ASSERT_EQ(theirs.size(), 1);
        for (const QString &column : columns) {
            EXPECT_EQ(ours[0][column], theirs[0][column]) << column.toStdString();
            EXPECT_EQ(ours[0][column].isNull(), theirs[0][column].isNull()) << column.toStdString();
        }
    }
}

TEST_F(SoapClient, AnswerWithoutAValueIsNoFault)
{
    for (const char *body :
         {"<OpResponse xmlns='urn:b'/>", "<OpResponse xmlns='urn:b'><OpResult i:nil='true'/></OpResponse>"}) {
        response = http(envelope(body));
        const auto outcome = call<TableResult>();
        EXPECT_FALSE(outcome.value || outcome.fault) << body;
    }
}

TEST_F(SoapClient, WhateverIsNotAWholeAnswerIsAFault)
{
    const QString failed = Traduz("trad.ErroServidor") + '\n';
    const QString invalid = Traduz("trad.RespostaInvalida") + '\n';
    const QByteArray row = "<Table><Id>1</Id></Table>";
    const std::pair<QByteArray, QString> cases[] = {
        {http(envelope("<e:Fault><faultstring>Closed</faultstring><detail><a>R&amp;D</a><b>9</b></detail></"
                       "e:Fault>"),
              "500 Error"),
         "Closed\nR&D 9"},
        {http("<html>Gone</html>", "404 Not Found"), failed + "HTTP 404"},
        {http(result("done"), "500 Error"), failed + "HTTP 500"},
        {http("", "307 Moved\r\nLocation: /elsewhere"), failed + "HTTP 307"},
        {http("<html>Sign in to the hotel's network</html>"), invalid},
        {http(""), invalid},
        {http(envelope("")), invalid},
        {http(tables(row).chopped(5)), invalid},
        {http(tables("<Table><Id>one</Id></Table>")), invalid},
        {http(tables("<Table><id>&undeclared;</id></Table>")), invalid},
        {http("<!DOCTYPE e [<!ENTITY a SYSTEM 'file:///etc/passwd'>]>" + result("&a;")), invalid},
        {http(result("<schema>" + QByteArray("<a>").repeated(100'000))), invalid},
        // Faults of form that a lenient parser lets through.
        {http(tables("<Table><Id a='1' a='2'>1</Id></Table>")), invalid},
        {http(tables("<Table><Id a='<'>1</Id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><p:id>a</p:id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>a</di></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>\xc3(</id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>\x01</id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>]]></id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>&#0;</id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><!-- a -- b --></Table>")), invalid},
        {http(tables(row) + "after"), invalid},
        {http(tables(row) + "<Envelope/>"), invalid},
        {http(tables("<Table><Id a='1'b='2'>1</Id></Table>")), invalid},
        {http(tables("<Table><Id a>1</Id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>a</id b></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>a</idx></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><id>a</i></Table>")), invalid},
        {http(tables("<Table><Id>1</Id><1d>a</1d></Table>")), invalid},
        {http(tables("<Table>&undeclared;<Id>1</Id></Table>")), invalid},
        {http(tables("<Table><Id>1</Id></Table")), invalid},
    };
    for (const auto &[bytes, text] : cases) {
        response = bytes;
        EXPECT_THAT(call<TableResult>().fault.value_or(soap::Fault()).text().toStdString(),
                    StartsWith(text.toStdString()))
            << bytes.left(300).toStdString();
    }
    EXPECT_EQ(requests.size(), std::ssize(cases) + 1);
    EXPECT_TRUE(call({}, "Unknown").fault);
    EXPECT_TRUE(call({"1", "2", "3", "4", "5"}).fault);
}

TEST_F(SoapClient, ValueLongerThanAnyOfItsColumnIsRefused)
{
    const QByteArray longest(8 * 1024, 'a');
    response = http(tables("<Table><id>" + longest + "</id><Extra>" + longest + "</Extra></Table>"));
    EXPECT_EQ(call<TableResult>().value.value()["Table"][0]["id"].toString().size(), longest.size());

    const QString refused = Traduz("trad.RespostaInvalida") + '\n' + Traduz("trad.ValorDemasiadoLongo");
    const std::pair<QByteArray, QString> cases[] = {
        {"<id>" + longest + "b</id>", "id"},
        {"<Extra>" + longest + "<x/>b</Extra>", "Extra"},
        {"<Unit_x0020_price>" + QByteArray(300, ' ') + "1</Unit_x0020_price>", "Unit price"},
        // Far beyond the bound, yet within that of the whole answer, in pieces as they come off the network.
        {"<id>" + QByteArray(900 * 1024, 'c') + "</id>", "id"},
    };
    for (const auto &[cell, column] : cases) {
        response = http(tables("<Table><Id>1</Id>" + cell + "</Table>"));
        EXPECT_EQ(call<TableResult>().fault.value_or(soap::Fault()).text(), refused.arg(column))
            << cell.left(100).toStdString();
    }
}

TEST_F(SoapClient, RequestIsNotRepeatedWhenTheServerHangsUp)
{
    call(); // Qt is keenest to repeat a request on a connection that it has used before.
    onPost = [](QTcpSocket *socket) { socket->disconnectFromHost(); };

    EXPECT_TRUE(call({"order"}).fault);
    EXPECT_TRUE(call({"order"}).fault);
    EXPECT_EQ(requests.filter("order").size(), 2);
}

TEST_F(SoapClient, EachSilentCallEndsAsAFaultOnlyAfterItHasGoneOut)
{
    client.emplace(address(), soap::Limits{.patience = 700ms});
    onPost = [](QTcpSocket *) {};
    QStringList details;
    for (int i = 0; i < 8; ++i)
        client->call<QString>("Op", {}).then(&server, {},
                                             [&](const auto &fault) { details << fault.text(); });

    ASSERT_TRUE(waitUntil([&] { return details.size() == 8; }));
    EXPECT_THAT(details, Each(Traduz("trad.ServidorNaoResponde")));
    EXPECT_EQ(requests.filter("POST /").size(), 8);
}

TEST_F(SoapClient, DescriptionThatFailedIsTriedAgainByTheNextCall)
{
    describedAs = "<html/>";
    EXPECT_TRUE(call().fault);
    describedAs = description;
    EXPECT_EQ(call().value, "done");

    describedAs.replace("\"/old\"", "\"file:///tmp/x\"");
    for (const QUrl &bad : {address(), QUrl(), QUrl("http://127.0.0.1:1/")}) {
        client.emplace(bad);
        EXPECT_TRUE(call().fault) << bad.toString().toStdString();
    }
}

TEST_F(SoapClient, ErrorOfTheResultHandlerGoesToTheFaultHandler)
{
    QString told;
    client->call<QString>("Op", {}).then(
        &server,
        [](const auto &) { throw dao::StoreError("database or disk is full", dao::StoreError::Cause::Full); },
        [&](const soap::Fault &fault) {
            told = fault.text();
            throw std::runtime_error("again");
        });

    // In the representative's words, not the engine's.
    EXPECT_TRUE(waitUntil([&] { return !told.isEmpty(); }));
    EXPECT_EQ(told, Traduz("trad.RespostaNaoGravada") + '\n' + Traduz("trad.ArmazenamentoCheio"));
}

TEST_F(SoapClient, AnswerThatTricklesEndsAndOneThatIsSlowButSteadyGoesOn)
{
    client.emplace(address(), soap::Limits{.patience = 1s});
    const QByteArray steady = http(result(QByteArray(120'000, 's')));
    const QByteArray stuck = http(result(QByteArray(10'000, 't')));
    onPost = [&](QTcpSocket *socket) {
        if (requests.last().contains("steady"))
            trickle(socket, steady, 4'000, 100ms); // 40 kB/s
        else
            trickle(socket, stuck, 1, 20ms); // Every byte comes well within the patience.
    };

    EXPECT_EQ(call({"steady"}).value, QString(120'000, 's'));
    const auto stalled = call({"stuck"});
    EXPECT_FALSE(stalled.value);
    EXPECT_EQ(stalled.fault.value_or(soap::Fault()).text(), Traduz("trad.ServidorNaoResponde"));
}

TEST_F(SoapClient, AnswerLargerThanItsOperationTakesIsRefusedWhetherItSaysSoOrNot)
{
    client.emplace(address(), soap::Limits{.answerSizes = {{"Op", 50'000}}, .answerSize = 1'000});
    const QByteArray large = result(QByteArray(60'000, 'l'));
    const auto chunked = [](const QByteArray &body) {
        return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + QByteArray::number(body.size(), 16)
               + "\r\n" + body + "\r\n0\r\n\r\n";
    };
    // Compressed, it would be decompressed into far more than it took to come.
    const auto deflated = [](const QByteArray &body) {
        const QByteArray compressed = qCompress(body).mid(4);
        return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Encoding: deflate\r\nContent-Length: "
               + QByteArray::number(compressed.size()) + "\r\n\r\n" + compressed;
    };
    for (const QByteArray &bytes :
         {http(large), chunked(large), deflated(large), deflated(result(QByteArray(8 << 20, 'b')))}) {
        response = bytes;
        EXPECT_EQ(call().fault.value_or(soap::Fault()).text(), Traduz("trad.RespostaGrande"));

        // Also when it goes to a file as it comes.
        auto file = std::make_shared<QBuffer>();
        file->open(QIODevice::ReadWrite);
        std::optional<soap::Fault> fault;
        client->call<TableResult>("Op", {}, {.answer = file}).then(&server, {}, [&](const soap::Fault &told) {
            fault = told;
        });
        ASSERT_TRUE(waitUntil([&] { return fault.has_value(); }));
        EXPECT_EQ(fault->text(), Traduz("trad.RespostaGrande"));
    }

    // The bound is the operation's own.
    response = http(result(QByteArray(40'000, 'l')));
    EXPECT_TRUE(call().value);
    describedAs.replace("name=\"Op\"", "name=\"Other\"");
    client.emplace(address(), soap::Limits{.answerSizes = {{"Op", 50'000}}, .answerSize = 1'000});
    EXPECT_EQ(call({}, "Other").fault.value_or(soap::Fault()).text(), Traduz("trad.RespostaGrande"));
    client.emplace(address(), soap::Limits{.descriptionSize = 1'000});
    EXPECT_EQ(call({}, "Other").fault.value_or(soap::Fault()).text(), Traduz("trad.RespostaGrande"));
}

TEST_F(SoapClient, AnswerThatGoesToAFileIsWrittenBesideTheWindowAndReadOnceItIsAllWritten)
{
    struct File : QBuffer
    {
        QSet<QThread *> writers;

        qint64 writeData(const char *data, qint64 size) override
        {
            writers << QThread::currentThread();
            return QBuffer::writeData(data, size);
        }
    };
    client.emplace(address(), soap::Limits{.answerSize = 64 << 20});
    const QByteArray value(48 << 20, 'w');
    response = http(result(value));
    auto file = std::make_shared<File>();
    file->open(QIODevice::ReadWrite);
    qint64 received = 0;
    std::optional<QString> answered;
    const auto held = holdWorker();
    client
        ->call<QString>("Op", {}, {.answer = file, .received = [&](qint64 done, qint64) { received = done; }})
        .then(
            &server, [&](const std::optional<QString> &told) { answered = told.value_or("none"); },
            [&](const soap::Fault &fault) { answered = fault.text(); });

    // The whole answer comes while the worker, which writes it, is busy.
    ASSERT_TRUE(waitUntil([&] { return received == response.size() - response.indexOf("\r\n\r\n") - 4; }));
    (void)waitUntil([later = QDeadlineTimer(100)] { return later.hasExpired(); });
    EXPECT_FALSE(answered);

    held->set_value();
    ASSERT_TRUE(waitUntil([&] { return answered.has_value(); }));
    EXPECT_TRUE(*answered == value);
    EXPECT_THAT(file->writers, Not(IsEmpty()));
    EXPECT_FALSE(file->writers.contains(QThread::currentThread())) << "The window's thread wrote into it";
}

TEST_F(SoapClient, FailuresOfTheNetworkAreToldInOurOwnWords)
{
    QTcpServer gone;
    ASSERT_TRUE(gone.listen(QHostAddress::LocalHost));
    const quint16 closedPort = gone.serverPort();
    gone.close();
    listenSecurely(); // Its certificate is nobody's that the device trusts.

    const std::pair<QUrl, const char *> cases[] = {
        {QString("http://127.0.0.1:%1/service?wsdl").arg(closedPort), "trad.LigacaoRecusada"},
        {QUrl("http://nowhere.invalid/service?wsdl"), "trad.ServidorNaoEncontrado"},
        {address("https"), "trad.LigacaoSeguraFalhou"},
    };
    for (const auto &[url, key] : cases) {
        client.emplace(url);
        EXPECT_EQ(call().fault.value_or(soap::Fault()).text(), Traduz(key)) << url.toString().toStdString();
    }
}

TEST_F(SoapClient, OperationsOfAServiceReachedByHttpsNeverGoInClear)
{
    listenSecurely();
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration original = trusting;
    trusting.addCaCertificate(QSslCertificate(certificate));
    QSslConfiguration::setDefaultConfiguration(trusting);

    // As a server behind a proxy that speaks HTTPS for it describes itself.
    describedAs.replace("\"/old\"", QString("\"http://127.0.0.1:%1/old\"").arg(server.serverPort()).toUtf8());
    client.emplace(address("https"));
    EXPECT_EQ(call().value, "done");
    client.emplace(address("http"));
    EXPECT_EQ(call().value, "done");
    QSslConfiguration::setDefaultConfiguration(original);

    ASSERT_THAT(requests, SizeIs(4));
    EXPECT_THAT(requests[1].toStdString(), StartsWith("POST /old "));
    EXPECT_THAT(ports, ElementsAre(secureServer.serverPort(), secureServer.serverPort(), server.serverPort(),
                                   server.serverPort()));
}

TEST_F(SoapClient, OperationsOfAServiceReachedByHttpsGoToItsHostAndPortWhateverItsDescriptionSays)
{
    listenSecurely();
    QSslServer other;
    other.setSslConfiguration(secureServer.sslConfiguration());
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost));
    serveOn(other);
    QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    const QSslConfiguration original = trusting;
    trusting.addCaCertificate(QSslCertificate(certificate));
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(original); });

    const QString elsewhere = QString("127.0.0.1:%1/other").arg(other.serverPort());
    for (const QString &location : {"https://" + elsewhere, "//" + elsewhere, "http://" + elsewhere}) {
        describedAs = QByteArray(description).replace("\"/old\"", '"' + location.toUtf8() + '"');
        client.emplace(address("https"));
        EXPECT_EQ(call().value, "done") << location.toStdString();
        EXPECT_EQ(ports.last(), secureServer.serverPort()) << location.toStdString();
        EXPECT_THAT(requests.last().toStdString(), StartsWith("POST /other ")) << location.toStdString();
    }

    // The description itself is found elsewhere.
    describedAs = description;
    redirectedPort = secureServer.serverPort();
    redirection = QString("HTTP/1.1 302 Found\r\nLocation: https://127.0.0.1:%1/moved/service?wsdl\r\n"
                          "Content-Length: 0\r\n\r\n")
                      .arg(other.serverPort())
                      .toUtf8();
    client.emplace(address("https"));
    EXPECT_EQ(call().value, "done");
    EXPECT_THAT(ports.mid(ports.size() - 3),
                ElementsAre(secureServer.serverPort(), other.serverPort(), secureServer.serverPort()));
    EXPECT_THAT(requests.last().toStdString(), StartsWith("POST /old "));
}

} // namespace
