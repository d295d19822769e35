#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "Screens.h"
#include "Stores.h"
#include "components/Screen.h"
#include "dao/GlobalDAO.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "services/webservice1/WebService1.h"
#include "support/Demonstration.h"
#include "sync/DatabaseExchange.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <malloc.h>

using namespace bench;

namespace {

constexpr double memoryLimitInMb = 250;
/// Beyond what the application already holds, whatever the file's size.
constexpr double exchangeLimitInMb = 64;
/// The longest that the window's thread may go without handling its events during a long work.
constexpr double pauseLimitInMs = 50;
/// The longest that a long work may go without its progress moving on the screen: a second, which is how
/// often a count of seconds moves, and the lateness of the window's thread in handling the clock that moves
/// it, which may be up to its longest pause.
constexpr double progressLimitInMs = 1000 + pauseLimitInMs;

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

/// The most memory that the work took beyond what the process held when it began. What earlier work freed
/// goes back to the system first, as the work would otherwise take it again unseen.
double extraMemoryInMb(const std::function<void()> &work)
{
    malloc_trim(0);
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
    explicit StandInProcess(const QStringList &options = {})
    {
        m_process.start(QCoreApplication::applicationDirPath() + "/olvamo-backoffice",
                        QStringList{"--large", "--port", "0"} + options);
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

/// Beats every millisecond on the window's thread during a work. The longest time without a beat is the
/// window's longest pause; the longest time in which the text that `shown` gives stayed the same, from the
/// work's start to its end, is the longest that its progress did not move.
class Beat
{
public:
    explicit Beat(std::function<QString()> shown = {}) : m_shown(std::move(shown)) {}

    void during(const std::function<void()> &work)
    {
        QElapsedTimer sinceBeat;
        QElapsedTimer sinceChange;
        QString last = m_shown ? m_shown() : QString();
        QTimer beat;
        beat.setInterval(1);
        beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&beat, &QTimer::timeout, [&] {
            m_longestPause = qMax(m_longestPause, sinceBeat.nsecsElapsed());
            sinceBeat.start();
            if (QString now = m_shown ? m_shown() : QString(); now != last) {
                m_longestStill = qMax(m_longestStill, sinceChange.nsecsElapsed());
                sinceChange.start();
                last = std::move(now);
            }
        });
        sinceBeat.start();
        sinceChange.start();
        beat.start();
        work();
        m_longestPause = qMax(m_longestPause, sinceBeat.nsecsElapsed());
        m_longestStill = qMax(m_longestStill, sinceChange.nsecsElapsed());
    }

    /// In ms.
    double longestPause() const { return double(m_longestPause) / 1e6; }
    double longestStill() const { return double(m_longestStill) / 1e6; }

private:
    std::function<QString()> m_shown;
    qint64 m_longestPause = 0;
    qint64 m_longestStill = 0;
};

/// The longest time that the window's thread went without handling its events during the work, in ms.
double longestPauseMs(const std::function<void()> &work)
{
    Beat beat;
    beat.during(work);
    return beat.longestPause();
}

/// Waits for a pop-up, which is how the long works of the screens end.
void awaitPopup(Driver &app)
{
    while (app.popup().isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    app.settle();
}

/// Starts the whole application for a representative of the stand-in at `address`, on the store in use, and
/// taps the home menu's entry.
void startAt(Driver &app, const QString &address, const QString &entry)
{
    VariaveisGlobais::reset();
    setUpRepresentative(address);
    app.start(Driver::tablet);
    app.tap(entry);
}

/// The synchronisation screen of the whole application, on an empty store, fed by the stand-in.
class SynchronisationScreen
{
public:
    explicit SynchronisationScreen(const QString &address)
    {
        useEmptyStore();
        startAt(m_app, address, "entradaSincronizar");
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

    /// What the screen says of the synchronisation, and the pop-up that it shows, which is news as well.
    QString status() { return m_app.navigator().screen()->property("status").toString() + m_app.popup(); }

    Driver &app() { return m_app; }

private:
    void tapAndWait(const QString &button)
    {
        m_app.tap(button);
        awaitPopup(m_app);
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

/// Removes what an exchange may have left beside the database, which may take a gigabyte.
void removeExchangeFiles()
{
    const QDir storage(platform::device().storageDirectory);
    for (const QString &name : storage.entryList({"Tamiro.db.*"}, QDir::Files))
        QFile::remove(storage.filePath(name));
}

/// What one receiving of the database at its answer's bound measured.
struct AtBound
{
    double pauseMs = 0;
    double memoryMb = 0;
    double seconds = 0;
    QString failure; ///< Empty when the file was taken in.
};

/// The large book's file sent, and received back grown with free pages to an answer just under its bound, the
/// file's base64 in the stand-in's `form`. Each form is received once for the three figures that it gives.
const AtBound &receivedAtBound(const QString &form)
{
    static std::map<QString, AtBound> measured;
    if (const auto found = measured.find(form); found != measured.end())
        return found->second;
    AtBound &at = measured[form];

    const qint64 bound = services::limits().answerSizeOf("ReceberBaseDados");
    const StandInProcess standIn({"--grow-database", QString::number(bound), "--cell", form});
    if (standIn.address().isEmpty()) {
        at.failure = "the stand-in did not start";
        return at;
    }
    useLargeStore();
    VariaveisGlobais::reset();
    setUpRepresentative(standIn.address());
    const auto tidyUp = qScopeGuard(removeExchangeFiles);
    if (outcomeOf(synchronisation::sendDatabase) != Traduz("trad.msn18")) {
        at.failure = "the file did not go out";
        return at;
    }

    Beat beat;
    QString told;
    QElapsedTimer took;
    at.memoryMb = extraMemoryInMb([&] {
        took.start();
        beat.during([&] { told = outcomeOf(synchronisation::receiveDatabase); });
    });
    at.seconds = double(took.elapsed()) / 1000;
    at.pauseMs = beat.longestPause();
    if (told != Traduz("trad.msn20"))
        at.failure = told;
    return at;
}

void atBound(benchmark::State &state, const char *form, double limit, const char *unit,
             double AtBound::*figure)
{
    withinAmount(state, limit, unit, [&] { return receivedAtBound(form).*figure; });
    if (const QString &failure = receivedAtBound(form).failure; !failure.isEmpty())
        state.SkipWithError(qPrintable(failure));
}

void databaseAtBoundPause(benchmark::State &state, const char *form)
{
    atBound(state, form, pauseLimitInMs, "ms", &AtBound::pauseMs);
}

void databaseAtBoundMemory(benchmark::State &state, const char *form)
{
    atBound(state, form, exchangeLimitInMb, "MB", &AtBound::memoryMb);
}

void databaseAtBoundSeconds(benchmark::State &state, const char *form)
{
    atBound(state, form, noLimit, "s", &AtBound::seconds);
}

// The three figures of a form follow each other, so that each form is received once.
BENCHMARK_CAPTURE(databaseAtBoundPause, line, "line")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundMemory, line, "line")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundSeconds, line, "line")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundPause, section, "section")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundMemory, section, "section")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundSeconds, section, "section")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundPause, pieces, "pieces")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundMemory, pieces, "pieces")->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseAtBoundSeconds, pieces, "pieces")->Apply(runs<1>);

/// The settings screen of the whole application on the large store, fed by the stand-in.
class SettingsScreen
{
public:
    explicit SettingsScreen(const QString &address)
    {
        useLargeStore();
        startAt(m_app, address, "entradaConfiguracoes");
    }
    ~SettingsScreen() { removeExchangeFiles(); }
    SettingsScreen(const SettingsScreen &) = delete;
    SettingsScreen &operator=(const SettingsScreen &) = delete;

    /// Sends the whole database, or receives it once the question is answered, and closes the message that
    /// tells how that went, which it returns.
    QString exchange(bool receiving)
    {
        m_app.tap(receiving ? "butReceberBD" : "butEnviarBD");
        if (receiving)
            m_app.tap("butSim");
        awaitPopup(m_app);
        const QString told = m_app.message();
        m_app.tap("butFechar");
        return told;
    }

    /// The line that tells how far an exchange has come, and the pop-up that ends it.
    QString progress()
    {
        return m_app.navigator().screen()->property("progresso").toString() + m_app.popup();
    }

private:
    Driver m_app;
};

/// The longest time in which the progress line did not move while the whole database was sent or received.
void databaseProgress(benchmark::State &state, bool receiving)
{
    const StandInProcess standIn;
    if (standIn.address().isEmpty())
        return state.SkipWithError("the stand-in did not start");

    SettingsScreen screen(standIn.address());
    if (receiving && screen.exchange(false) != Traduz("trad.msn18"))
        return state.SkipWithError("the file did not go out");
    QString told;
    Beat beat([&] { return screen.progress(); });
    withinAmount(state, progressLimitInMs, "ms", [&] {
        beat.during([&] { told = screen.exchange(receiving); });
        return beat.longestStill();
    });
    if (told != Traduz(receiving ? "trad.msn20" : "trad.msn18"))
        state.SkipWithError(qPrintable(told));
}
BENCHMARK_CAPTURE(databaseProgress, sent, false)->Apply(runs<1>);
BENCHMARK_CAPTURE(databaseProgress, received, true)->Apply(runs<1>);

/// The same for the status of a full synchronisation with the documents.
void synchronisationProgress(benchmark::State &state)
{
    const StandInProcess standIn;
    if (standIn.address().isEmpty())
        return state.SkipWithError("the stand-in did not start");

    SynchronisationScreen screen(standIn.address());
    Beat beat([&] { return screen.status(); });
    withinAmount(state, progressLimitInMs, "ms", [&] {
        beat.during([&] { screen.synchronise(); });
        return beat.longestStill();
    });
    if (!screen.app().isShown("butImagem"))
        state.SkipWithError(qPrintable(screen.app().message()));
}
BENCHMARK(synchronisationProgress)->Apply(runs<1>);

} // namespace
