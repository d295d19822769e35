/*
 * Times one touch on an application started afresh. The preparation step stops the application,
 * resets the global variables, starts it again and leads it to the screen under test; only the
 * touch after that is handed to withinLimit as the timed work.
 */
#include "Screens.h"

#include "Classes/VariaveisGlobais.h"
#include "Stores.h"
#include "dao/ClienteDAO.h"
#include "platform/Device.h"
#include "support/Demonstration.h"

namespace bench {

void measureScreen(benchmark::State &state, const Steps &arrive, const Steps &act,
                   std::chrono::milliseconds limit)
{
    useLargeStore();
    platform::device().userDirectory = platform::device().storageDirectory;
    Driver app;
    const auto start = [&] {
        app.stop();
        VariaveisGlobais::reset();
        setUpRepresentative();
        app.start(Driver::tablet, true);
        app.awaitLayouts();
        // Set only on the way to the screen, and cleared again before the timed touch.
        app.finishMoves = true;
        arrive(app);
        app.finishMoves = false;
    };
    withinLimit(state, limit, {[&] { act(app); }, start});
}

QQuickItem *busiestClientRow(Driver &app)
{
    // Finds the right row only while the list shows the clients in the order of
    // getCodigosClientes.
    return app.row("list", int(dao::ClienteDAO::getCodigosClientes().indexOf(busiestClient())));
}

void openBusiestClient(Driver &app)
{
    app.tap("entradaClientes");
    app.tap(busiestClientRow(app));
}

} // namespace bench
