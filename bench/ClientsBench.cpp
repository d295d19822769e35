/*
 * Times how long the client screens take to open or to answer a key. Each benchmark hands
 * `measureScreen` two steps: one that brings the application to the starting point, and the single
 * tap or key whose effect is measured. What belongs to the way there must stay in the first step,
 * or it would count in the figure.
 */
#include "Screens.h"

using namespace bench;
using benchmark::State;

namespace {

void clientListOpens(State &state)
{
    measureScreen(
        state, [](Driver &) {}, [](Driver &app) { app.tap("entradaClientes"); });
}
BENCHMARK(clientListOpens)->Apply(runs<9>);

/// The key that empties the search, after which every client matches.
void clientListKeystroke(State &state)
{
    // A single letter is typed, so that one Backspace is enough to empty the search.
    const auto search = [](Driver &app) {
        app.tap("entradaClientes");
        app.type("key", "z");
    };
    measureScreen(state, search, [](Driver &app) { app.press(Qt::Key_Backspace); });
}
BENCHMARK(clientListKeystroke)->Apply(runs<9>);

void clientFilterOpens(State &state)
{
    measureScreen(
        state, [](Driver &app) { app.tap("entradaClientes"); },
        [](Driver &app) { app.tap("butFiltroRegCam"); });
}
BENCHMARK(clientFilterOpens)->Apply(runs<9>);

void clientActionsOpen(State &state)
{
    // Set by `findRow` and read by the measured tap, which is why both capture it by reference.
    // Looking the row up thus stays out of the figure.
    QPoint row;
    const auto findRow = [&row](Driver &app) {
        app.tap("entradaClientes");
        // A point 10 units in from the row's top left corner, in scene coordinates, as `tapAt`
        // gets no item to relate it to.
        row = busiestClientRow(app)->mapToScene({10, 10}).toPoint();
    };
    measureScreen(state, findRow, [&row](Driver &app) { app.tapAt(row); });
}
BENCHMARK(clientActionsOpen)->Apply(runs<9>);

void clientRecordOpens(State &state)
{
    measureScreen(state, openBusiestClient, [](Driver &app) { app.tap("imgEditar"); });
}
BENCHMARK(clientRecordOpens)->Apply(runs<9>);

void clientAddressesOpen(State &state)
{
    measureScreen(state, openBusiestClient, [](Driver &app) { app.tap("imgMoradas"); });
}
BENCHMARK(clientAddressesOpen)->Apply(runs<9>);

void clientAddressEditorOpens(State &state)
{
    const auto openAddresses = [](Driver &app) {
        openBusiestClient(app);
        app.tap("imgMoradas");
    };
    measureScreen(state, openAddresses, [](Driver &app) { app.tap("butNova"); });
}
BENCHMARK(clientAddressEditorOpens)->Apply(runs<9>);

} // namespace
