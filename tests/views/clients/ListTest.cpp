/*
 * Checks the client list: its search, selection, filter and row marks, the actions of a client,
 * and the modes in which a tap picks a client at once. Much of the state lives in varGlobal, which
 * the tests set directly and read back after using the controls. Some settings are read when the
 * list is built, so reopenList follows a change to those. Counts are mostly compared with the full
 * list, taken before a filter is applied.
 */
#include "Classes/Traducoes.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "formats/Dates.h"
#include "skins/clients/ClientRows.h"
#include "views/clients/ClientsTest.h"

using namespace testing;

namespace {

TEST_F(Clients, SearchAndPositionSurviveTheScreensAbove)
{
    const int everybody = rowCount("list");
    type("key", "lisboa");
    EXPECT_EQ(rowCount("list"), 4);
    type("key", "");
    EXPECT_EQ(rowCount("list"), everybody);

    type("key", "Lda");
    const int found = rowCount("list");
    // The last match is chosen because its position within the search differs from its position in
    // the full list, so both search and selection have to survive.
    tapRow("list", found - 1);
    tap("lblMoradas");
    back();
    EXPECT_EQ(text("key"), "Lda");
    EXPECT_EQ(rowCount("list"), found);
    EXPECT_THAT(texts("list"),
                AllOf(Contains("Zimbro Outdoor, Lda."), Not(Contains("Boutique Alfazema, Lda."))));
    EXPECT_TRUE(row("list", found - 1)->property("selected").toBool());

    // Rows run from 0 to everybody - 1, so this remembered index lies just past the end and must
    // select nothing.
    varGlobal().indexClientes = everybody;
    reopenList();
    EXPECT_EQ(control("list")->property("selectedRow"), -1);
}

TEST_F(Clients, SelectedRowStandsOutAtLeastAsMuchWhenItIsRed)
{
    // How much of the row's look its selection changes, on average per pixel.
    const auto change = [this](int index) {
        QQuickItem *item = row("list", index);
        const QRect box = item->mapRectToScene(item->boundingRect()).toAlignedRect();
        const QImage before = window().grabWindow().copy(box);
        // The tap selects the row and opens its actions; going back removes them, or they would
        // cover the second grab.
        tapRow("list", index);
        back();
        const QImage after = window().grabWindow().copy(box);
        qint64 difference = 0;
        for (int y = 0; y < box.height(); ++y) {
            for (int x = 0; x < box.width(); ++x) {
                const QColor was = before.pixelColor(x, y), is = after.pixelColor(x, y);
                // A pixel that goes from (200, 200, 200) to (180, 190, 200) adds 20 + 10 + 0 = 30.
                // Dividing by the area below lets rows of different heights be compared.
                difference += std::abs(was.red() - is.red()) + std::abs(was.green() - is.green())
                              + std::abs(was.blue() - is.blue());
            }
        }
        return double(difference) / (box.width() * box.height());
    };
    // The comparison needs an ordinary row at 2 and a dormant one at 3, so the book is checked
    // first.
    ASSERT_EQ(rowTexts("list", 2).first(), "Atelier Maré Alta, Lda.");
    ASSERT_TRUE(row("list", 3)->property("dormant").toBool());
    // Neither row is selected when its own measurement starts, so it does not matter which of the
    // two is taken first.
    EXPECT_GE(change(3), change(2));
}

TEST_F(Clients, FilterOffersTheValuesOfTheChosenZoneAndIsNamedOnItsButton)
{
    const int everybody = rowCount("list");
    EXPECT_EQ(text("butFiltroRegCam"), "All");
    tap("butFiltroRegCam");
    tapRow("listFam", "Menswear");
    tap("butSim");
    EXPECT_EQ(text("butFiltroRegCam"), "Menswear");
    EXPECT_LT(rowCount("list"), everybody);

    tap("butFiltroRegCam");
    tapRow("list", "Export");
    EXPECT_THAT(texts("listFam"), UnorderedElementsAre("Todas", "Womenswear", "Key account"));
    // Choosing Export has already changed the second list in the popup, but leaving with butNao
    // must keep both stored filters as they were.
    tap("butNao");
    EXPECT_EQ(varGlobal().filtroZonaCliente(), "");
    EXPECT_EQ(varGlobal().filtroClientes2(), "Menswear");

    tap("butFiltroRegCam");
    tapRow("list", "Export");
    tap("butSim");
    EXPECT_EQ(text("butFiltroRegCam"), "Export");
    EXPECT_EQ(rowCount("list"), 2) << "Choosing a zone drops the value chosen before";

    tap("butFiltroRegCam");
    tapRow("listFam", "Key account");
    tap("butSim");
    // With both a zone and a value chosen, the button names the zone; the value shows just in the
    // shorter list.
    EXPECT_EQ(text("butFiltroRegCam"), "Export");
    EXPECT_EQ(rowCount("list"), 1);

    // With this setting at 0 the value filter is neither offered nor applied. The full list
    // returns although "Key account" stays stored.
    varGlobal().ClienteTipoFiltro = 0;
    tap("butFiltroRegCam");
    EXPECT_FALSE(isShown("listFam"));
    tapRow("list", "Todas");
    tap("butSim");
    EXPECT_EQ(rowCount("list"), everybody);
    EXPECT_EQ(varGlobal().filtroClientes2(), "Key account");
}

TEST_F(Clients, RowFlagsALastInvoiceThatLiesAYearAway)
{
    // The limits differ by a day: 365 days back is already dormant and 364 is not, while ahead 365
    // is not yet and 366 is.
    for (const auto &[days, dormant] : {std::pair{-365, true}, {-364, false}, {365, false}, {366, true}})
        EXPECT_EQ(views::isDormant({.UltMovData = formats::paddedDate(now.date().addDays(days))}), dormant)
            << days;
    // A missing date must not count as a distant one, and a value without a date gives no text.
    EXPECT_FALSE(views::isDormant({}));
    EXPECT_EQ(views::DevolveTextoDocumentos({.UltMovValor = 5}), "");
    EXPECT_EQ(views::DevolvePendente({}), "");

    type("key", best);
    EXPECT_THAT(rowTexts("list", 0),
                ElementsAre(stored(best).nome, "1001 · Porto", "2025-03-03 (1788.42€)", "(8)"));
    EXPECT_TRUE(isShown("list/image1"));
    type("key", inactive);
    EXPECT_EQ(row("list", 0)->property("fill"), QColor(0xDB8C79));
    EXPECT_TRUE(isShown("list/image2"));
}

TEST_F(Clients, ActionsCountTheClientsRecordsAndFollowTheSettings)
{
    const auto counted = [](const QString &caption, int count) {
        return caption + QString(" (%1)").arg(count);
    };
    // The caption has to count the same kind of list as the query below, which is given 1 too.
    varGlobal().TipoListaProd = 1;
    tapClient(best);
    EXPECT_EQ(text("lblEditar"), "Edit");
    EXPECT_EQ(text("lblMoradas"), "Addresses (3)");
    EXPECT_EQ(text("lblOrcamentos"), "Quotes (0)");
    EXPECT_EQ(text("lblDocumentos"),
              counted("Documents", dao::DocumentoDAO::getCountDocumentosCliente(best)));
    EXPECT_EQ(text("lblProdutosVend"),
              counted("Articles sold", dao::DocumentoLinhaDAO::getCountPrdVendidosCliente(best, 1)));
    tap("imgCliente");
    EXPECT_EQ(popup(), "");

    varGlobal().comOrcamentos = 0;
    varGlobal().comMarcacoes = 0;
    varGlobal().podeAlterarClientes = 2;
    varGlobal().podeCriarClientes = 0;
    // The button for a new client depends on a right that the list reads when it is built.
    reopenList();
    EXPECT_FALSE(isShown("butNov"));
    tapRow("list", 0);
    EXPECT_FALSE(isShown("grpOrcamentos") || isShown("grpMarcacoes"));
    EXPECT_EQ(text("lblEditar"), "View");
    tap("lblEditar");
    EXPECT_FALSE(isShown("butGravar"));
}

TEST_F(Clients, EachActionLeadsToItsScreenForTheClient)
{
    // These leftovers from earlier screens would hide records of the chosen client. The tiles have
    // to reset them, as the end of the test checks.
    varGlobal().filtroDocumento = "No such document";
    varGlobal().filtroMarcacoes = "1";
    varGlobal().VisitaNova = true;
    for (const auto &[tile, opened] : {std::pair{"Pendentes", "ContasCorrente"},
                                       {"Documentos", "ClienteListaDocumentos"},
                                       {"Visitas", "VisitasLista"},
                                       {"Marcacoes", "MarcacoesLista"},
                                       {"ProdutosVend", "ClientesListaProdVendidos"},
                                       {"Grafico", "ClienteGrafico"}}) {
        // Clearing the client each time makes sure that the heading comes from this tile and not
        // from the round before.
        varGlobal().cliente = std::nullopt;
        chooseAction(best, tile);
        ASSERT_EQ(screen(), opened);
        // Some screens name the client in the title and others in the subtitle, so both are
        // searched together.
        const QString heading = text("title") + (isShown("subtitle") ? text("subtitle") : "");
        EXPECT_THAT(heading.toStdString(), HasSubstr(stored(best).nome.toStdString()));
        back();
    }
    EXPECT_EQ(varGlobal().filtroDocumento(), "");
    EXPECT_EQ(varGlobal().filtroMarcacoes(), "0");
}

TEST_F(Clients, ClientWithoutOrdersOrQuotesGetsANewOneEachTime)
{
    for (const auto &[tile, tipo] :
         {std::pair{"Encomendas", dao::TipoDossie::Encomenda}, {"Orcamentos", dao::TipoDossie::Orcamento}}) {
        // With nothing to list, the tile goes on to a new order or quote in the editor. The first
        // step back shows the list beneath it, and the second returns to the clients.
        chooseAction(best, tile);
        ASSERT_EQ(orderingClient(), best);
        EXPECT_EQ(varGlobal().TipoDossie(), tipo);
        back();
        EXPECT_EQ(screen(), "ClienteListaEncomendas");
        back();
    }
}

TEST_F(Clients, InactiveClientGetsAnOrderOnlyWithTheRight)
{
    // An inactive client's form does not open even with every right, whereas an order is still
    // allowed.
    chooseAction(inactive, "Editar");
    EXPECT_EQ(screen(), "ClientesLista");
    chooseAction(inactive, "Encomendas");
    EXPECT_EQ(orderingClient(), inactive);
    back();
    back();

    varGlobal().podeCriarEncCliInativo = 0;
    for (const char *tile : {"Encomendas", "Orcamentos"}) {
        chooseAction(inactive, tile);
        EXPECT_EQ(screen(), "ClientesLista");
    }
    // In this mode a tap on the row asks for the order directly, so the refusal has to come with a
    // message here.
    varGlobal().tipoUso = TipoUso::PickForOrder;
    tapClient(inactive);
    EXPECT_EQ(message(), Traduz("trad.ClienteInativoSemEncomendas"));
    EXPECT_EQ(screen(), "ClientesLista");
    back();

    varGlobal().podeCriarEncCliInativo = 1;
    tapClient(inactive);
    EXPECT_EQ(orderingClient(), inactive);
}

TEST_F(Clients, PickingActsWithTheKeyboardUpAndBrowsingDoesNot)
{
    varGlobal().IDVisita = 7;
    reopenList();
    // While browsing, a tap with the keyboard up must not open the actions. When picking, the same
    // tap has to count, as the next steps show.
    navigator().setKeyboardHeight(250);
    tapClient(best);
    EXPECT_EQ(popup(), "");

    varGlobal().tipoUso = TipoUso::PickForOrder;
    // The kind chosen before picking has to survive it, so a quote must not turn into an order.
    // The visit number 7 has to be cleared, or the quote would belong to that visit.
    varGlobal().TipoDossie = dao::TipoDossie::Orcamento;
    tapRow("list", 0);
    EXPECT_EQ(orderingClient(), best);
    EXPECT_EQ(varGlobal().TipoDossie(), dao::TipoDossie::Orcamento);
    EXPECT_EQ(varGlobal().IDVisita(), 0);
    back();

    varGlobal().tipoUso = TipoUso::PickForVisit;
    tapRow("list", 0);
    EXPECT_EQ(screen(), "Visita");
    EXPECT_EQ(varGlobal().cliente().value().codigo, best);
    EXPECT_EQ(varGlobal().visita().value().Accao, dao::Accao::Inserir);
}

} // namespace
