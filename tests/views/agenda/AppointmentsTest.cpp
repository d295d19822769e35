/*
 * Works the appointment list and its editor through taps and typed text, then reads the stored
 * record back to compare it field by field. Each test starts in the list, over the book's own
 * appointments, and a new one is stored under id -1 until the back office has its say. The last
 * test only walks through the screens to picture them.
 */
#include "dao/AssuntoDAO.h"
#include "dao/MarcacaoDAO.h"
#include "views/agenda/AgendaScreens.h"

using namespace testing;
using dao::MarcacaoDAO;

namespace {

// The id behind the first row of the list under the filter that it opens with.
constexpr int todaysAppointment = 5;

struct Appointments : AgendaScreens
{
    Appointments() { tap("entradaMarcacoes"); }

    // Fails the test when there is no such appointment; existeMarcacao is for asking whether there
    // is one.
    static dao::Marcacao stored(int id) { return MarcacaoDAO::getMarcacao(id).value(); }

    void enterSubject(const QString &entry, const QString &text)
    {
        option(entry);
        type("txt1", text);
        tap("butSim");
    }
};

TEST_F(Appointments, ListKeepsItsFilterAcrossTheEditor)
{
    // 8 of the 12 are in progress, which leaves 4 completed. Unticking one of those reopens it, so
    // the kept filter shows 3 at the end.
    EXPECT_EQ(rowCount("list"), 8);
    EXPECT_THAT(rowTexts("list", 0), ElementsAre("Wed, 3/12/2025 - 09:00", "Fio de Prumo Vestuário, Lda.",
                                                 "Complaint", "Look at the returned"));
    choose("cboFiltro", "All");
    EXPECT_EQ(rowCount("list"), 12);
    choose("cboFiltro", "Completed");
    tapRow("list", 0);
    tap("chkConcluir");
    tap("butOk");

    EXPECT_EQ(text("cboFiltro"), "Completed");
    EXPECT_EQ(rowCount("list"), 3);
    // A record that came from the back office is marked as changed, never as new.
    EXPECT_TRUE(stored(1).alterado);
    EXPECT_FALSE(stored(1).novo);
}

TEST_F(Appointments, NewOneStartsFromTheUsualValuesAndCanBeDeletedUntilItIsSent)
{
    // An appointment that the back office knows cannot be deleted on the device.
    tapRow("list", 0);
    option("butEliminar");
    expectMessage("trad.msn12");
    back();

    tap("butNova");
    // The menu, and deleting with it, appears only once the appointment has been saved.
    EXPECT_FALSE(isShown("myCB"));
    tap("butOk");
    // Times are also kept as minutes from midnight: 09:00 is 540, and the usual 15 minutes end at
    // 555, which is 09:15.
    const dao::Marcacao usual{.id = -1,
                              .data = "2025-03-12",
                              .hinicio = "09:00",
                              .hfim = "09:15",
                              .inicio = 540,
                              .fim = 555,
                              .duracao = 15,
                              .assunto = "New collection",
                              .assuntoID = 1,
                              .novo = true};
    EXPECT_EQ(stored(-1), usual);

    // Saving without a change must not mark the record as changed.
    tapRow("list", 0);
    tap("butOk");
    EXPECT_EQ(stored(-1), usual);
    tapRow("list", 0);
    option("butEliminar");
    EXPECT_EQ(rowCount("list"), 8);
}

TEST_F(Appointments, OneOnItsWayIsKeptAsItIsUntilItsAnswerAndThenIsTheBackOfficesOwn)
{
    tap("butNova");
    tap("butOk");
    back();
    // Keeps the upload under way while the editor is used, so that the store still calls the
    // appointment new.
    server.once("AdicionaMarcacoes", backoffice::Hold{});
    tap("entradaSincronizar");
    tap("butContinuar");
    ASSERT_TRUE(waitUntil([this] { return server.held("AdicionaMarcacoes") > 0; }));
    back();

    tap("entradaMarcacoes");
    tapRow("list", 0);
    option("butEliminar");
    expectMessage("trad.MarcacaoEmEnvio");
    type("txtDescricao", "Typed while it was on its way");
    tap("butOk");
    // The refused save leaves the editor open with its text, which the same button can store
    // later.
    expectMessage("trad.MarcacaoEmEnvio");
    EXPECT_EQ(text("txtDescricao"), "Typed while it was on its way");

    server.release();
    // Acceptance clears the flag but the id stays -1. From here on deleting is refused as for any
    // appointment of the back office, while saving works and marks a change to send.
    ASSERT_TRUE(waitUntilStored([] { return !stored(-1).novo; }));
    option("butEliminar");
    expectMessage("trad.msn12");
    EXPECT_TRUE(MarcacaoDAO::existeMarcacao(-1));
    tap("butOk");
    EXPECT_EQ(stored(-1).descricao, "Typed while it was on its way");
    EXPECT_TRUE(stored(-1).alterado);
}

TEST_F(Appointments, EverythingEnteredOutlastsTheClientChooserAndAFailedSave)
{
    tap("butNova");
    choose("cboAssunto", "Payment");
    moveDate(2);
    choose("cboinicio", "23:30 h");
    choose("cboDuracao", "1 h 30 m");
    tap("tipo2");
    type("txtDescricao", "D'Ouro & <sons>");
    tap("chkConcluir");
    chooseClient("1002Bout");
    // The search is remembered for the other client lists, yet the chooser itself opens empty the
    // next time.
    EXPECT_EQ(varGlobal().filtroClientes(), "1002Bout");
    tap("butClientes");
    EXPECT_EQ(text("key"), "");
    back();
    EXPECT_THAT(
        (QStringList{text("cboAssunto"), text("cboinicio"), text("cboDuracao"), text("txtDescricao")}),
        ElementsAre("Payment", "23:30 h", "1 h 30 m", "D'Ouro & <sons>"));

    // The first save fails as a whole and keeps the entries, so a second tap stores them all.
    refuseWrites(true);
    tap("butOk");
    expectRefusedWrite();
    refuseWrites(false);
    tap("butOk");
    // 23:30 is minute 1410, and 90 minutes more give 1500, past the 1440 of a day: the minutes run
    // on, while the clock text wraps to 01:00.
    EXPECT_EQ(stored(-1), (dao::Marcacao{.id = -1,
                                         .data = "2025-03-14",
                                         .hinicio = "23:30",
                                         .hfim = "01:00",
                                         .inicio = 1410,
                                         .fim = 1500,
                                         .duracao = 90,
                                         .descricao = "D'Ouro & <sons>",
                                         .cliente = "1002",
                                         .clienteNome = "Boutique Alfazema, Lda.",
                                         .assunto = "Payment",
                                         .assuntoID = 3,
                                         .estado = dao::Estado::Concluded,
                                         .tipo = 2,
                                         .novo = true}));
}

TEST_F(Appointments, ClientThatIsGoneStaysUntilNoneIsChosen)
{
    // The appointment has its own copy of the code and name. With the client gone no order can be
    // started for it, but saving must not wipe them.
    dao::ClienteDAO::eliminar("1005");
    tapRow("list", 0);
    option("butEncomenda");
    expectMessage("trad.NenhumClienteSelecionado");
    tap("butOk");
    EXPECT_EQ(stored(todaysAppointment).cliente, "1005");
    EXPECT_EQ(stored(todaysAppointment).clienteNome, "Fio de Prumo Vestuário, Lda.");

    tapRow("list", 0);
    chooseNoClient();
    option("butOrcamento");
    expectMessage("trad.NenhumClienteSelecionado");
    tap("butOk");
    // Joined, so that one comparison shows both to be empty.
    EXPECT_EQ(stored(todaysAppointment).cliente + stored(todaysAppointment).clienteNome, "");
}

TEST_F(Appointments, SubjectsAreAddedRenamedAndDeleted)
{
    tapRow("list", 0);
    enterSubject("butAdicionaAss", "Fair");
    enterSubject("butAdicionaAss", "Lunch");
    // An empty text adds no subject, and the second Fair below selects the one there is instead of
    // adding another.
    enterSubject("butAdicionaAss", "");
    EXPECT_EQ(text("cboAssunto"), "Lunch");
    enterSubject("butAdicionaAss", "Fair");

    refuseWrites(true);
    enterSubject("butEditar", "Trade fair");
    expectRefusedWrite();
    refuseWrites(false);
    // The dialog is still open after the failed write, so confirming again is enough.
    tap("butSim");
    // The first 5 subjects are the book's own. Those made on the device take negative ids from -99
    // upwards.
    EXPECT_THAT(dao::AssuntoDAO::getAllAssuntos().mid(5),
                ElementsAre(dao::Assunto{"-99", "Trade fair"}, dao::Assunto{"-98", "Lunch"}));
    tap("butOk");
    EXPECT_EQ(stored(todaysAppointment).assuntoID, -99);

    tapRow("list", 0);
    option("butEditar");
    tap("butEliminar");
    tap("cboAssunto");
    // The 5 of the book and Lunch. The appointment that used the deleted subject is then saved
    // with an empty text and id 0.
    EXPECT_EQ(rowCount("list"), 6);
    back();
    tap("butOk");
    EXPECT_EQ(stored(todaysAppointment).assunto, "");
    EXPECT_EQ(stored(todaysAppointment).assuntoID, 0);
}

TEST_F(Appointments, CloneIsMadeFromTheAppointmentAsJustSaved)
{
    // Cancelling must leave no clone behind.
    tapRow("list", 1);
    option("butClonar");
    tap("butCancelar");
    EXPECT_FALSE(MarcacaoDAO::existeMarcacao(-1));

    tapRow("list", 0);
    choose("cboAssunto", "Payment");
    choose("cboinicio", "14:00 h");
    choose("cboDuracao", "45 m");
    tap("tipo1");
    tap("chkConcluir");
    chooseClient("Alfazema");
    // Cloning saves the open appointment first, without a tap on butOk: type 1 is found stored
    // below.
    option("butClonar");
    moveDate(7);
    type("txtDescricao", "Again");
    tap("butGravar");

    EXPECT_EQ(screen(), "MarcacoesLista");
    EXPECT_EQ(stored(todaysAppointment).tipo, 1);
    // The clone takes over the client, subject and times, with 14:00 as 840 and 45 minutes more as
    // 885. Its type and state start afresh, so it is neither of type 1 nor concluded.
    EXPECT_EQ(stored(-1), (dao::Marcacao{.id = -1,
                                         .data = "2025-03-19",
                                         .hinicio = "14:00",
                                         .hfim = "14:45",
                                         .inicio = 840,
                                         .fim = 885,
                                         .duracao = 45,
                                         .descricao = "Again",
                                         .cliente = "1002",
                                         .clienteNome = "Boutique Alfazema, Lda.",
                                         .assunto = "Payment",
                                         .assuntoID = 3,
                                         .novo = true}));
}

TEST_F(Appointments, EmptyListOfOneClientOpensANewAppointmentOnce)
{
    // Both are set before the list opens, since they limit it to one client. It has no
    // appointments, so the editor opens by itself.
    varGlobal().clienteMarcacoes = true;
    varGlobal().cliente = dao::ClienteDAO::getClienteByCodigo("1009");
    open(routes::MarcacoesLista);
    EXPECT_EQ(text("title"), "Appointment - Linho & Lã, Lda.");
    EXPECT_FALSE(control("butClientes")->isEnabled());
    // Going back shows the list, still empty; opening the editor again here would trap the user.
    back();
    EXPECT_EQ(text("title"), "Appointments - Linho & Lã, Lda.");

    tap("butNova");
    tap("butOk");
    EXPECT_EQ(rowCount("list"), 1);
}

} // namespace

TEST_P(Gallery, Appointments)
{
    // Each picture is of the screen that the taps before it opened, so the steps cannot be
    // reordered.
    setUpRepresentative();
    loadBook();
    startAtHome();
    tap("entradaMarcacoes");
    choose("cboFiltro", Traduz("trad.Todas"));
    look("MarcacoesLista");
    tapRow("list", 0);
    look("Marcacao");
    tap("butClientes");
    look("MarcacaoClientes");
    back();
    tap("myCB");
    look("MarcacaoOpcoes");
    tap("butEditar");
    look("AdicionarAssunto");
    back();
    tap("myCB");
    tap("butClonar");
    look("MarcacaoClone");
}
