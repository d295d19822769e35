/*
 * Plays a representative's day through the real screens against a back office served within the
 * test. The first run exchanges data once; then a client, an address, a visit with an order, a
 * quote and an appointment are entered without any request. Two later exchanges must deliver each
 * record a single time. The helpers follow one another by screen: each starts where the one before
 * it ended, so their order matters.
 */
#include "backoffice/Server.h"
#include "settings/Defaults.h"
#include "support/ScreenTest.h"

using namespace backoffice;
using namespace testing;

namespace {

/// A new installation that knows only where the back office is. Everything else happens by touch.
struct Day : ScreenTest
{
    // The server has to listen before its address is written, and the file must be saved before
    // firstRun() starts the application, which finds the back office only through it.
    Day()
    {
        EXPECT_TRUE(server.listen());
        settings::ConfFile file = settings::templateFile("");
        file.set("webservice", server.address());
        file.save();
    }

    // A failed ASSERT here, as in the other helpers, ends the helper and not the test, so later
    // failures may only follow from the first one reported.
    void firstRun()
    {
        start();
        type("txt1", "Rui Brandão");
        type("txt2", "rui@example.com");
        tap("butSim");
        ASSERT_TRUE(waitUntil([this] { return !isShown("busy1"); }));
    }

    /// From the synchronisation screen back to the home menu.
    void synchronise()
    {
        tap("butContinuar");
        ASSERT_TRUE(waitUntil([this] { return !popup().isEmpty(); }));
        ASSERT_EQ(popup(), "Alert") << qPrintable(message());
        tap("butNao");
        tap("butFechar");
    }

    // The limit of ten steps turns a screen that cannot be left into a failure instead of an
    // endless loop.
    void goHome()
    {
        for (int depth = 0; depth < 10 && screen() != "TamiroHomeView"; ++depth)
            back();
        ASSERT_EQ(screen(), "TamiroHomeView");
    }

    // Typing the name first narrows the list, so the client is in row 0.
    void tapTheClient()
    {
        type("key", "Loja Nova");
        tapRow("list", 0);
    }

    void newClientWithAnAddress()
    {
        tap("entradaClientes");
        tap("butNov");
        type("txtNome", "Loja Nova");
        tap("butGravar");
        tapTheClient();
        tap("imgMoradas");
        tap("butNova");
        type("txtMorada1", "Rua do Cais, 7");
        tap("butOk");
        goHome();
    }

    /// From the editor's picture pages to its lines.
    void orderShirts(const QString &key)
    {
        type("txtFiltroPR", sample::shirt);
        tap("targetImage1");
        tap(key);
        tap("butConfirmarArt");
    }

    /// From the editor's lines, out of the editor.
    void saveAndRelease(const QString &address)
    {
        tap("butConfirmar");
        choose("cboMoradas", address);
        tap("butConfirmar");
        tap("butSim");
    }

    void visitWithAnOrder()
    {
        tap("entradaVisitas");
        tap("butNova");
        tapTheClient();
        type("txtRelatorio", "Took the first order");
        tap("butVerCatalogo");
        orderShirts("butN3");
        tap("butSim");
        saveAndRelease("1 - Rua do Cais, 7");
        tap("chkConcluir");
        tap("butOk");
        goHome();
    }

    void quote()
    {
        tap("entradaOrcamentos");
        tap("butNova");
        tapTheClient();
        tap("butNovoArtigo");
        orderShirts("butN8");
        saveAndRelease("0 - ");
        goHome();
    }

    void appointment()
    {
        tap("entradaMarcacoes");
        tap("butNova");
        tap("butClientes");
        tapTheClient();
        type("txtDescricao", "Bring the winter samples");
        tap("butOk");
        goHome();
    }

    /// Each record's values of these elements, joined by "|".
    static QStringList summary(const QList<Record> &records, const QStringList &elements)
    {
        QStringList lines;
        for (const Record &record : records) {
            QStringList values;
            for (const QString &element : elements)
                values << record[element];
            lines << values.join('|');
        }
        return lines;
    }

    // As a member of the derived fixture it is destroyed before the ScreenTest base.
    Server server;
};

TEST_F(Day, EverythingTakenOfflineReachesTheBackOfficeExactlyOnce)
{
    firstRun();
    synchronise();

    // The last acknowledgement may still be on its way when the report shows.
    const auto requests = [this] {
        return server.calls().size() - server.calls("SincronizadoRecebido").size();
    };
    const auto callsWhileOnline = requests();
    newClientWithAnAddress();
    visitWithAnOrder();
    quote();
    appointment();
    EXPECT_EQ(requests(), callsWhileOnline);

    // The first round sends what was entered. The second, after another restart, has nothing new
    // to send, so anything sent again would show up below as an extra record.
    for (int evening = 0; evening < 2; ++evening) {
        restart();
        tap("entradaSincronizar");
        synchronise();
    }

    const Office &office = server.office;
    EXPECT_THAT(summary(office.clients, {"nome"}), ElementsAre("Loja Nova"));
    // The back office numbered the client 90001, and the address, the appointment and both orders
    // must carry that number although they were entered before it was known.
    EXPECT_THAT(summary(office.addresses, {"cliente", "morada1"}), ElementsAre("90001|Rua do Cais, 7"));
    EXPECT_THAT(summary(office.appointments, {"cliente", "descricao"}),
                ElementsAre("90001|Bring the winter samples"));
    ASSERT_EQ(office.orders.size(), 2);
    // Type 1 is the visit's order, sent to address 1, and type 2 the quote with address 0. The
    // values agree on one price: 98.3 for 8 shirts is 12.2875 each, and 3 of them make 36.8625,
    // rounded to 36.86.
    EXPECT_THAT(
        summary({office.orders[0].header, office.orders[1].header}, {"tipo", "cliente", "morNum", "valor"}),
        ElementsAre("1|90001|1|36.86", "2|90001|0|98.3"));
    EXPECT_THAT(summary(office.orders[0].lines + office.orders[1].lines,
                        {"refArtigo", "cor", "tamanho", "quantidade"}),
                ElementsAre("CAM 01|Blue|S|3", "CAM 01|Blue|S|8"));

    tap("entradaVisitas");
    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0), IsSupersetOf<QString>({"Took the first order", "Enc: 1"}));
}

} // namespace
