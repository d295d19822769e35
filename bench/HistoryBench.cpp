/*
 * Times the order, analysis and client history screens, mostly as chains of taps in which only the
 * last one counts. `fromHome` and `fromClient` differ just in where the chain starts; both leave
 * the rest to `measureTaps`. To cover another screen, it is enough to register a further list of
 * controls.
 */
#include "Screens.h"

using namespace bench;
using benchmark::State;

namespace {

/// Taps the controls in turn, and times the last.
void measureTaps(State &state, const Steps &start, const QStringList &controls)
{
    // All controls but the last are tapped on the way, so the list must hold at least one. With
    // exactly one, as in `orderListOpens`, only `start` runs here.
    const auto arrive = [&](Driver &app) {
        start(app);
        for (const QString &control : controls.first(controls.size() - 1))
            app.tap(control);
    };
    measureScreen(state, arrive, [&](Driver &app) { app.tap(controls.last()); });
}

void fromHome(State &state, const QStringList &controls)
{
    measureTaps(
        state, [](Driver &) {}, controls);
}
BENCHMARK_CAPTURE(fromHome, orderListOpens, {"entradaEncomendas"})->Apply(runs<9>);
BENCHMARK_CAPTURE(fromHome, analysesOpen, {"entradaAnalises"})->Apply(runs<9>);
BENCHMARK_CAPTURE(fromHome, salesChartOpens, {"entradaAnalises", "entradaVendas"})->Apply(runs<9>);
BENCHMARK_CAPTURE(fromHome, ordersChartOpens, {"entradaAnalises", "entradaEncomendas"})->Apply(runs<9>);
// Three taps lead to the chart and its period menu untimed; the figure is that of "but6Anos"
// alone.
BENCHMARK_CAPTURE(fromHome, salesChartOfSixYears, {"entradaAnalises", "entradaVendas", "myC", "but6Anos"})
    ->Apply(runs<9>);

void fromClient(State &state, const QStringList &controls)
{
    measureTaps(state, openBusiestClient, controls);
}
BENCHMARK_CAPTURE(fromClient, ordersOpen, {"imgEncomendas"})->Apply(runs<9>);
BENCHMARK_CAPTURE(fromClient, accountOpens, {"imgPendentes"})->Apply(runs<9>);
BENCHMARK_CAPTURE(fromClient, documentsOpen, {"imgDocumentos"})->Apply(runs<9>);
// The middle of the list is one of its documents.
BENCHMARK_CAPTURE(fromClient, documentLinesOpen, {"imgDocumentos", "list"})->Apply(runs<9>);
BENCHMARK_CAPTURE(fromClient, productsSoldOpen, {"imgProdutosVend"})->Apply(runs<9>);
// Opening the screen is `productsSoldOpen`'s figure; here it belongs to the way, and only the tap
// on "chkTop10" is timed.
BENCHMARK_CAPTURE(fromClient, productsSoldTopTen, {"imgProdutosVend", "chkTop10"})->Apply(runs<9>);
BENCHMARK_CAPTURE(fromClient, chartOpens, {"imgGrafico"})->Apply(runs<9>);

/// The key that empties the search, after which every order matches.
void orderListKeystroke(State &state)
{
    // Opening the list and typing the letter stay untimed, and one letter needs just one
    // Backspace.
    const auto search = [](Driver &app) {
        app.tap("entradaEncomendas");
        app.type("key", "z");
    };
    measureScreen(state, search, [](Driver &app) { app.press(Qt::Key_Backspace); });
}
BENCHMARK(orderListKeystroke)->Apply(runs<9>);

} // namespace
