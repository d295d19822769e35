/*
 * Exercises the article's details page and the live stock dialog against a simulated office whose
 * answers are set up before the tap that asks for them. The details tests write picture files and
 * settings, open the page and compare what is drawn. The stock tests can hold an answer back to
 * look at the wait box, then release it and read the dialog. The comVolumes setting decides which
 * stock is asked for: 0 means by colour and size, 1 means by batch.
 */
#include "backoffice/Rows.h"
#include "components/Screen.h"
#include "dao/ArtigoDAO.h"
#include "dao/sql/Sql.h"
#include "panels/catalogue/stock/LiveStock.h"
#include "views/catalogue/CatalogueTest.h"

using namespace testing;
using backoffice::Hold;

namespace {

// Wraps one table, named "Table", as the office's reply. Each inner list is a row and gives its
// values in the order of the columns.
backoffice::Reply rows(const QStringList &columns, const QList<QVariantList> &cells)
{
    return {formats::TableResult{{"Table", backoffice::tableOf(columns, cells)}}};
}

struct ArticleDetails : CatalogueTest
{
    // Tells whether the store knows a picture for the article, which the tests use as the sign
    // that a download has been stored. The article must exist, as the result is dereferenced
    // unchecked.
    static bool marked(const QString &codigo) { return dao::ArtigoDAO::getArtigoByCodigo(codigo)->comImagem; }
};

TEST_F(ArticleDetails, ShowWhatTheArticleHasAndTheSettingsAllow)
{
    varGlobal().tabelaPrecosArt = 10;
    openDetails("CAM 03");
    EXPECT_EQ(text("lblPreco"), "47.76€");
    EXPECT_EQ(text("lblObs"), "Heavy cotton flannel, brushed on both sides.");
    EXPECT_THAT(texts("listCores"), ElementsAre("Forest", "Navy", "Red"));
    EXPECT_EQ(control("listCores/swatch")->property("color"), QColor(0x2f5f4a));
    EXPECT_THAT(texts("listTamanhos"), ElementsAre("S", "M", "L", "XL", "XXL"));

    // With no price list and no stock setting, the price group and the stock button have to
    // disappear from the page.
    varGlobal().tabelaPrecosArt = 0;
    varGlobal().comStoks = 0;
    varGlobal().ImagensDrop = true;
    // With ImagensDrop set, the picture is the file large.jpg in a folder named after the article.
    // The space in the code becomes an underscore.
    writePicture("LIV_01.jpg/large.jpg", plain(Qt::green));
    dao::Sql("UPDATE Artigos SET observacoes = NULL WHERE codigo = 'LIV 01'").run();
    openDetails("LIV 01");
    EXPECT_EQ(shown("targetImage"), "green");
    EXPECT_EQ(text("lblObservacoes"), "Notes");
    for (const char *name : {"vCor", "vTamanho", "grpPreco", "butStock", "butSincro"})
        EXPECT_FALSE(isShown(name)) << name;
}

TEST_F(ArticleDetails, PictureOfAnotherShapeIsShownWholeOnAPlainBackdrop)
{
    // At 20 by 120 the picture is far narrower than its frame, so plain backdrop must be left at
    // both sides.
    writePicture("CAM_01.jpg", plain(Qt::red, {20, 120}));
    for (const QSize size : {phone, tablet}) {
        resize(size);
        openDetails("CAM 01");
        ASSERT_EQ(shown("targetImage"), "red");
        const QQuickItem *picture = control("targetImage");
        const QImage drawn = window().grabWindow();
        const QPointF middle = picture->boundingRect().center();
        // Probes 12 pixels in from the left and right edges at half height. The points are mapped
        // to the scene because the grabbed image covers the whole window.
        for (const qreal x : {12.0, picture->width() - 12})
            EXPECT_EQ(drawn.pixelColor(picture->mapToScene({x, middle.y()}).toPoint()).name(), "#ffffff")
                << x;
        // Four pixels below the top the picture itself must appear, which shows that it uses the
        // full height. A saturation above 200 allows for slight changes of colour from scaling.
        EXPECT_GT(drawn.pixelColor(picture->mapToScene({middle.x(), 4}).toPoint()).saturation(), 200);
        back();
    }
}

TEST_F(ArticleDetails, DownloadedPictureReplacesTheShownOneAtOnce)
{
    writePicture("CAM_01.jpg", plain(Qt::red));
    openDetails("CAM 01");
    ASSERT_EQ(shown("targetImage"), "red");
    // The reply must be waiting before the tap. The file on disk is red and the download blue, so
    // the colour tells which of them the page shows.
    office.once("SincronizaImagens", rows({"Codigo", "Imagem"}, {{"CAM 01", plain(Qt::blue)}}));
    tap("butSincro");
    ASSERT_TRUE(waitUntilStored([] { return marked("CAM 01"); }));
    EXPECT_EQ(shown("targetImage"), "blue");
    // The request names the device and the one article, with the second argument left empty.
    EXPECT_THAT(office.calls().last().arguments, ElementsAre(varGlobal().deviceIdentifier(), "", "CAM 01"));
}

TEST_F(ArticleDetails, PicturesThatArriveAfterLeavingShowOnThePage)
{
    varGlobal().catalogo = true;
    tap("entradaArtigos");
    tap("targetImage");
    office.once("SincronizaImagens",
                rows({"Codigo", "Imagem", "Imagem2"}, {{"BON 01", plain(Qt::blue), plain(Qt::red)}}));
    // The hold applies to the same call as the rows queued before it: release() lets those rows
    // through.
    office.once("SincronizaImagens", Hold{});
    tap("butSincro");
    back();
    ASSERT_TRUE(waitUntil([this] { return office.held() == 1; }));
    // Still the fallback, which proves that the pictures had not arrived when the page was left.
    ASSERT_EQ(shown("targetImage"), "fallback");
    office.release();
    ASSERT_TRUE(waitUntilStored([] { return marked("BON 01"); }));
    EXPECT_EQ(shown("targetImage"), "blue");
    EXPECT_EQ(shown("img2"), "red");
}

TEST_F(ArticleDetails, PictureRequestNeedsTheSettingsAndTellsItsFault)
{
    openDetails("CAM 01");
    varGlobal().Email = "";
    // Without an e-mail address this tap sends nothing, so the two calls counted below both come
    // from the double tap that follows.
    tap("butSincro");
    varGlobal().Email = "rui@vendas.example";
    office.once("SincronizaImagens", backoffice::Fault{"No pictures", "Server busy"});
    // The first of the two requests meets the fault and the second succeeds. Only the fault leaves
    // a message, and closing it must reveal no other.
    tap("butSincro", 2);
    ASSERT_TRUE(waitUntilStored([] { return marked("CAM 01"); }));
    EXPECT_THAT(office.calls(), SizeIs(2));
    EXPECT_EQ(message(), "No pictures\nServer busy");
    tap("butFechar");
    EXPECT_EQ(popup(), "") << "A success shows only its pictures";
}

struct LiveStock : CatalogueTest
{
    static inline const QString bySize = "SincronizadoStockArtigoLista";
    static inline const QString byBatch = "SincronizadoStockArtigoCorLotes";

    // Holds whichever operation the tap sends, so that the wait box can be read before an answer
    // arrives. Each call must be followed by receive(), or the box stays open.
    void lookUp()
    {
        office.once(office.anyOperation, Hold{});
        tap("butStock");
        ASSERT_TRUE(waitUntil([this] { return office.held() == 1; }));
        EXPECT_EQ(text("lbl"), "A fazer ligação ao servidor...");
    }

    // Lets a held answer through and waits until the wait box has gone. It also serves where
    // nothing is held and the answer comes by itself.
    void receive()
    {
        office.release();
        ASSERT_TRUE(waitUntil([this] { return popup() != "Carregar"; }));
        settle();
    }

    QStringList sums() { return {text("lblSoma"), text("lblTotalEncomenda"), text("lblDisponivel")}; }
};

TEST_F(LiveStock, ByColourAndSizeAddsUpAndHandsOverTheFirstSelectedRow)
{
    varGlobal().comVolumes = 0;
    office.always(bySize, rows({"Cor", "Tamanho", "Quant"},
                               {{"Blue", "S", 2.0}, {"Blue", "M", 5.0}, {"Pink", "L", 0.5}}));
    QStringList picked;
    // Opens the dialog straight from the current screen, checks the rows and their total of 2 + 5
    // + 0.5 = 7.5, then taps the given rows and the closing button.
    const auto choose = [&](const QList<int> &taps, const QString &button) {
        views::openLiveStock(*navigator().screen(), "CAM 01", {},
                             [&](const QString &cor, const QString &tamanho) { picked << cor << tamanho; });
        receive();
        EXPECT_THAT(rowTexts("list", 2), ElementsAre("Pink", "L", "0.5"));
        EXPECT_EQ(text("lblTotal"), "7.5");
        for (const int row : taps)
            tapRow("list", row);
        tap(button);
    };
    // Confirming with no row selected, or refusing with one selected, must not call the callback.
    choose({}, "butSim");
    choose({1}, "butNao");
    EXPECT_THAT(picked, IsEmpty());
    // A tap toggles its row, so row 0 is selected and dropped again, leaving rows 1 and 2. The
    // first in the order of the list is handed over, not the one tapped first: Blue, M.
    choose({0, 2, 1, 0}, "butSim");
    EXPECT_THAT(picked, ElementsAre("Blue", "M"));
}

TEST_F(LiveStock, ByBatchAsksForTheSelectedColourAndShowsOnlyWhatIsAvailable)
{
    openDetails("CAL 04");
    tap("butStock");
    EXPECT_EQ(popup(), "") << "an article without colours";

    openDetails("CAM 03");
    // The request by batch is made for one colour, so a colour has to be selected first.
    tapRow("listCores", "Navy");
    // The available amount is rounded to two decimals, 2.125 giving 2.13, and stays blank when it
    // is zero or negative.
    for (const auto &[available, shown] : {std::pair{2.125, "2.13"}, {0, ""}, {-4, ""}}) {
        office.once(byBatch,
                    rows({"NLote", "Tam", "Quantidade", "NVol", "Stock", "TotalPendente", "Disponivel"},
                         {{"L1", "M", 12.5, 2, 12.5, 0.0, available}}));
        lookUp();
        receive();
        EXPECT_EQ(text("lblTitulo"), "CAM 03 - Navy");
        EXPECT_THAT(rowTexts("list", 0), ElementsAre("L1", "M", "2", "12.5"));
        EXPECT_THAT(sums(), ElementsAre("12.50", "0.00", shown));
        tap("butNao");
    }
    EXPECT_THAT(office.calls().last().arguments, ElementsAre(_, "", "CAM 03", "Navy"));
}

TEST_F(LiveStock, EachRowCentresItsTitleWithItsFigures)
{
    // How far below the middle of its row each text of the row's first line draws its line.
    const auto offsets = [this] {
        const QQuickItem *shown = row("list", 0);
        const double middle = shown->mapToScene({0, shown->height() / 2}).y();
        QList<double> found;
        for (const QQuickItem *text : shown->findChildren<QQuickItem *>()) {
            // Qt keeps the text class private, so it is matched by name. Hidden texts and icons,
            // known by their glyph property, are passed over.
            if (!text->inherits("QQuickText") || !text->isVisible() || text->property("glyph").isValid())
                continue;
            const double inner = text->height() - text->property("topPadding").toDouble()
                                 - text->property("bottomPadding").toDouble();
            const double content = text->property("contentHeight").toDouble();
            const int alignment = text->property("verticalAlignment").toInt();
            // The spare height goes half above the text when centred, all above it when aligned to
            // the bottom, and none otherwise. With 36 inside the padding, 20 of content and a top
            // padding of 4, a centred text begins at 4 + 8 = 12.
            const double top = text->property("topPadding").toDouble()
                               + (alignment == Qt::AlignVCenter  ? (inner - content) / 2
                                  : alignment == Qt::AlignBottom ? inner - content
                                                                 : 0);
            found << std::round(text->mapToScene({0, top + content / 2}).y() - middle);
        }
        return found;
    };

    varGlobal().comVolumes = 0;
    office.always(bySize, rows({"Cor", "Tamanho", "Quant"}, {{"Blue", "S", 2.0}}));
    views::openLiveStock(*navigator().screen(), "CAM 01", {}, [](const QString &, const QString &) {});
    receive();
    // The size is checked too because Each would also accept an empty list. One pixel of deviation
    // is allowed for rounding.
    EXPECT_THAT(offsets(), AllOf(SizeIs(3), Each(DoubleNear(0, 1))));
    tap("butNao");

    varGlobal().comVolumes = 1;
    openDetails("CAM 03");
    tapRow("listCores", "Navy");
    office.once(byBatch, rows({"NLote", "Tam", "Quantidade", "NVol", "Stock", "TotalPendente", "Disponivel"},
                              {{"L1", "M", 12.5, 2, 12.5, 0.0, 1.0}}));
    lookUp();
    receive();
    EXPECT_THAT(offsets(), AllOf(SizeIs(4), Each(DoubleNear(0, 1))));
}

TEST_F(LiveStock, FaultClosesTheDialogWithItsMessageAndAMissingTableLeavesItEmpty)
{
    varGlobal().comVolumes = 0;
    openDetails("CAM 01");
    for (const char *operation : {"SincronizadoStockArtigoLista", "SincronizadoStockArtigoCorLotes"}) {
        // Turns the setting to the kind of stock whose operation is about to fail.
        varGlobal().comVolumes = QString(operation) == byBatch;
        tapRow("listCores", 0);
        office.once(operation, backoffice::Fault{"No", "Stocktaking"});
        lookUp();
        receive();
        EXPECT_EQ(message(), "No\nStocktaking");
        tap("butFechar");
        EXPECT_EQ(popup(), "") << "An empty dialog would read as no stock";
        EXPECT_EQ(screen(), "ArtigoDetails");
    }

    varGlobal().comVolumes = 0;

    office.once(bySize, backoffice::Refuse{});
    lookUp();
    receive();
    // Unlike after a fault, the dialog does open here, with no rows and a total of 0.
    EXPECT_EQ(text("lblTotal"), "0");
}

TEST_F(LiveStock, TurnOfTheDeviceClosesTheDialogAndTheAnswerTheWaitBox)
{
    openDetails("CAM 01");
    lookUp();
    turn();
    // The turn must not remove the wait box while the answer is pending. When the answer comes,
    // the box goes and no stock dialog follows it.
    EXPECT_EQ(popup(), "Carregar");
    receive();
    EXPECT_EQ(popup(), "");
}

} // namespace
