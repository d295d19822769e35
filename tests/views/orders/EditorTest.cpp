/*
 * Follows whole orders through the editor: creating, saving, releasing, deleting, sending and
 * e-mailing them, and leaving with or without a question. Two things are compared throughout, what
 * the screen shows and what stored() reads back from the database. An order is written by
 * butConfirmar on the header and by the options behind myCB, and both are refused once the order
 * is on its way to the back office or has arrived there. The server member plays the back office,
 * and its answers can be held to act while a call is open.
 */
#include "Classes/Traducoes.h"
#include "OrderEditor.h"
#include "dao/sql/Sql.h"

using namespace backoffice::sample;
using namespace testing;
using enum dao::StatusEncomenda;

namespace {

TEST_F(OrderEditor, AnOrderGoesFromTheFirstTouchToTheBackOfficeOnce)
{
    tap("entradaEncomendas");
    tap("butNova");
    type("key", client);
    tapRow("list", 0);
    openArticle(shirt);
    // 3 × 9.99 less 10 % is 26.97; the two books add 2 × 12.50, which makes the goods value of
    // 51.97.
    keys("3");
    tap("txtDescontoLin");
    keys("10");
    tap("butConfirmarArt");
    openArticle(styleBook);
    tap("butMais", 2);
    tap("butConfirmarArt");
    tap("butConfirmar");
    // 5 % off 51.97 is 2.60, leaving 49.37. Tax is worked out by article: 23 % on the shirts'
    // 25.62 and 6 % on the books' 23.75 give 7.32, and so 56.69.
    QStringList totals;
    for (const char *name : {"lblQuantidadeTotal", "lblValorMerca", "lblDescComer", "lblTotalLiquido",
                             "lblValorIva", "lblValorEnc"})
        totals << text(name);
    EXPECT_THAT(totals, ElementsAre("5.00", "51.97", "2.60", "49.37", "7.32", "56.69"));
    tap("butConfirmar");
    tap("butSim");
    while (screen() != "TamiroHomeView")
        back();

    // The second run finds the order already sent, so the back office must still have one order
    // afterwards.
    for (int run = 0; run < 2; ++run) {
        tap("entradaSincronizar");
        tap("butContinuar");
        // Alert is the question that a synchronisation asks, Alerta the report it ends with. The
        // two names differ by one letter, and waiting for the wrong one would time out.
        ASSERT_TRUE(waitUntil([this] { return popup() == "Alert"; }));
        settle();
        tap("butNao");
        ASSERT_TRUE(waitUntil([this] { return popup() == "Alerta"; }));
        back();
    }
    ASSERT_EQ(server.office.orders.size(), 1);
    EXPECT_EQ(server.office.orders[0].header["valor"], "56.69");
    EXPECT_EQ(server.office.orders[0].lines.size(), 2);

    tap("entradaEncomendas");
    tapRow("list", 0);
    // The number in brackets is the one that the back office gave the order.
    EXPECT_EQ(text("title"), "Order - 1 (70001)");
    EXPECT_EQ(text("lblValorEnc"), "56.69");
    EXPECT_FALSE(isShown("butConfirmar"));
}

TEST_F(OrderEditor, TheHeaderStartsFromTheClientAndIsSavedAsChanged)
{
    openNew();
    EXPECT_EQ(text("title"), "Order - 1");
    EXPECT_EQ(text("lblNumEnc"), "(1001) Armazéns D'Ouro & Filhos, Lda.");
    EXPECT_EQ(text("txtEncCli"), "1");
    EXPECT_EQ(text("cboMoradas"), "{0}");
    EXPECT_FALSE(isShown("myCB"));

    openArticle(styleBook);
    keys("8");
    tap("butConfirmarArt");
    tap("butConfirmar");
    // 8 × 12.50 = 100.00, less 5 % and plus 6 % tax, is 100.70. The discount belongs to the
    // payment condition: with 60 days it goes, and the same goods cost 106.00.
    EXPECT_EQ(text("lblValorEnc"), "100.70");
    choose("cboCondPag", "60 days");
    EXPECT_EQ(text("lblValorEnc"), "106.00");

    // Quotes, angle brackets and an accent have to come back from the database unchanged, as does
    // the line break in the notes below.
    type("txtEncCli", "PO <7> 'é'");
    choose("cboCondEntr", "Carrier");
    tap("cboMoradas");
    tapRow("list", 3);
    EXPECT_EQ(text("cboMoradas"), "{3}");
    // One day is added to the delivery date alone, so the order keeps 2025-3-12 and is delivered
    // on 2025-3-13.
    tap("txtDataE");
    tap("butDiaMais");
    tap("butSim");
    tap("chkRepeticao");
    type("txtObservacoes", "Ring\nfirst");
    tap("butConfirmar");
    // The question comes after the save. No leaves the order in preparation, which the status
    // below confirms.
    EXPECT_EQ(message(), Traduz("trad.msn24"));
    tap("butNao");

    EXPECT_EQ(screen(), "TamiroHomeView");
    const dao::Encomenda order = stored();
    EXPECT_THAT((QStringList{order.encCliente, order.data, order.dataEntrega, order.cPagamento,
                             order.cEntrega, order.observacoes}),
                ElementsAre("PO <7> 'é'", "2025-3-12", "2025-3-13", "60D", "TR", "Ring\nfirst"));
    // std::tie makes one tuple of the four fields, so that a single matcher compares them in this
    // order.
    EXPECT_THAT(std::tie(order.morNum, order.repeticao, order.valor, order.status),
                FieldsAre(3, true, 106, InPreparation));
}

TEST_F(OrderEditor, BackRetracesThePanels)
{
    openNew();
    tap("butNovoArtigo");
    tap("butVoltar");
    EXPECT_EQ(panel(), "PainelCabecalho");

    openArticle(shirt);
    EXPECT_EQ(text("title"), "Article - CAM 01(Everyday)");
    // Entered but not confirmed, so going back drops it and the list of lines stays empty.
    keys("3");
    for (const char *expected : {"PainelProdutos", "PainelLinhas"}) {
        back();
        EXPECT_EQ(panel(), expected);
        EXPECT_EQ(text("title"), "Order - 1");
    }
    EXPECT_THAT(rows(), IsEmpty());
    tap("butVerArtigos");
    // With no line to open, butVerArtigos leads to the chooser. Three steps back then pass the
    // lines and the header and leave without a question, as nothing was ordered.
    EXPECT_EQ(panel(), "PainelProdutos") << "There is no line to change";
    back();
    back();
    back();
    EXPECT_EQ(screen(), "TamiroHomeView");
}

TEST_F(OrderEditor, EveryChangeThatLeavingWouldLoseMakesBackAsk)
{
    storeOrder();
    // Opens the first line, Blue, carries out the steps and goes back to the header, from where
    // one more back leaves the editor. The loop does not count the steps back, because a confirmed
    // article is already one panel nearer.
    const auto onBlueShirts = [this](const std::function<void()> &steps) {
        tap("butVerArtigos");
        tapRow("listLinhasEnc", 0);
        steps();
        while (panel() != "PainelCabecalho")
            back();
    };
    // A map runs through its entries by name, not as written here. That does no harm, since each
    // change starts from the stored order opened afresh.
    const std::map<std::string, std::function<void()>> changes = {
        {"reference", [&] { type("txtEncCli", "x"); }},
        {"notes", [&] { type("txtObservacoes", "x"); }},
        {"payment", [&] { choose("cboCondPag", "60 days"); }},
        {"delivery", [&] { choose("cboCondEntr", "Carrier"); }},
        {"address", [&] { tap("cboMoradas"), tapRow("list", 1); }},
        {"date", [&] { tap("txtData"), tap("butDiaMais"), tap("butSim"); }},
        {"repeat", [&] { tap("chkRepeticao"); }},
        {"confirm", [&] { onBlueShirts([&] { tap("butConfirmarArt"); }); }},
        {"removal", [&] { onBlueShirts([&] { tap("butEliminarArt"), tap("butSim"); }); }},
        {"colour change", [&] { onBlueShirts([&] { tap("butMais"), tapRow("listCores", 1); }); }},
    };
    const dao::Encomenda before = stored();
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        openStored();
        change();
        back();
        // Stops at the first change that is left without a question, since the taps that follow
        // would land on the wrong screen.
        ASSERT_EQ(message(), Traduz("trad.msn8"));
        // Yes leaves without saving, which is why the order equals its earlier copy after the
        // loop.
        tap("butSim");
    }
    EXPECT_EQ(stored(), before);

    openStored();
    // Without butMais before it the change of colour has no new quantity to take in, unlike the
    // "colour change" entry above.
    onBlueShirts([&] { tapRow("listCores", 1); });
    back();
    EXPECT_EQ(screen(), "TamiroHomeView") << "Looking at a colour changes nothing";
}

TEST_F(OrderEditor, TheOptionsReleaseHoldBackAndDelete)
{
    storeOrder();
    const auto option = [this](const char *name) { tap("myCB"), tap(name); };
    openStored();
    // butParaSincro switches between the two states and writes at once: the status is Released
    // before butConfirmar is tapped, and the next use brings back InPreparation.
    option("butParaSincro");
    EXPECT_EQ(stored().status, Released);
    tap("butConfirmar");
    EXPECT_EQ(screen(), "TamiroHomeView") << "A released order is saved without a question";
    EXPECT_EQ(stored().status, Released);

    openStored();
    option("butParaSincro");
    EXPECT_EQ(stored().status, InPreparation);
    // An unsaved change, which would normally make leaving ask; deleting the order has to drop it
    // silently.
    type("txtEncCli", "PO-2");
    option("butEliminarEnc");
    EXPECT_EQ(message(), Traduz("trad.msn13"));
    tap("butSim");
    EXPECT_EQ(screen(), "TamiroHomeView") << "A deleted order leaves at once, with nothing to save";
    EXPECT_EQ(popup(), "");
    EXPECT_FALSE(dao::EncomendaDAO::existeEncomenda(1));
    EXPECT_THAT(storedLines(), IsEmpty());
}

TEST_F(OrderEditor, AWriteThatFailsSaysSoAndLeavesEverythingAsItWas)
{
    storeOrder();
    openStored();
    type("txtEncCli", "PO-2");
    const auto expectFailure = [this] {
        // With why, in the representative's words.
        EXPECT_EQ(message(), Traduz("trad.ErroGravar") + '\n' + Traduz("trad.ArmazenamentoSoLeitura"));
        back();
        EXPECT_EQ(text("txtEncCli"), "PO-2");
    };

    // SQLite then refuses each write on this connection but still reads, so the editor goes on
    // showing the order while saving, releasing and deleting fail.
    dao::Sql("PRAGMA query_only = 1").run();
    tap("butConfirmar");
    expectFailure();
    tap("myCB"), tap("butParaSincro");
    expectFailure();
    tap("myCB"), tap("butEliminarEnc"), tap("butSim");
    expectFailure();

    // Writing is allowed for the save alone. The question after it is then answered with Yes, and
    // releasing the order is the write that fails.
    dao::Sql("PRAGMA query_only = 0").run();
    tap("butConfirmar");
    dao::Sql("PRAGMA query_only = 1").run();
    tap("butSim");
    expectFailure();
    EXPECT_EQ(stored().status, InPreparation);
    EXPECT_THAT(storedLines(), SizeIs(3));
}

TEST_F(OrderEditor, ASynchronisedOrderCanOnlyBeConsulted)
{
    storeOrder();
    // Marks the order as accepted directly in the database, without a synchronisation.
    change([](dao::Encomenda &order) { order.sincronizada = true, order.nServidor = 345; });
    // Asked for editing on purpose: the order's own state decides, not the action it is opened
    // with.
    openStored(dao::Accao::Editar);
    EXPECT_EQ(text("title"), "Order - 1 (345)");
    EXPECT_FALSE(isShown("grdButoes") || isShown("myCB"));
    EXPECT_EQ(text("lblSoLeitura"), Traduz("trad.SoLeitura")) << "It says that what is typed is not kept";

    type("txtEncCli", "lost");
    tap("butConsultarArtigos");
    tapRow("listLinhasEnc", 1);
    EXPECT_EQ(text("title"), "Article - CAM 01");
    // Row 1 of the lines is Pink and row 1 of the sizes is M, hence the 4 that the locked controls
    // must leave alone.
    tapRow("listTamanhos", 1);
    for (const char *name : {"butMais", "txtQuantidadeTam", "txtPreco", "txtDescontoLin", "txtVolumes"})
        tap(name);
    EXPECT_EQ(text("txtQuantidadeTam"), "4");
    EXPECT_FALSE(isShown("grpTeclado") || isShown("butConfirmarArt") || isShown("butEliminarArt"));
    // From the article to the lines, the header and the home menu; the text typed above raises no
    // question.
    for (int i = 0; i < 3; ++i)
        back();
    EXPECT_EQ(screen(), "TamiroHomeView");
}

TEST_F(OrderEditor, AnOrderThatIsAcceptedWhileItIsOpenStaysAsItWasSent)
{
    storeOrder();
    change([](dao::Encomenda &order) { order.status = Released; });
    // A copy from before the acceptance, such as a list may still hold. It is opened at the end to
    // show that the editor reads the order again.
    const dao::Encomenda listed = stored();
    openStored();
    // The question is open before the order is accepted, so the check has to be made when Yes is
    // tapped, not when the question is asked.
    tap("myCB"), tap("butEliminarEnc");

    change([](dao::Encomenda &order) { order.sincronizada = true, order.nServidor = 345; });
    const dao::Encomenda sent = stored();
    // Deleting is refused with msn14, saving and releasing with msn7. Each time the stored order
    // has to be the accepted one, unchanged.
    const auto expectRefusal = [&](const char *key) {
        EXPECT_EQ(message(), Traduz(key));
        EXPECT_EQ(stored(), sent);
        back();
    };
    tap("butSim");
    expectRefusal("trad.msn14");
    tap("myCB"), tap("butParaSincro");
    expectRefusal("trad.msn7");
    tap("butConfirmar");
    expectRefusal("trad.msn7");

    back();
    open(routes::Encomenda, listed);
    EXPECT_EQ(text("title"), "Order - 1 (345)") << "A row that was listed before the answer came";
    EXPECT_FALSE(isShown("grdButoes") || isShown("myCB"));
}

TEST_F(OrderEditor, AnOrderOnItsWayToTheBackOfficeKeepsWhatIsTypedUntilTheAnswer)
{
    storeOrder();
    change([](dao::Encomenda &order) { order.status = Released; });
    const dao::Encomenda released = stored();
    // Held, so that the order has been sent but not answered while the editor works on it.
    server.once("AdicionaEncomendas", backoffice::Hold{});
    tap("entradaSincronizar");
    tap("butContinuar");
    ASSERT_TRUE(waitUntil([this] { return server.held("AdicionaEncomendas") == 1; }));
    back();
    openStored();
    type("txtEncCli", "PO-2");
    // The refusal leaves both sides alone: the database keeps the order as it was sent, and the
    // field keeps what was typed.
    const auto expectRefusal = [&] {
        EXPECT_EQ(message(), Traduz("trad.EncomendaEmEnvio"));
        EXPECT_EQ(stored(), released);
        back();
        EXPECT_EQ(text("txtEncCli"), "PO-2");
    };
    tap("butConfirmar");
    expectRefusal();
    tap("myCB"), tap("butParaSincro");
    expectRefusal();
    // Here the refusal comes at once, in place of the question that deleting normally asks.
    tap("myCB"), tap("butEliminarEnc");
    expectRefusal();

    server.release();
    // The answer is stored some time after its release, so the next tap has to wait until the
    // order is marked as synchronised.
    ASSERT_TRUE(waitUntilStored([this] { return stored().sincronizada; }));
    tap("butConfirmar");
    EXPECT_EQ(message(), Traduz("trad.msn7")) << "Once it is in, the back office has the order";
    EXPECT_EQ(server.office.orders.size(), 1);
    EXPECT_NE(stored().encCliente, "lost");
}

TEST_F(OrderEditor, TheBackOfficeEmailsTheOrderAsItIsStored)
{
    storeOrder();
    openStored(dao::Accao::Consultar);
    // Stays in the editor alone: the order that the back office mails has empty notes.
    type("txtObservacoes", "not saved");
    // Sends to one recipient and hands back the text of the report. It uses EXPECT_TRUE because
    // ASSERT_TRUE cannot stand in a function that returns a value.
    const auto answerTo = [this](const QString &recipient) {
        tap("butEnviarEmail");
        type("txt1", recipient);
        tap("butOk");
        EXPECT_TRUE(waitUntil([this] { return popup() == "Alerta"; }));
        const QString answer = message();
        back();
        return answer;
    };
    EXPECT_EQ(answerTo("buyer@example.com"), Traduz("trad.msn9"));
    ASSERT_EQ(server.office.emails.size(), 1);
    const backoffice::Email &email = server.office.emails[0];
    EXPECT_EQ(email.recipient, "buyer@example.com");
    EXPECT_EQ(email.order.header["observacoes"], "");
    // The third line is Pink M: 4 × 9.99 = 39.96.
    EXPECT_EQ(email.order.lines.value(2)["valor"], "39.96");

    EXPECT_EQ(answerTo("nobody"), Traduz("trad.msn10"));

    // Both serve the same call: it is held first and answered with the fault once it is released.
    server.once("EnviarEmailEncomenda", backoffice::Fault{"Busy", "Later"});
    server.once("EnviarEmailEncomenda", backoffice::Hold{});
    tap("butEnviarEmail"), tap("butOk");
    ASSERT_TRUE(waitUntil([this] { return server.held() == 1; }));
    // The editor is left before the answer comes, and the fault still has to be told.
    back();
    server.release();
    EXPECT_TRUE(waitUntil([this] { return message() == "Busy\nLater"; })) << "Even after the editor is left";
}

TEST_F(OrderEditor, RightsThatAreWithheldLockTheirControls)
{
    auto &global = varGlobal();
    global.podeAlterarCondicoes = 0;
    global.podeAlterarPreco = 0;
    global.podeDefinirDesc = 0;
    global.comStoks = 0;
    global.comVolumes = 0;
    global.encComCasasDecimais = 0;
    openNew();
    tap("cboCondPag"), tap("cboCondEntr");
    EXPECT_EQ(popup(), "");

    openArticle(styleBook);
    tap("txtPreco"), tap("txtDescontoLin");
    // The locked price and discount do not take the keypad, so the keys go to the quantity.
    // Without decimals the point is dropped: "1.0" becomes 10, and 10 × 12.50 = 125.00.
    keys("1.0");
    EXPECT_EQ(text("lblValor"), "125.00€");
    EXPECT_FALSE(isShown("butStock") || isShown("txtVolumes"));
}

} // namespace
