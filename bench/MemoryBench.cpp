#include "Classes/VariaveisGlobais.h"
#include "Screens.h"
#include "Stores.h"
#include "platform/Files.h"
#include "support/Demonstration.h"

#include <QProcess>
#include <QScopeGuard>

using namespace bench;

namespace {

constexpr double memoryLimitInMb = 250;

/// The most memory that the process has had at once by the end of the work, by Linux's own account.
double peakMemoryInMb(const std::function<void()> &work)
{
    work();
    const QString status = platform::readFile("/proc/self/status").value();
    return status.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// The whole application takes in the whole book, documents included.
void synchronisationMemory(benchmark::State &state)
{
    // In a process of its own, so that its memory does not count.
    QProcess standIn;
    const auto endStandIn = qScopeGuard([&] {
        standIn.kill();
        standIn.waitForFinished();
    });
    standIn.start(QCoreApplication::applicationDirPath() + "/olvamo-backoffice", {"--large", "--port", "0"});
    if (!standIn.waitForReadyRead())
        return state.SkipWithError("the stand-in did not start");

    useEmptyStore();
    VariaveisGlobais::reset();
    setUpRepresentative(QString(standIn.readLine()).trimmed().section(' ', -1));
    Driver app;
    app.start(Driver::tablet);
    app.tap("entradaSincronizar");

    const auto tapAndWait = [&](const QString &button) {
        app.tap(button);
        while (app.popup().isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        app.settle();
    };
    const auto synchronise = [&] {
        tapAndWait("butContinuar");
        if (app.popup() == "Alert")
            tapAndWait("butSim");
    };
    withinAmount(state, memoryLimitInMb, "MB", [&] { return peakMemoryInMb(synchronise); });
    if (!app.isShown("butImagem"))
        state.SkipWithError(qPrintable(app.message()));
}
BENCHMARK(synchronisationMemory)->Apply(runs<1>);

} // namespace
