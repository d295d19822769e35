/*
 * Drives the article panel of the order editor through its controls: quantities, prices,
 * discounts, removals, free-text lines and stock. A case fills order 1 with storeOrder or starts
 * an empty one, acts in the panel and then confirms outwards: butConfirmarArt takes the article
 * into the lines, butConfirmar leads on to the header, and butConfirmar there saves. Results are
 * read from the screen or, after the save, with storedLines. Saving an unreleased order ends in a
 * question, which may stay open because the lines are stored by then.
 */
#include "Classes/Traducoes.h"
#include "OrderEditor.h"
#include "dao/sql/Sql.h"

using namespace backoffice::sample;
using namespace testing;

namespace {

TEST_F(OrderEditor, SizeTakenToZeroLeavesTheOrder)
{
    storeOrder();
    openStored();
    tap("butVerArtigos");
    tapRow("listLinhasEnc", 0);
    EXPECT_THAT(texts("listCores"),
                UnorderedElementsAre("Blue - (3)", "Pink - (4)", "Sage - (0)", "White - (0)"));
    // Size S holds 2, so the third tap finds zero and changes nothing: the article's total goes
    // from 7 to 5, not to 4.
    tap("butMenos", 3);
    EXPECT_EQ(text("txtQuantLin"), "5.00");
    tap("butConfirmarArt");
    EXPECT_THAT(rows(), ElementsAre("CAM 01(Everyday) - Blue|1|Un|Prc: 9.99€|9.99€",
                                    "CAM 01(Everyday) - Pink|4|Un|Prc: 9.99€|39.96€"));

    tap("butVerArtigos");
    EXPECT_THAT(rowTexts("listTamanhos", 2), ElementsAre("L", "1")) << "Change opens the row last opened";
    back();
    back();
    tap("butConfirmar");
    EXPECT_THAT(storedLines(), ElementsAre("Blue L 1", "Pink M 4"));
}

TEST_F(OrderEditor, ALineBySizeOpensOnItsColourAndRemovalsTakeTheColourOrTheArticle)
{
    // With 1 the lines are listed by colour and size in listLinhasEncTam; the fixture's 0 lists
    // them by colour in listLinhasEnc.
    varGlobal().EncomendasDetalhes = 1;
    storeOrder();
    openStored();
    tap("butVerArtigos");
    tapRow("listLinhasEncTam", "CAM 01(Everyday) - Pink - M");
    // Accepting the question as it opens takes Pink alone. Blue's three shirts stay: 3 × 9.99 =
    // 29.97.
    tap("butEliminarArt"), tap("butSim");
    EXPECT_THAT(rowTexts("listCores", 1), ElementsAre("Pink - (0)"));
    EXPECT_EQ(text("lblValor"), "29.97€");
    back();
    EXPECT_THAT(rows(), ElementsAre(_, "CAM 01(Everyday) - Blue - S|2|Un|Prc: 9.99€|19.98€"));

    tapRow("listLinhasEncTam", 0);
    // With row 0 of the question's list chosen, both remaining lines go, although just one of them
    // was opened.
    tap("butEliminarArt"), tapRow("list", 0), tap("butSim");
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(OrderEditor, ThePictureGivesWayToTheKeypadOfTheTappedField)
{
    // Written before the article opens, so that the panel starts with grpImagem and not with the
    // keypad.
    writePictures({shirt});
    openNew();
    openArticle(shirt);
    EXPECT_TRUE(isShown("grpImagem") && !isShown("grpTeclado"));
    tap("butMais", 2);

    tap("txtPreco");
    EXPECT_TRUE(!isShown("grpImagem") && control("txtPreco")->property("marked").toBool());
    keys("8.55");
    // butNR takes back the last key: 8.55 becomes 8.5, and two shirts make 17.00.
    tap("butNR");
    EXPECT_EQ(text("lblValor"), "17.00€");

    // 8.50 less 12.5 % is 7.4375, shown as 7.44. Further down, a discount of 250 is cut to 100.
    type("txtDescontoLin", "12,5");
    EXPECT_EQ(text("lblPrecoLiq"), "7.44");
    typeOn("x");
    type("txtDescontoLin", "250");
    EXPECT_EQ(text("txtDescontoLin"), "100");
    tap("butConfirmarArt");
    tapRow("listLinhasEnc", 0);
    EXPECT_EQ(text("txtPreco"), "8.50");

    const QString liquid = text("lblPrecoLiq");
    type("txtPreco", "8,5x");
    EXPECT_EQ(text("lblPrecoLiq"), liquid) << "What is no number leaves the price as it was";
    tap("butConfirmarArt");
    EXPECT_EQ(message(), Traduz("trad.NumeroIlegivel").arg("8,5x"));
    tap("butFechar");
    EXPECT_EQ(text("txtPreco"), "8,5x");
}

TEST_F(OrderEditor, WhatATypedNumberIsReadAsIsShownAtOnceAndNoNumberKeepsTheStoredOne)
{
    openNew();
    openArticle(shirt);
    tap("butMais", 2);
    // A hidden label counts as no notice, whatever text it may still hold.
    const auto notice = [this] { return isShown("lblLeitura") ? text("lblLeitura") : QString(); };
    const QString price = Traduz("trad.Preco") + ": ";

    // In typed text a point before three digits groups thousands, so 1.234 is read as 1234 and two
    // shirts cost 2468. In 12.5 the point is a decimal one.
    type("txtPreco", "1.234");
    EXPECT_EQ(notice(), price + Traduz("trad.LidoComo").arg("1.234", "1234.00"));
    EXPECT_EQ(text("lblValor"), "2468.00€");
    type("txtPreco", "12.5");
    EXPECT_EQ(notice(), "") << "What the panel itself writes needs no reading";

    type("txtPreco", "");
    typeOn("abc");
    EXPECT_EQ(notice(), price + Traduz("trad.NumeroFica").arg("abc", "12.50"));
    EXPECT_EQ(text("lblPrecoLiq"), "12.50");
    EXPECT_EQ(text("lblValor"), "25.00€") << "The price held before, not the emptied one, stays";
    type("txtPreco", "-1");
    EXPECT_EQ(notice(), price + Traduz("trad.NumeroNegativo").arg("-1", "12.50"));
    // A readable price has to be back before butConfirmarArt, which refuses text that is no
    // number.
    type("txtPreco", "12,5");

    tap("txtQuantidadeTam");
    // From the keypad the same 1.234 is a little over one piece. The notice shown is still the one
    // about the price.
    keys("1.234");
    EXPECT_EQ(text("txtQuantidadeTam"), "1.234");
    EXPECT_EQ(notice(), price + Traduz("trad.LidoComo").arg("12,5", "12.50"));
    tap("butConfirmarArt");
    tap("butConfirmar");
    tap("butConfirmar");
    tap("butNao");
    EXPECT_THAT(storedLines(), ElementsAre("Blue S 1.234")) << "The keypad's point is the decimal one";
}

TEST_F(OrderEditor, ARealKeyboardTypesOverASizeThatWasJustChosen)
{
    storeOrder();
    openStored();
    openArticle(shirt);
    tap("txtQuantidadeTam");
    typeOn("5");
    // Choosing L makes its stored 1 ready to be typed over: "12" gives 12, not 112.
    tapRow("listTamanhos", 2);
    typeOn("12");
    EXPECT_THAT(rowTexts("listTamanhos", 0), ElementsAre("S", "5"));
    EXPECT_THAT(rowTexts("listTamanhos", 2), ElementsAre("L", "12"));
}

TEST_F(OrderEditor, AFreeTextLineNeedsItsDescription)
{
    varGlobal().EncomendasDetalhes = 1;
    openNew();
    tap("butNovoArtigo");
    tap("burAdicionarArtLivre");
    EXPECT_EQ(text("title"), "Article - Free-text article");
    keys("2");
    // The refusal keeps the quantity 2, so after the message is closed the description and the
    // price are all that is entered.
    tap("butConfirmarArt");
    EXPECT_EQ(message(), Traduz("trad.DescricaoObrigatoria"));
    back();
    type("txtDescArtLivre", "Hangers");
    tap("txtPreco");
    keys("1.5");
    tap("butConfirmarArt");
    tap("butConfirmar"), tap("butConfirmar"), tap("butNao");
    // 2 × 1.50 = 3.00, less the 5 % discount of the order, with no tax added.
    EXPECT_EQ(stored().valor, 2.85);

    openStored(dao::Accao::Consultar);
    tap("butConsultarArtigos");
    EXPECT_THAT(rows(), ElementsAre("Livre - Hangers|2|Un|Prc: 1.50€|3.00€"));
    tapRow("listLinhasEncTam", 0);
    EXPECT_EQ(text("title"), "Free-text article");
    EXPECT_EQ(text("txtDescArtLivre"), "Hangers");
}

TEST_F(OrderEditor, LinesOfAnArticleThatIsGoneSurviveASaveAndCanBeRemoved)
{
    storeOrder();
    // Deleted after the order is stored, so that its lines name an article that can no longer be
    // looked up.
    dao::Sql("DELETE FROM Artigos").run();
    openStored();
    tap("butConfirmar"), tap("butNao");
    EXPECT_THAT(storedLines(), SizeIs(3));

    openStored();
    tap("butVerArtigos");
    tapRow("listLinhasEnc", 0);
    tap("butEliminarArt"), tap("butSim");
    tap("butConfirmarArt");
    tap("butConfirmar"), tap("butConfirmar");
    EXPECT_THAT(storedLines(), ElementsAre("Pink M 4"));
}

TEST_F(OrderEditor, AStockRowLeadsToItsColourAndSize)
{
    varGlobal().comVolumes = 0;
    const formats::Table stock({"Cor", "Tamanho", "Quant"}, {{"Sage", "XL", 7.0}, {"Puce", "M", 1.0}});
    server.always("SincronizadoStockArtigoLista", backoffice::Reply{formats::TableResult{{"Table", stock}}});
    // The popup waits for the server's answer. ASSERT_TRUE returns from the function it stands in,
    // so this lambda has to return nothing, and a failure in it does not end the test.
    const auto pickStockRow = [this](int row) {
        tap("butStock");
        ASSERT_TRUE(waitUntil([this] { return popup() == "ArtigoStock"; }));
        tapRow("list", row);
        tap("butSim");
    };
    openNew();
    openArticle(shirt);
    keys("2");
    pickStockRow(0);
    keys("5");
    // Puce is no colour of the shirt, so the colour stays Sage and just the size is taken from the
    // row: the 6 goes to Sage M.
    pickStockRow(1);
    keys("6");
    tap("butConfirmarArt");
    tap("butConfirmar"), tap("butConfirmar");
    EXPECT_THAT(storedLines(), ElementsAre("Blue S 2", "Sage M 6", "Sage XL 5"));
}

TEST_F(OrderEditor, StockByBatchIsAskedForTheSelectedColour)
{
    openNew();
    openArticle(jeans);
    tap("butStock");
    EXPECT_EQ(popup(), "");

    back();
    // Back has led to the chooser, so the article is picked there; openArticle would tap
    // butNovoArtigo first.
    pickArticle(*this, scarf);
    tapRow("listCores", 1);
    tap("butStock");
    ASSERT_TRUE(waitUntil([this] { return popup() == "ArtgoStockLotes"; }));
    EXPECT_EQ(text("lblTitulo"), "LEN 01 - Navy");
}

} // namespace
