#include "Classes/VariaveisGlobais.h"
#include "app/TamiroHomeView.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "settings/ConfFile.h"
#include "support/Gallery.h"

#include <QDirIterator>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTextLayout>

using namespace testing;

namespace {

/// A second menu, standing for any screen that is opened with a flag.
struct StandIn : views::TamiroHomeView
{
    // The defaulted flag lets one class serve both the routes opened with an argument and those
    // opened without.
    StandIn(components::Navigator &navigator, bool = false) : TamiroHomeView(navigator) {}
};

struct Home : ScreenTest
{
    /// Keeps the screens behind the menu out of these tests.
    void leadNowhere()
    {
        navigator().add<StandIn>(routes::Sincronizar);
        for (const auto route :
             {routes::Configuracoes, routes::ClientesLista, routes::ArtigosLista, routes::EncomendaLista,
              routes::MarcacoesLista, routes::VisitasLista, routes::Analises})
            navigator().add<StandIn>(route);
    }

    QString topRoute() { return navigator().routes().last(); }
};

TEST_F(Home, EveryLayoutIsReadInTheBackgroundOnceTheMenuIsDrawn)
{
    start();
    awaitLayouts();
    QQmlEngine *engine = qmlEngine(window().findChild<QQuickItem *>("stage"));
    int layouts = 0;
    for (QDirIterator files(":/qt/qml/Olvamo", QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        if (!file.endsWith("Page.qml") && !file.endsWith("Box.qml"))
            continue;
        // A layout already read is ready at once, even when asked for in the background.
        const QQmlComponent layout(engine, QUrl("qrc" + file), QQmlComponent::Asynchronous);
        EXPECT_TRUE(layout.isReady()) << file.toStdString();
        ++layouts;
    }
    // Guards against a wrong resource path, with which the loop would find no file and the test
    // would pass without checking anything.
    EXPECT_GT(layouts, 40);
    EXPECT_EQ(screen(), "TamiroHomeView");
}

TEST_F(Home, FirstRunStoresTheRepresentativeAndLeadsToTheLogIn)
{
    start();
    leadNowhere();
    ASSERT_EQ(popup(), "DemoSincro");
    // Refused are a missing name, an address without a dot and one without an @.
    for (const auto &[name, email] : {std::pair{"", "a@b.c"}, {"Ana", "a@b"}, {"Ana", "a.b"}}) {
        type("txt1", name);
        type("txt2", email);
        tap("butSim");
        EXPECT_EQ(text("lbl7"), "Dados incorrectos.");
    }
    type("txt1", "Ana Sá;x");
    // Return moves on to the address field; typeOn() names no field, so its text goes to whichever
    // has the focus.
    press(Qt::Key_Return);
    typeOn(";ana@example.com");
    tap("butSim");

    EXPECT_EQ(topRoute(), "Sincronizar");
    // The semicolon and what follows it are not stored with the name, and the one before the
    // address is dropped too.
    EXPECT_EQ(settings::ConfFile::read()->text("nome"), "Ana Sá");
    EXPECT_EQ(settings::ConfFile::read()->text("email"), "ana@example.com");
    EXPECT_EQ(varGlobal().Nome(), "Ana Sá");
    back();
    EXPECT_EQ(popup(), "");
    EXPECT_EQ(text("entradaClientes"), "Clientes");
}

TEST_F(Home, FirstRunIsOfferedOnceAProcessUntilThereIsADatabase)
{
    start();
    leadNowhere();
    tap("butNao");
    EXPECT_EQ(topRoute(), "Configuracoes");
    back();
    EXPECT_EQ(popup(), "");

    // A new process offers the first run again, because declining it is remembered only within the
    // process. A database file in the storage ends the offers for good.
    restart();
    EXPECT_EQ(popup(), "DemoSincro");
    ASSERT_TRUE(platform::writeFile(platform::storagePath("Tamiro.db"), ""));
    restart();
    EXPECT_EQ(popup(), "");
}

TEST_F(Home, QuotesAndAppointmentsAreOfferedOnlyWithTheirFlags)
{
    startAtHome();
    EXPECT_FALSE(isShown("entradaOrcamentos"));
    // The entry appears as soon as the flag changes, without a restart, and the other flag's entry
    // stays hidden.
    varGlobal().comOrcamentos = 1;
    EXPECT_TRUE(isShown("entradaOrcamentos"));
    EXPECT_FALSE(isShown("entradaMarcacoes"));
}

TEST_F(Home, EntriesSetTheirListBackToItsStart)
{
    startAtHome();
    leadNowhere();
    auto &global = varGlobal();
    global.comOrcamentos = 1;
    global.comMarcacoes = 1;
    // Everything is first set to a value that differs from its reset state, so that each check
    // proves the tap did something.
    for (auto *filter :
         {&global.filtroClientes, &global.filtroZonaCliente, &global.filtroArtigos, &global.filtroEncomendas})
        *filter = "x";
    global.IDFamiliaPai = 4;
    global.AoCliente = true;
    global.clienteMarcacoes = true;

    // The order of the rows matters: Encomendas must leave the family at 4, and only Artigos sets
    // it to -1. Encomendas and Orcamentos share a route and differ in TipoDossie.
    const std::tuple<QString, QString, std::function<bool()>> entries[] = {
        {"Clientes", "ClientesLista",
         [&] {
             return global.filtroClientes() + global.filtroZonaCliente() == ""
                    && global.tipoUso() == TipoUso::Browse;
         }},
        {"Encomendas", "EncomendaLista",
         [&] { return global.filtroEncomendas() == "" && global.IDFamiliaPai() == 4; }},
        {"Orcamentos", "EncomendaLista", [&] { return global.TipoDossie() == dao::TipoDossie::Orcamento; }},
        {"Artigos", "ArtigosLista",
         [&] { return global.filtroArtigos() == "" && global.IDFamiliaPai() == -1; }},
        {"Marcacoes", "MarcacoesLista",
         [&] { return global.filtroMarcacoes() == "0" && !global.clienteMarcacoes(); }},
        {"Visitas", "VisitasLista", [&] { return !global.AoCliente(); }},
    };
    for (const auto &[entry, route, isReset] : entries) {
        tap("entrada" + entry);
        EXPECT_EQ(topRoute(), route);
        EXPECT_TRUE(isReset()) << qPrintable(entry);
        back();
    }
}

TEST_F(Home, BannerComesAndGoesWithTheRoomForIt)
{
    startAtHome();
    EXPECT_FALSE(isShown("banner"));
    resize(tablet);
    EXPECT_THAT(texts("banner"), ElementsAre("Olvamo", "Sales on the road"));
    resize(phone);
    EXPECT_FALSE(isShown("banner"));
}

/// The glyphs that the text is drawn with, in the application's text face of that weight.
QList<quint32> glyphs(const QString &text, QFont::Weight weight)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(15);
    font.setWeight(weight);
    QTextLayout layout(text, font);
    // Glyph runs exist only for lines that have been laid out, so a line is created even though
    // its width is of no interest.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> found;
    for (const QGlyphRun &run : layout.glyphRuns())
        found << run.glyphIndexes();
    return found;
}

// The embedded text faces leave the composing of a letter and its marks to the shaper, but for what no
// character stands for; either way the letter is drawn as one glyph.
TEST_F(Home, LettersWithMarksAreDrawnAsOneGlyphWhateverTheirForm)
{
    using namespace Qt::StringLiterals;
    startAtHome();
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold}) {
        for (const auto &[decomposed, composed] : {std::pair{u"e\u0301"_s, u"\u00e9"_s},
                                                   {u"A\u0306\u0301"_s, u"\u1eae"_s},
                                                   {u"c\u0327"_s, u"\u00e7"_s},
                                                   {u"O\u0308"_s, u"\u00d6"_s},
                                                   {u"n\u0303"_s, u"\u00f1"_s}}) {
            SCOPED_TRACE(composed.toStdString());
            // Equality alone would also hold if both forms were drawn as a letter plus a separate
            // mark, so the count of one is checked as well.
            EXPECT_EQ(glyphs(decomposed, weight), glyphs(composed, weight));
            EXPECT_EQ(glyphs(composed, weight).size(), 1);
        }
        // A with ogonek and ring above, and a circled B, have no precomposed character of their own.
        EXPECT_EQ(glyphs(u"\u0104\u030a"_s, weight).size(), 1);
        EXPECT_EQ(glyphs(u"B\u20dd"_s, weight).size(), 1);
    }
}

TEST_F(Home, TabGoesThroughTheButtonsAndThenFromEntryToEntry)
{
    startAtHome();
    for (const char *entry :
         {"butSair", "butImag", "entradaClientes", "entradaArtigos", "entradaEncomendas"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(window().activeFocusItem()->objectName(), entry);
    }
}

TEST_F(Home, BackStaysOnTheMenuAndBothButtonsExit)
{
    startAtHome();
    press(Qt::Key_Escape);
    EXPECT_EQ(screen(), "TamiroHomeView");
    for (const char *button : {"butSair", "butImag"}) {
        // On the first round this also shows that Escape did not exit.
        EXPECT_FALSE(exited);
        tap(button);
        // Reads the flag and clears it in one step, so the second button has to set it again by
        // itself.
        EXPECT_TRUE(std::exchange(exited, false));
    }
}

TEST_F(Home, ScreenThatWasLeftGoesOnceItHasSlidOut)
{
    varGlobal().SincroFeita = true;
    start(phone, true);
    leadNowhere();
    // A QPointer turns null when its object is destroyed. The menu left behind goes as well as the
    // list, so the menu reached by going back is a new object under the same route.
    const QPointer<QObject> first = navigator().screen();
    tap("entradaClientes");
    const QPointer<QObject> second = navigator().screen();
    back();
    EXPECT_TRUE(waitUntil([&] { return !first && !second; }));
    EXPECT_THAT(navigator().routes(), ElementsAre("TamiroHomeView"));
}

TEST_F(Home, FieldStaysInViewAboveTheKeyboard)
{
    start();
    tap("txt2");
    navigator().setKeyboardHeight(400);
    settle();
    const QQuickItem *field = control("txt2");
    // Compares the lower edge of the field, in window coordinates, with the top of a keyboard 400
    // high.
    EXPECT_LE(field->mapToScene({0, field->height()}).y(), phone.height() - 400);
}

} // namespace

TEST_P(Gallery, Home)
{
    startAtHome();
    // Both flags are set so that the picture shows the menu with its optional entries.
    varGlobal().comOrcamentos = 1;
    varGlobal().comMarcacoes = 1;
    look("TamiroHomeView");
    restart();
    tap("butSim");
    look("DemoSincro");
}
