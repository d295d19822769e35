/*
 * Checks the article list in its two presentations, as rows and as pages of pictures, together
 * with the chooser that narrows it by catalogue, family and mark. The search, the choices and the
 * position live in varGlobal(), which the tests set before opening the list or read after leaving
 * it. The first fixture turns the controls into plain lists of text, and PicturePage builds on it
 * but opens the pages of pictures. Several tests change the tables directly, before the screen
 * reads them.
 */
#include "dao/sql/Sql.h"
#include "settings/ConfFile.h"
#include "views/catalogue/CatalogueTest.h"

using namespace testing;

namespace {

struct ArticleList : CatalogueTest
{
    void openList() { tap("entradaArtigos"); }

    QStringList listed()
    {
        QStringList codes;
        for (int index = 0; index < rowCount("list"); ++index)
            codes << row("list", index)->property("codigo").toString();
        return codes;
    }

    // Joins the texts of all rows into one flat list, so a row with two texts adds two entries.
    QStringList entries(const QString &list)
    {
        QStringList labels;
        for (int index = 0; index < rowCount(list); ++index)
            labels << rowTexts(list, index);
        return labels;
    }

    // Gives the first text of the selected row, or an empty text when nothing is selected, as
    // happens when a remembered choice is no longer listed.
    QString selected(const QString &list)
    {
        const int index = control(list)->property("selectedRow").toInt();
        return index < 0 ? "" : rowTexts(list, index).first();
    }

    // Gives null for a row without a decorator, so glyph() may only be asked about rows that have
    // one.
    QObject *decorator(int index) { return row("list", index)->findChild<QObject *>("decorator"); }

    QString glyph(int index) { return decorator(index)->property("glyph").toString(); }

    bool ticked(const QString &box) { return control(box)->property("ticked").toBool(); }
};

TEST_F(ArticleList, RowsShowReferencePriceAndMark)
{
    varGlobal().tabelaPrecosArt = 2;
    openList();
    EXPECT_EQ(rowCount("list"), 43) << "all but the withdrawn article";
    // Typed in small letters on purpose: the search ignores case and finds the MAL articles, with
    // MAL 01 in row 0.
    type("txtFiltro", "mal 0");
    EXPECT_THAT(rowTexts("list", 0), ElementsAre("Merino Crew Jumper", "Ref.: MAL 01", "Price: 25.22€"));
    EXPECT_EQ(glyph(0), "chevron_right");
    EXPECT_EQ(decorator(0)->property("text"), QString(QChar(0xe5cc))) << "drawn as the icon's one character";
    EXPECT_EQ(glyph(1), "auto_awesome");
    EXPECT_EQ(glyph(4), "local_offer") << "a promotion that is a novelty too";

    back();
    varGlobal().tabelaPrecosArt = 0;
    // Without the order by code the list goes by name, which brings VES 03 to the top.
    varGlobal().OrdemCodigo = false;
    openList();
    EXPECT_THAT(rowTexts("list", 0), ElementsAre("Algarve Sundress", "Ref.: VES 03"));
    tap("butListCat");
    EXPECT_FALSE(isShown("lblPrecoCat"));
}

TEST_F(ArticleList, SearchFamilyAndPositionOutliveTheDetailsButTheMarksDoNot)
{
    openList();
    tap("butCatalogos");
    tapRow("listFam", "Knitwear");
    tap("chkNovidade");
    tap("butSim");
    type("txtFiltro", "MAL");
    EXPECT_THAT(listed(), ElementsAre("MAL 02", "MAL 05"));
    tapRow("list", 1);
    EXPECT_EQ(text("title"), "Article - Cloud Knit Cardigan");

    back();
    EXPECT_EQ(text("txtFiltro"), "MAL");
    EXPECT_EQ(text("butCatalogos"), "Knitwear");
    // What is remembered is the position, not the article. Row 1 was MAL 05 while the novelty mark
    // applied; with the mark gone, row 1 is a different article.
    EXPECT_EQ(selected("list"), "Fisherman Cable Jumper");
    type("txtFiltro", "");
    // Seven and not 43, as the family chosen before still narrows the list.
    EXPECT_EQ(rowCount("list"), 7);
    // A changed search starts again from the first article.
    EXPECT_EQ(varGlobal().indexArtigos(), 0);
}

TEST_F(ArticleList, RememberedPositionIsInViewOrElseTheFirstArticle)
{
    // The list has 43 articles, so 42 is the last valid position. Both 43 and -3 lie outside and
    // fall back to 0, also in the stored setting.
    for (const auto &[remembered, expected] : {std::pair{42, 42}, {43, 0}, {-3, 0}}) {
        varGlobal().indexArtigos = remembered;
        open(routes::ArtigosLista);
        EXPECT_EQ(varGlobal().indexArtigos(), expected);
        EXPECT_THAT(texts("list"), Contains(expected == 0 ? "Ref.: BON 01" : "Ref.: VES 04"));
        tap("butListCat");
        // The strip gives each picture 100 pixels, so position 42 lies near 4200. One screen width
        // of tolerance is enough to show that it is in view.
        EXPECT_NEAR(control("list2")->property("contentX").toDouble(), expected * 100, phone.width());
        tap("butListCat");
        EXPECT_THAT(texts("list"), Contains(expected == 0 ? "Ref.: BON 01" : "Ref.: VES 04"));
        back();
    }
}

TEST_F(ArticleList, PresentationIsSavedForTheNextStart)
{
    openList();
    tap("butListCat");
    EXPECT_FALSE(isShown("list"));
    // The restart proves that the presentation is read from the saved file and not just kept in
    // memory.
    restart();
    openList();
    EXPECT_TRUE(isShown("grpCatalogo"));
    tap("butListCat");
    EXPECT_FALSE(isShown("grpCatalogo"));
    EXPECT_EQ(settings::ConfFile::read()->text("tipoApresentacaoArt"), "0");
}

TEST_F(ArticleList, FailingStoreLeavesTheListAsItWas)
{
    openList();
    // Dropping the table makes the next search for articles fail.
    dao::Sql("DROP TABLE Catalogos").run();
    type("txtFiltro", "x");
    EXPECT_EQ(message(), "The data on this device could not be read or written.");
    tap("butFechar");
    EXPECT_EQ(rowCount("list"), 43);
    // The failed search is not remembered either, so the stored filter still matches the 43 rows
    // shown.
    EXPECT_EQ(varGlobal().filtroArtigos(), "");
}

TEST_F(ArticleList, ChooserNarrowsByCatalogueAndForgetsTheFamilyOfAnother)
{
    openList();
    tap("butCatalogos");
    EXPECT_THAT(entries("list"), ElementsAre("Todas", "Autumn / Winter", "Essentials", "Spring / Summer"));
    tapRow("list", "Spring / Summer");
    tapRow("listFam", "Dresses");
    tapRow("list", "Autumn / Winter");
    // Dresses was chosen under another catalogue, so the family goes back to all.
    EXPECT_EQ(selected("listFam"), "Todas");
    tap("chkNovidade");
    tap("chkPromocao");
    // The two marks exclude each other, and ticking the promotion clears the novelty.
    EXPECT_FALSE(ticked("chkNovidade"));
    tap("butSim");
    EXPECT_EQ(text("butCatalogos"), "Autumn / Winter");
    EXPECT_THAT(listed(), ElementsAre("LEN 02", "MAL 05", "SWE 02"));

    tap("butCatalogos");
    EXPECT_EQ(selected("list"), "Autumn / Winter");
    EXPECT_TRUE(ticked("chkPromocao"));
    tapRow("list", "Essentials");
    tap("chkPromocao");
    // Refusing discards both changes made in the chooser, so catalogue 2 and the promotion mark
    // stay in force with their three articles.
    tap("butNao");
    EXPECT_EQ(varGlobal().IDCatalogo(), 2);
    EXPECT_TRUE(varGlobal().filPromocao());
    EXPECT_EQ(rowCount("list"), 3);
}

TEST_F(ArticleList, ChoiceThatIsNoLongerStoredConfirmsAsAll)
{
    // The ids 77 match nothing stored. The chooser selects nothing for them, and confirming it
    // resets all three ids to -1, which lifts the filter.
    varGlobal().IDCatalogo = 77;
    varGlobal().IDFamiliaPai = 1;
    varGlobal().IDFamilia = 77;
    open(routes::ArtigosLista);
    tap("butCatalogos");
    EXPECT_EQ(selected("list"), "");
    EXPECT_THAT(entries("listFam"), IsEmpty());
    tap("butSim");
    EXPECT_THAT((QList{varGlobal().IDCatalogo(), varGlobal().IDFamiliaPai(), varGlobal().IDFamilia()}),
                Each(-1));
    EXPECT_EQ(rowCount("list"), 43);
}

TEST_F(ArticleList, WithoutCataloguesTheChooserOffersParentFamilies)
{
    dao::Sql("DELETE FROM Catalogos").run();
    openList();
    tap("butCatalogos");
    tapRow("list", "Outerwear");
    EXPECT_THAT(entries("listFam"), ElementsAre("Todas", "Blazers", "Coats"));
    tap("butSim");
    EXPECT_THAT(listed(), ElementsAre("CAS 01", "CAS 02", "CAS 03", "CAS 04"));
    EXPECT_EQ(text("butCatalogos"), "Todos");
    EXPECT_EQ(varGlobal().IDCatalogo(), -1);
}

struct PicturePage : ArticleList
{
    void openPages(const QString &search)
    {
        // The flag must be set before the list is opened, or it would start without the pages of
        // pictures.
        varGlobal().catalogo = true;
        openList();
        type("txtFiltro", search);
    }

    // Keeps what stands before the first " - ", so "MAL 01 - Merino Crew Jumper" gives "MAL 01".
    QString onPage() { return text("lblRefDescricao").section(" - ", 0, 0); }
};

TEST_F(PicturePage, TurnsByArrowsSwipesAndStripWithoutWrapping)
{
    openPages("MAL");
    EXPECT_EQ(text("lblRefDescricao"), "MAL 01 - Merino Crew Jumper");
    EXPECT_EQ(text("lblPrecoCat"), "26€");
    EXPECT_FALSE(isShown("grpNovidade") || isShown("grpPromocao"));
    // There is nothing before the first page, so the arrow must stay there and not wrap round to
    // the last.
    tap("imgEsquerda");
    EXPECT_EQ(onPage(), "MAL 01");
    tap("imgDireita");
    // A swipe to the left goes forward and one to the right goes back, while a mostly vertical one
    // turns nothing: 02, 03, 02 and still 02.
    swipe("targetImage", {-120, 10});
    EXPECT_EQ(onPage(), "MAL 03");
    swipe("targetImage", {120, 0});
    swipe("targetImage", {10, 120});
    EXPECT_EQ(onPage(), "MAL 02");
    tapRow("list2", 4);
    tap("imgDireita");
    EXPECT_EQ(onPage(), "MAL 05");
    EXPECT_TRUE(isShown("grpNovidade") && isShown("grpPromocao"));

    tap("targetImage");
    EXPECT_EQ(text("title"), "Article - Cloud Knit Cardigan");
    back();
    EXPECT_EQ(onPage(), "MAL 05");
    type("txtFiltro", "no such article");
    EXPECT_FALSE(isShown("targetImage"));
}

TEST_F(PicturePage, RelatedArticleIsTurnedToOnlyWhenItIsListed)
{
    // Empty entries between the commas produce no rows. CAM 04 is named first but appears in row
    // 1, so the rows do not follow the order of this field.
    dao::Sql("UPDATE Artigos SET relacionados = ',CAM 04,,CAL 01, CAM 02,CAM 06' WHERE codigo = 'CAM 01'")
        .run();
    openPages("CAM");
    EXPECT_THAT(entries("listRelacionados"),
                ElementsAre("Slim Chinos", "Washed Linen Shirt", "Dress Shirt, Old Fit"));
    // This article is related but does not match the search for CAM, so there is no page to turn
    // to.
    tapRow("listRelacionados", 0);
    EXPECT_EQ(onPage(), "CAM 01");
    tapRow("listRelacionados", 1);
    EXPECT_EQ(onPage(), "CAM 04");
}

TEST_F(PicturePage, ThumbnailsChangeThePictureAndBadFilesShowTheFallback)
{
    writePicture("CAM_01.jpg", plain(Qt::red));
    writePicture("CAM_01@1.jpg", plain(Qt::blue));
    // The files are numbered from @1 for the second thumbnail. There is no @2, so the third
    // thumbnail stays hidden and @3 does not move up.
    writePicture("CAM_01@3.jpg", plain(Qt::green));
    writePicture("CAM_02.jpg", "not a picture");
    writePicture("CAM_03@1.jpg", plain(Qt::green));
    openPages("CAM");
    EXPECT_EQ(shown("targetImage"), "red");
    EXPECT_EQ(shown("list2/img"), "red");
    EXPECT_FALSE(isShown("img3"));
    tap("img2");
    EXPECT_EQ(shown("targetImage"), "blue");

    tap("imgDireita");
    // The file of CAM 02 exists but cannot be read as a picture.
    EXPECT_EQ(shown("targetImage"), "fallback");
    tap("imgDireita");
    // CAM 03 has only an additional picture. That does not stand in for the missing main one, and
    // the first thumbnail is hidden.
    EXPECT_EQ(shown("targetImage"), "fallback");
    EXPECT_FALSE(isShown("img1"));
    tap("imgEsquerda", 2);
    EXPECT_EQ(shown("targetImage"), "red");

    tap("butListCat");
    EXPECT_EQ(shown("list/img"), "red");
    type("txtFiltro", "MAL");
    // No file was written for the first MAL article, so the row must not go on showing the red
    // picture.
    EXPECT_EQ(shown("list/img"), "fallback");
}

} // namespace
