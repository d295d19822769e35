/*
 * Walks through journeys that cross the agenda, the client screens, the order editor and the
 * synchronisation, using taps and typed text, then checks what the screens show, what the local
 * tables hold and what the simulated back office received. The fixture's helpers are chains of
 * taps, and each starts on the screen that the step before it left open, so their order matters.
 * Settings and ids pass between screens through varGlobal(), and the clock is the fixture's now.
 */
#include "dao/ClienteDAO.h"
#include "dao/EncomendaDAO.h"
#include "dao/MarcacaoDAO.h"
#include "views/Routes.h"
#include "views/agenda/AgendaScreens.h"

using namespace testing;

namespace {

/// The agenda together with the client screens, the order editor and the synchronisation.
struct Crossings : AgendaScreens
{
    // Opens the first row that the search leaves, so the search text must be narrow enough to
    // bring the wanted client to the top.
    void tapClient(const QString &search)
    {
        type("key", search);
        tapRow("list", 0);
    }

    /// From the order editor's picture pages to its lines, with two shirts.
    void orderShirts()
    {
        type("txtFiltroPR", backoffice::sample::shirt);
        tap("targetImage1");
        tap("butN2");
        tap("butConfirmarArt");
    }

    /// From the order's lines to a saved order that stays in preparation, and out of the editor.
    void saveOrder()
    {
        // The second argument is a number of taps, so the button is pressed twice before the
        // question that butNao answers.
        tap("butConfirmar", 2);
        tap("butNao");
    }

    // Gives up after five steps back, so a screen that cannot be left ends in a failed assertion
    // and not in an endless loop. ASSERT_EQ only returns from this helper; the calling test still
    // runs on.
    void goHome()
    {
        for (int depth = 0; depth < 5 && screen() != "TamiroHomeView"; ++depth)
            back();
        ASSERT_EQ(screen(), "TamiroHomeView");
    }

    // Starts on the home screen and ends in the visit's editor with the order saved. The visit's
    // own butOk is not tapped, so a test can go on editing it.
    void recordVisitWithOrder()
    {
        tap("entradaVisitas");
        tap("butNova");
        tapClient("Alfazema");
        type("txtRelatorio", "Wants shirts");
        tap("butVerCatalogo");
        orderShirts();
        tap("butSim");
        saveOrder();
    }
};

TEST_F(Crossings, WhatIsLeftEmptyIsStoredAsTheEmptyText)
{
    // For "cliente clienteNome" this builds quote(cliente) || '|' || quote(clienteNome). SQLite's
    // quote() writes an empty text as '' and a null as NULL, so the two can be told apart. Without
    // it a single null would turn the whole concatenation into null.
    const auto stored = [](const QString &columns, const QString &table) {
        QStringList quoted;
        for (const QString &column : columns.split(' '))
            quoted << "quote(" + column + ')';
        return dao::Sql("SELECT " + quoted.join(" || '|' || ") + " FROM " + table + " WHERE novo = 1")
            .toText();
    };
    tap("entradaClientes");
    tap("butNov");
    type("txtNome", "Nothing chosen");
    tap("butGravar");
    // The client just saved is found under the provisional code -9999, and its address list is
    // opened for it directly.
    open(routes::ClienteMoradas, dao::ClienteDAO::getClienteByCodigo("-9999").value());
    tap("butNova");
    type("txtMorada1", "One line");
    tap("butOk");
    while (screen() != "TamiroHomeView")
        back();
    tap("entradaVisitas");
    tap("butNova");
    tapClient("Alfazema");
    chooseNoClient();
    tap("butOk");
    while (screen() != "TamiroHomeView")
        back();
    tap("entradaMarcacoes");
    tap("butNova");
    tap("butOk");

    EXPECT_EQ(stored("zona condPag centro", "clientes"), "''|''|''");
    // The addresses mark new rows in a column called nova, not novo, so the helper above does not
    // fit this table.
    EXPECT_EQ(
        dao::Sql("SELECT quote(morada2) || '|' || quote(morada3) || '|' || quote(codPostal) FROM Moradas "
                 "WHERE nova = 1")
            .toText(),
        "''|''|''");
    EXPECT_EQ(stored("cliente clienteNome", "Visitas"), "''|''");
    EXPECT_EQ(stored("cliente clienteNome descricao", "Marcacoes"), "''|''|''");
}

TEST_F(Crossings, OrderFromAVisitsCatalogueShowsOnTheVisitsRow)
{
    recordVisitWithOrder();
    EXPECT_EQ(text("txtRelatorio"), "Wants shirts");
    EXPECT_EQ(text("butVerCatalogo"), "Order");
    tap("butVerProdutos");
    EXPECT_EQ(screen(), "ClientesListaProdVendidos");
    back();
    // The end of an open visit follows the clock when its editor is shown again. Going to the
    // order and back after these 45 minutes gives the row its 0h45.
    now = now.addSecs(45 * 60);
    tap("butVerCatalogo");
    // Once the visit has an order, the same button opens that order's header and not the
    // catalogue.
    EXPECT_TRUE(isShown("PainelCabecalho"));
    back();
    tap("chkConcluir");
    tap("butOk");
    back();

    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0),
                ElementsAre("2025-03-12  Boutique Alfazema, Lda.", "Wants shirts", "0h45", "Enc: 1"));
}

TEST_F(Crossings, VisitWhoseOrderIsDeletedOffersTheCatalogueAgain)
{
    recordVisitWithOrder();
    tap("butVerCatalogo");
    option("butEliminarEnc");
    tap("butSim");
    EXPECT_EQ(text("butVerCatalogo"), "Catalog");
}

TEST_F(Crossings, QuoteFromAnAppointmentBelongsToNoVisitAndKeepsWhatWasEntered)
{
    // Both values are set beforehand as if left over from a visit. The quote must not pick up the
    // -4, which is why its idVisita is expected to be 0.
    varGlobal().IDVisita = -4;
    varGlobal().catalogo = true;
    tap("entradaMarcacoes");
    tapRow("list", 0);
    choose("cboAssunto", "Payment");
    type("txtDescricao", "Unsaved");
    option("butOrcamento");
    tap("butNovoArtigo");
    orderShirts();
    saveOrder();

    EXPECT_EQ(text("cboAssunto"), "Payment");
    EXPECT_EQ(text("txtDescricao"), "Unsaved");
    const dao::Encomenda quote = dao::EncomendaDAO::getEncomenda(1).value();
    EXPECT_EQ(quote.tipo, dao::TipoDossie::Orcamento);
    EXPECT_EQ(quote.cliente, "1005");
    EXPECT_EQ(quote.idVisita, 0);
}

TEST_F(Crossings, NewClientsAppointmentAndItsCloneArriveUnderTheDefinitiveCode)
{
    tap("entradaClientes");
    tap("butNov");
    type("txtNome", "Loja Nova");
    tap("butGravar");
    tapClient("Loja Nova");
    tap("imgMarcacoes");
    tap("butOk");
    tapRow("list", 0);
    option("butClonar");
    // Moving the clone one day on gives the two appointments different dates, 2025-03-12 and
    // 2025-03-13, by which they are recognised on arrival.
    moveDate(1);
    tap("butGravar");
    EXPECT_EQ(rowCount("list"), 2);
    back();
    back();

    tap("entradaSincronizar");
    tap("butContinuar");
    ASSERT_TRUE(waitUntil([this] { return popup() == "Alert"; })) << message().toStdString();

    // The appointments were entered under a provisional client code. They have to arrive with the
    // code that the office gave the client, so the client must be settled before they are sent.
    const QString codigo = QString::number(backoffice::Office::firstNewClient);
    QStringList arrived;
    for (const backoffice::Record &appointment : server.office.appointments)
        arrived << appointment["cliente"] + " " + appointment["data"];
    EXPECT_THAT(arrived, UnorderedElementsAre(codigo + " 2025-03-12", codigo + " 2025-03-13"));
    // Nothing may remain marked as new, or the next synchronisation would send it again.
    EXPECT_THAT(dao::MarcacaoDAO::getNovasMarcacoes(), IsEmpty());
}

TEST_F(Crossings, EditedNameAndAppointmentTypeShowAfterTheSynchronisationThatSendsThem)
{
    const QString codigo = "1001";
    const QString nome = dao::ClienteDAO::GetNomeCliente(codigo) + " Nova";
    tap("entradaClientes");
    tapClient(dao::ClienteDAO::GetNomeCliente(codigo));
    tap("imgEditar");
    type("txtNome", nome);
    tap("butGravar");
    goHome();
    tap("entradaMarcacoes");
    tapRow("list", 0);
    // The id is read from the store on the assumption that the first open appointment is the one
    // in row 0. On an empty list value(0) would give a default record, not fail.
    const int id = dao::MarcacaoDAO::getAllMarcacoesAbertas(dao::Estado::InProgress, "").value(0).id;
    tap("tipo2");
    tap("butOk");
    goHome();

    // The back office serves each download before it takes the upload that was sent before it.
    const std::pair<QString, QString> races[] = {{"AdicionaClientes", "SincronizadoClientes"},
                                                 {"AdicionaMarcacoes", "SincronizadoMarcacoes"}};
    // Upload and download of each pair are both held, so the test alone decides when either
    // finishes.
    for (const auto &[upload, download] : races) {
        server.once(upload, backoffice::Hold{.late = true});
        server.once(download, backoffice::Hold{});
    }
    tap("entradaSincronizar");
    tap("butContinuar");
    // Each entry belongs to the race with the same index. The upload counts as accepted once the
    // local record has lost its alterado mark.
    const std::function<bool()> accepted[] = {
        [&] { return !dao::ClienteDAO::getClienteByCodigo(codigo)->alterado; },
        [&] { return !dao::MarcacaoDAO::getMarcacao(id)->alterado; }};
    for (int race = 0; race < 2; ++race) {
        const auto &[upload, download] = races[race];
        ASSERT_TRUE(waitUntil([&] { return server.held(upload) > 0 && server.held(download) > 0; }));
        // The upload finishes first and clears the mark, and only then does the download bring the
        // older record. This is the order in which the edit could be overwritten, so the new name
        // and type must survive it.
        server.release(upload);
        ASSERT_TRUE(waitUntil(accepted[race]));
        server.release(download);
    }
    ASSERT_TRUE(waitUntil([this] { return popup() == "Alert"; })) << message().toStdString();
    tap("butNao");
    tap("butFechar");

    tap("entradaClientes");
    type("key", nome);
    ASSERT_EQ(rowCount("list"), 1);
    EXPECT_THAT(rowTexts("list", 0), Contains(nome));
    goHome();
    tap("entradaMarcacoes");
    tapRow("list", 0);
    // Checking that tipo0 is not chosen as well makes sure the type was replaced.
    EXPECT_TRUE(control("tipo2")->property("chosen").toBool());
    EXPECT_FALSE(control("tipo0")->property("chosen").toBool());

    ASSERT_THAT(server.office.clients, SizeIs(1));
    EXPECT_EQ(server.office.clients[0]["nome"], nome);
    ASSERT_THAT(server.office.appointments, SizeIs(1));
    EXPECT_EQ(server.office.appointments[0]["id"], QString::number(id));
}

} // namespace
