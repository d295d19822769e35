#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "Screens.h"
#include "Stores.h"
#include "dao/GlobalDAO.h"
#include "platform/Files.h"
#include "support/Demonstration.h"
#include "sync/DatabaseExchange.h"

#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

using namespace bench;

namespace {

constexpr double memoryLimitInMb = 250;
/// Beyond what the application already holds, whatever the file's size.
constexpr double exchangeLimitInMb = 64;

/// In MB, by Linux's own account: "VmHWM:" the most that the process has had at once, "VmRSS:" what it has.
double memoryInMb(const char *field)
{
    const QString status = platform::readFile("/proc/self/status").value();
    return status.section(field, 1).section("kB", 0, 0).toDouble() / 1024;
}

/// The most memory that the process has had at once by the end of the work.
double peakMemoryInMb(const std::function<void()> &work)
{
    work();
    return memoryInMb("VmHWM:");
}

/// The most memory that the work took beyond what the process held when it began.
double extraMemoryInMb(const std::function<void()> &work)
{
    QFile peak("/proc/self/clear_refs"); // "5" brings the peak down to what is held now.
    if (!peak.open(QIODevice::WriteOnly) || peak.write("5") != 1)
        return std::numeric_limits<double>::infinity();
    peak.close();
    const double before = memoryInMb("VmRSS:");
    work();
    return memoryInMb("VmHWM:") - before;
}

/// The stand-in with the large book, in a process of its own, so that its memory does not count.
class StandInProcess
{
public:
    StandInProcess()
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/olvamo-backoffice",
                        {"--large", "--port", "0"});
        if (m_process.waitForReadyRead())
            m_address = QString(m_process.readLine()).trimmed().section(' ', -1);
    }
    ~StandInProcess()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    /// Empty when it did not start.
    const QString &address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};

/// The whole application takes in the whole book, documents included.
void synchronisationMemory(benchmark::State &state)
{
    const StandInProcess standIn;
    if (standIn.address().isEmpty())
        return state.SkipWithError("the stand-in did not start");

    useEmptyStore();
    VariaveisGlobais::reset();
    setUpRepresentative(standIn.address());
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

using Exchange = void (*)(const synchronisation::Outcome &, const synchronisation::Progress &);

QString outcomeOf(Exchange exchange)
{
    std::optional<QString> told;
    exchange([&](const QString &message) { told = message; }, {});
    while (!told)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *told;
}

/// The large book's file sent to the back office, or received back from it. The floor is the file's size.
void databaseExchange(benchmark::State &state, bool receiving)
{
    const StandInProcess standIn;
    if (standIn.address().isEmpty())
        return state.SkipWithError("the stand-in did not start");

    useLargeStore();
    VariaveisGlobais::reset();
    setUpRepresentative(standIn.address());
    const double fileInMb = double(QFileInfo(dao::GlobalDAO::databasePath()).size()) / (1 << 20);
    if (receiving && outcomeOf(synchronisation::sendDatabase) != Traduz("trad.msn18"))
        return state.SkipWithError("the file did not go out");

    QString told;
    withinAmount(state, exchangeLimitInMb, "MB", [&] {
        return extraMemoryInMb([&] {
            told = outcomeOf(receiving ? synchronisation::receiveDatabase : synchronisation::sendDatabase);
        });
    });
    state.counters["floor"] = fileInMb;
    if (told != Traduz(receiving ? "trad.msn20" : "trad.msn18"))
        state.SkipWithError(qPrintable(told));
}

void databaseSentMemory(benchmark::State &state)
{
    databaseExchange(state, false);
}
BENCHMARK(databaseSentMemory)->Apply(runs<1>);

void databaseReceivedMemory(benchmark::State &state)
{
    databaseExchange(state, true);
}
BENCHMARK(databaseReceivedMemory)->Apply(runs<1>);

} // namespace
