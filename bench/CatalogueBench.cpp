#include "Classes/VariaveisGlobais.h"
#include "Screens.h"
#include "Stores.h"
#include "backoffice/Pictures.h"
#include "catalogue/Pictures.h"
#include "dao/ArtigoDAO.h"

using namespace bench;
using benchmark::State;

namespace {

/// Gives the articles that come into view their pictures, so that decoding them is part of every figure.
void drawFirstPictures()
{
    constexpr int inView = 12;
    const dao::ArtigoFilter all{.ordemCodigo = varGlobal().OrdemCodigo()};
    for (const QString &codigo : dao::ArtigoDAO::getCodigosArtigos(all).first(inView)) {
        if (catalogue::pictures(codigo).isEmpty())
            catalogue::storePicturesNow(backoffice::picturesOf(largeBook(), codigo));
    }
}

void openArticles(Driver &app, bool asPages)
{
    drawFirstPictures();
    varGlobal().catalogo = asPages;
    app.tap("entradaArtigos");
    app.awaitPictures();
}

/// The key that empties the search, after which every article matches.
void articleKeystroke(State &state, bool asPages)
{
    const auto search = [=](Driver &app) {
        openArticles(app, asPages);
        app.type("txtFiltro", "z");
        app.awaitPictures();
    };
    measureScreen(state, search, [](Driver &app) { app.press(Qt::Key_Backspace); });
}
BENCHMARK_CAPTURE(articleKeystroke, list, false)->Apply(runs<9>);
BENCHMARK_CAPTURE(articleKeystroke, pages, true)->Apply(runs<9>);

/// Up to the frame that shows the next article's pictures.
void articlePageTurn(State &state)
{
    const auto turn = [](Driver &app) {
        app.tap("imgDireita");
        app.awaitPictures();
    };
    measureScreen(
        state, [](Driver &app) { openArticles(app, true); }, turn);
}
BENCHMARK(articlePageTurn)->Apply(runs<9>);

} // namespace
