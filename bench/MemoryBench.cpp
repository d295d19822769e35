#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "Screens.h"
#include "Stores.h"
#include "dao/GlobalDAO.h"
#include "platform/Files.h"
#include "support/Demonstration.h"
#include "sync/DatabaseExchange.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

using namespace bench;

namespace {

constexpr double memoryLimitInMb = 250;
/// Beyond what the application already holds, whatever the file's size.
constexpr double exchangeLimitInMb = 64;
/// The longest that the window's thread may go without handling its events during a long work.
constexpr double pauseLimitInMs = 50;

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

/// The longest time that the window's thread went without handling its events during the work, in ms.
double longestPauseMs(const std::function<void()> &work)
{
    QElapsedTimer since;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(1);
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longest = qMax(longest, since.nsecsElapsed());
        since.start();
    });
    since.start();
    beat.start();
    work();
    longest = qMax(longest, since.nsecsElapsed());
    return double(longest) / 1e6;
}

/// The synchronisation screen of the whole application, on an empty store, fed by the stand-in.
class SynchronisationScreen
{
public:
    explicit SynchronisationScreen(const QString &address)
    {
        useEmptyStore();
        VariaveisGlobais::reset();
        setUpRepresentative(address);
        m_app.start(Driver::tablet);
        m_app.tap("entradaSincronizar");
    }

    /// The whole book, documents included.
    void synchronise()
    {
        tapAndWait("butContinuar");
        if (m_app.popup() == "Alert")
            tapAndWait("butSim");
    }
    /// After `synchronise`: closes its report, which leaves the screen, and comes back to it.
    void returnFromReport()
    {
        m_app.tap("butFechar");
        m_app.tap("entradaSincronizar");
        m_app.settle();
    }
    /// The large book's pictures take many minutes; their first half minute is as any other.
    void synchronisePictures()
    {
        m_app.tap("butSincroImagens");
        const QString done = Traduz("trad.SincronizacaoConcluida");
        QElapsedTimer since;
        since.start();
        while (m_app.text("lblCodImagens") != done && m_app.popup().isEmpty() && !since.hasExpired(30'000)) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    Driver &app() { return m_app; }

private:
    void tapAndWait(const QString &button)
    {
        m_app.tap(button);
        while (m_app.popup().isEmpty()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        m_app.settle();
    }

    Driver m_app;
};

/// The whole application takes in the whole book, documents included.
void synchronisationMemory(benchmark::State &state)
{
    const StandInProcess standIn;
    if (standIn.address().isEmpty())
        return state.SkipWithError("the stand-in did not start");

    SynchronisationScreen screen(standIn.address());
    withinAmount(state, memoryLimitInMb, "MB", [&] { return peakMemoryInMb([&] { screen.synchronise(); }); });
    if (!screen.app().isShown("butImagem"))
        state.SkipWithError(qPrintable(screen.app().message()));
}
BENCHMARK(synchronisationMemory)->Apply(runs<1>);

/// The window's longest pause while the whole book comes in, and then its pictures.
void synchronisationPause(benchmark::State &state, bool pictures)
{
    const StandInProcess standIn;
    if (standIn.address().isEmpty())
        return state.SkipWithError("the stand-in did not start");

    SynchronisationScreen screen(standIn.address());
    if (pictures) {
        screen.synchronise();
        screen.returnFromReport();
    }
    withinAmount(state, pauseLimitInMs, "ms", [&] {
        return longestPauseMs([&] { pictures ? screen.synchronisePictures() : screen.synchronise(); });
    });
    if (!screen.app().popup().isEmpty() && !screen.app().isShown("butImagem"))
        state.SkipWithError(qPrintable(screen.app().message()));
}
BENCHMARK_CAPTURE(synchronisationPause, general, false)->Apply(runs<1>);
BENCHMARK_CAPTURE(synchronisationPause, pictures, true)->Apply(runs<1>);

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
/// The figure is the memory beyond the application's, or the window's longest pause.
void databaseExchange(benchmark::State &state, bool receiving, bool pause = false)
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
    const auto exchange = [&] {
        told = outcomeOf(receiving ? synchronisation::receiveDatabase : synchronisation::sendDatabase);
    };
    if (pause)
        withinAmount(state, pauseLimitInMs, "ms", [&] { return longestPauseMs(exchange); });
    else
        withinAmount(state, exchangeLimitInMb, "MB", [&] { return extraMemoryInMb(exchange); });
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

void databasePause(benchmark::State &state, bool receiving)
{
    databaseExchange(state, receiving, true);
}
BENCHMARK_CAPTURE(databasePause, sent, false)->Apply(runs<1>);
BENCHMARK_CAPTURE(databasePause, received, true)->Apply(runs<1>);

} // namespace
