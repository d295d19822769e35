/*
 * Checks the article chooser inside the order editor, and the catalogue that opens an order
 * straight in it. An article picked from the list or by its picture leads to the article panel,
 * and back returns to the chooser with its search kept.
 */
#include "Classes/Traducoes.h"
#include "OrderEditor.h"
#include "dao/sql/Sql.h"

using namespace backoffice::sample;
using namespace testing;

namespace {

TEST_F(OrderEditor, TheChooserHasTheClientsPricesAndItsOwnSearch)
{
    dao::Sql("UPDATE clientes SET tabpreco = 10").run();
    // Both catalogue filters are set so that they would show if the chooser used them; more than
    // 40 rows say it does not.
    varGlobal().filtroArtigos = "Polo";
    varGlobal().filPromocao = true;
    openNew();
    tap("butNovoArtigo");
    const int all = rowCount("listProdutos");
    EXPECT_GT(all, 40);
    tap("chkNovidade");
    EXPECT_LT(rowCount("listProdutos"), all);
    tap("chkNovidade");

    type("txtFiltroPR", styleBook);
    EXPECT_THAT(rowTexts("listProdutos", 0),
                Contains(Traduz("trad.Ref") + ": " + styleBook + "   Price: 30€"));
    tapRow("listProdutos", 0);
    EXPECT_EQ(text("txtPreco"), "30.00");
    back();
    EXPECT_EQ(text("txtFiltroPR"), styleBook);
    EXPECT_EQ(varGlobal().filtroArtigos(), "Polo");
}

TEST_F(OrderEditor, AnArticleThatIsOrderedOpensOnItsLinesFromItsPictureToo)
{
    storeOrder();
    openStored();
    tap("butNovoArtigo");
    type("txtFiltroPR", shirt);
    tap("butListCat");
    tap("targetImage1");
    // The panel opens on the stored Blue S 2, so one tap makes 3 and the other lines stay.
    tap("butMais");
    tap("butConfirmarArt");
    tap("butConfirmar"), tap("butConfirmar");
    EXPECT_THAT(storedLines(), ElementsAre("Blue L 1", "Blue S 3", "Pink M 4"));
}

// With TipoEncConsulta at 1 a new order opens in the chooser, not on its header. Each case starts
// with 2 shirts entered but not confirmed.
struct VisitCatalogue : OrderEditor
{
    VisitCatalogue()
    {
        varGlobal().TipoEncConsulta = 1;
        openNew();
        type("txtFiltroPR", shirt);
        tap("targetImage1");
        keys("2");
    }
};

TEST_F(VisitCatalogue, LeavesAtOnceUntilAnArticleIsConfirmedAndOnlyThisOnce)
{
    tap("butConfirmarArt");
    EXPECT_EQ(message(), Traduz("trad.msn23"));
    tap("butNao");
    EXPECT_EQ(panel(), "PainelProdutos");
    back();
    EXPECT_EQ(screen(), "TamiroHomeView");

    // The setting has served its one order, so this one opens on the header.
    openNew();
    EXPECT_EQ(panel(), "PainelCabecalho");
}

TEST_F(VisitCatalogue, AsksBeforeLosingWhatAColourChangeHasOrdered)
{
    // Going to another colour takes Blue's 2 into the order, so leaving now has something to lose.
    tapRow("listCores", 1);
    back();
    back();
    EXPECT_EQ(message(), Traduz("trad.msn8"));
}

TEST_F(VisitCatalogue, BecomesAnOrdinaryOrderWithTheFirstArticle)
{
    tap("butConfirmarArt"), tap("butSim");
    tapRow("listLinhasEnc", 0);
    // The question came with the first article; this second confirmation goes straight to the
    // lines.
    tap("butConfirmarArt");
    EXPECT_THAT(rows(), SizeIs(1));
    tap("butNovoArtigo");
    back();
    back();
    back();
    EXPECT_EQ(message(), Traduz("trad.msn8"));
}

} // namespace
