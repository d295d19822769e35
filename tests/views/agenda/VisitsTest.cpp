/*
 * Checks the list of visits and the visit editor against two stored visits, one concluded with an
 * order and one new and still open. The fixture stores them and opens the list before each test,
 * so a test begins with the open visit in row 0 and the concluded one in row 1. Visits added by a
 * test get the next lower id, the first being -3. Results are read from the rows or from the
 * store, and the gallery at the end shows the same data.
 */
#include "dao/EncomendaDAO.h"
#include "dao/VisitaDAO.h"
#include "views/agenda/AgendaScreens.h"

using namespace testing;
using dao::VisitaDAO;

namespace {

void storeVisits()
{
    VisitaDAO::create({.id = -1,
                       .data = "2025-02-05",
                       .hinicio = "15:00",
                       .hfim = "16:30",
                       .duracao = 90,
                       .descricao = "Showed the summer collection; the linen shirts went down well.",
                       .cliente = "1001",
                       .clienteNome = "Armazéns D'Ouro & Filhos, Lda.",
                       .estado = dao::Estado::Concluded});
    // This visit is not concluded, and its row shows 00:00h in spite of the five minutes given
    // here.
    VisitaDAO::create({.id = -2,
                       .data = "2025-03-05",
                       .hinicio = "09:00",
                       .hfim = "09:05",
                       .duracao = 5,
                       .descricao = "The buyer was away.",
                       .cliente = "1002",
                       .clienteNome = "Boutique Alfazema, Lda.",
                       .novo = true});
    // The link through idVisita is what puts "Enc: 7" on the row of visit -1.
    dao::EncomendaDAO::create(
        {.nEncomenda = 7, .tipo = dao::TipoDossie::Encomenda, .cliente = "1001", .idVisita = -1});
}

struct Visits : AgendaScreens
{
    Visits()
    {
        storeVisits();
        tap("entradaVisitas");
    }

    // If no visit has the id, the index equals the size of the list and value() gives a default
    // visit, so a comparison fails without reading past the end.
    static dao::Visita stored(int id)
    {
        const auto visitas = VisitaDAO::getAllVisitasAbertasFechadas("", "");
        return visitas.value(std::ranges::find(visitas, id, &dao::Visita::id) - visitas.begin());
    }

    // The client and both flags must be set before the route is opened, as the list takes its
    // client from them.
    void openListOf(const QString &cliente)
    {
        varGlobal().cliente = dao::ClienteDAO::getClienteByCodigo(cliente);
        varGlobal().clienteVisitas = true;
        varGlobal().AoCliente = true;
        open(routes::VisitasLista);
    }

    // The keys are named by the end of their button's name, so {"Um", "DoisPontos", "Cinco"} taps
    // 1, colon and 5.
    void enterTime(const QString &button, const QStringList &keys)
    {
        tap(button);
        for (const QString &key : keys)
            tap("but" + key);
        tap("butOK");
    }
};

TEST_F(Visits, ListShowsTheNewestFirstAndOnlyOneClientsListRemembersTheSearch)
{
    EXPECT_THAT(rowTexts("list", 0),
                ElementsAre("2025-03-05  Boutique Alfazema, Lda.", "The buyer was away.", "00:00h"));
    // The report is cut after 50 characters, which is why it ends in "wen".
    EXPECT_THAT(rowTexts("list", 1),
                ElementsAre("2025-02-05  Armazéns D'Ouro & Filhos, Lda.",
                            "Showed the summer collection; the linen shirts wen", "1h30", "Enc: 7"));
    // The search reaches across the date and the client's name.
    type("key", "02-05 Arm");
    EXPECT_EQ(rowCount("list"), 1);
    tapRow("list", 0);
    back();
    EXPECT_EQ(rowCount("list"), 2);

    // The general list came back with both rows, but the list of one client starts with the search
    // typed before.
    openListOf("1001");
    EXPECT_EQ(text("key"), "02-05 Arm");
    type("key", "2025");
    EXPECT_EQ(rowCount("list"), 1);
}

TEST_F(Visits, EmptyListOfOneClientOpensANewVisitOnceAndThenFollowsTheChosenClient)
{
    // Client 1009 has no visits, so the editor opens at once. Going back then has to show the
    // empty list and not open the editor again.
    openListOf("1009");
    EXPECT_EQ(text("butClientes"), "Linho & Lã, Lda.");
    EXPECT_FALSE(isShown("butEliminar"));
    back();
    EXPECT_EQ(text("title"), "Visits - Linho & Lã, Lda.");

    tap("butNova");
    chooseNoClient();
    tap("butVerProdutos");
    expectMessage("trad.NenhumClienteSelecionado");
    EXPECT_THAT(texts("pieChart"), Contains("Nenhum"));
    tap("butOk");
    ASSERT_EQ(rowCount("list"), 1);
    // The visit was saved without a client, so nothing follows the two spaces after the date, and
    // the list now shows the visits without a client.
    EXPECT_THAT(rowTexts("list", 0), ElementsAre("2025-03-12  ", "00:00h"));
}

TEST_F(Visits, EverythingEnteredOutlastsTheClientChooserAndAFailedSave)
{
    openListOf("1009");
    moveDate(-1);
    // Typing only an hour keeps the minutes, so 10:30 becomes 23:30.
    enterTime("butHoraIni", {"Dois", "Tres"});
    enterTime("butHoraFim", {"Um", "DoisPontos", "Cinco"});
    type("txtRelatorio", "Late dinner");
    // The clock moves on, but the typed end of 01:05 must stay.
    now = now.addSecs(600);
    chooseClient("Alfazema");
    EXPECT_EQ(text("txtRelatorio"), "Late dinner");
    tap("chkConcluir");

    refuseWrites(true);
    // The first save is refused. The second must still find everything that was entered, including
    // the span past midnight: 23:30 to 01:05 is 95 minutes.
    tap("butOk");
    expectRefusedWrite();
    refuseWrites(false);
    tap("butOk");
    EXPECT_EQ(stored(-3), (dao::Visita{.id = -3,
                                       .data = "2025-03-11",
                                       .hinicio = "23:30",
                                       .hfim = "01:05",
                                       .duracao = 95,
                                       .descricao = "Late dinner",
                                       .cliente = "1002",
                                       .clienteNome = "Boutique Alfazema, Lda.",
                                       .estado = dao::Estado::Concluded,
                                       .novo = true}));
}

TEST_F(Visits, OpenVisitEndsNowUntilAnEndIsTypedOrItIsConcluded)
{
    // Leaves the editor for the client chooser, lets ten minutes pass and returns, which is when
    // an open visit takes its end from the clock.
    const auto endAfterAWhile = [this] {
        tap("butClientes");
        now = now.addSecs(600);
        back();
        return text("butHoraFim");
    };
    tapRow("list", 1);
    EXPECT_EQ(text("butHoraFim"), "16:30");
    back();

    tapRow("list", 0);
    EXPECT_EQ(text("butHoraFim"), "10:30");
    EXPECT_EQ(endAfterAWhile(), "10:40");
    tap("chkConcluir");
    // The clock now stands at 10:50, but a concluded visit keeps its 10:40.
    EXPECT_EQ(endAfterAWhile(), "10:40");
    tap("chkConcluir");
    // Only the hour is typed, so 10:40 becomes 11:40, and from here on the clock no longer changes
    // it.
    enterTime("butHoraFim", {"Um", "Um"});
    EXPECT_EQ(endAfterAWhile(), "11:40");
    tap("butOk");
    EXPECT_EQ(stored(-2).hfim, "11:40");
    // An unconcluded visit is stored with no duration, even though its end is known.
    EXPECT_EQ(stored(-2).duracao, 0);
}

TEST_F(Visits, VisitCanBeDeletedUntilItsSecondSave)
{
    tapRow("list", 0);
    // The visit was stored once by the fixture, so this is its second save and deleting it is
    // refused below.
    tap("butOk");
    tapRow("list", 0);
    tap("butEliminar");
    expectMessage("trad.msn12");
    back();

    tap("butNova");
    tap("butOk");
    // No client was chosen here: the new visit takes that of the visit opened before it.
    EXPECT_EQ(stored(-3).cliente, "1002");
    tapRow("list", 0);
    tap("butEliminar");
    EXPECT_EQ(rowCount("list"), 2);
}

TEST_F(Visits, ClientThatIsGoneStaysOnTheVisit)
{
    dao::ClienteDAO::eliminar("1001");
    // Read after the client is deleted, so the comparison covers the whole visit, with the code
    // and name of a client that no longer exists.
    const dao::Visita before = stored(-1);
    tapRow("list", 1);
    tap("butVerCatalogo");
    expectMessage("trad.NenhumClienteSelecionado");
    tap("butOk");
    EXPECT_EQ(stored(-1), before);
}

TEST_F(Visits, NeitherEditorStartsAnOrderForAnInactiveClientWithoutTheRight)
{
    varGlobal().podeCriarEncCliInativo = 0;
    openListOf(backoffice::sample::inactiveClient);
    tap("butVerCatalogo");
    expectMessage("trad.ClienteInativoSemEncomendas");
    // Still 0, as the refusal comes before any order is begun.
    EXPECT_EQ(varGlobal().TipoEncConsulta(), 0);

    open(routes::MarcacoesLista);
    tapRow("list", 0);
    chooseClient(backoffice::sample::inactiveClient + "Cam");
    option("butOrcamento");
    expectMessage("trad.ClienteInativoSemEncomendas");
}

} // namespace

// Gallery does not build on the Visits fixture, so the visits have to be stored here before the
// list is opened.
TEST_P(Gallery, Visits)
{
    loadBook();
    storeVisits();
    startAtHome();
    tap("entradaVisitas");
    look("VisitasLista");
    tapRow("list", 1);
    look("Visita");
    tap("columnchart1");
    look("VisitaGraficos");
}
