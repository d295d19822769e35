#include "BareDatabase.h"
#include "Figures.h"
#include "Stores.h"
#include "backoffice/wire/Envelopes.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "services/soap/Envelope.h"

#include "Classes/VariaveisGlobais.h"
#include "platform/Files.h"
#include "support/Demonstration.h"
#include "sync/Synchroniser.h"

#include <QBuffer>
#include <QProcess>
#include <QScopeGuard>
#include <QXmlStreamReader>

#include <ctime>
#include <unistd.h>

using namespace bench;
using benchmark::State;

namespace {

/// Of a bare pass of Qt's XML reader over the answers and bare inserts of their rows; and of those inserts
/// alone.
constexpr double timesTheFloor = 0.8;
constexpr double timesTheInserts = 1.5;
/// A full synchronisation also sends its uploads and speaks HTTP.
constexpr double timesTheFloorOfAFullSynchronisation = 1.5;

// Visits each token and keeps nothing, which is the least that a reader of the whole answer has to
// do.
void passOver(const QByteArray &answer)
{
    QBuffer bytes;
    bytes.setData(answer);
    bytes.open(QIODevice::ReadOnly);
    for (QXmlStreamReader xml(&bytes); !xml.atEnd();)
        xml.readNext();
}

formats::Table decode(const QByteArray &answer)
{
    QBuffer bytes;
    bytes.setData(answer);
    bytes.open(QIODevice::ReadOnly);
    return soap::readAnswer(bytes).value().tables["Table"];
}

/// Decodes up to 20,000 rows from the answers that bring them, and stores them in an empty store.
void measureAnswers(State &state, const std::string &table, const backoffice::LongTable &source,
                    qsizetype (*load)(const formats::Table &), qsizetype rowsAnAnswer = backoffice::pageSize)
{
    // Built before timing, as making the envelopes is the back office's work and not the
    // application's.
    QList<QByteArray> answers;
    for (qsizetype first = 0; first < std::min<qsizetype>(source.size(), 20'000); first += rowsAnAnswer)
        answers << backoffice::answerEnvelope(
            "Any", formats::TableResult{{"Table", source.page(first, rowsAnAnswer)}});
    const auto decodeAndStore = [&] {
        for (const QByteArray &answer : answers)
            load(decode(answer));
    };

    // This first load is untimed and only provides the stored rows for the floor's inserts.
    useEmptyStore();
    decodeAndStore();
    const std::vector<BareDatabase::Row> rows = BareDatabase().copy("SELECT * FROM " + table);
    const auto pass = [&] {
        for (const QByteArray &answer : answers)
            passOver(answer);
    };
    const auto insert = [&] {
        BareDatabase bare;
        for (qsizetype i = 0; i < answers.size(); ++i)
            bare.insert(table, std::span(rows).subspan(i * rowsAnAnswer, rowsAnAnswer));
    };
    // The floor has two parts, and only the one that inserts needs the store emptied.
    withinFloor(state, timesTheFloor, {decodeAndStore, useEmptyStore}, {{pass}, {insert, useEmptyStore}},
                timesTheInserts);
}

void receiveClients(State &state)
{
    measureAnswers(state, "clientes", largeBook().clientes, dao::ClienteDAO::populateDatabase);
}
BENCHMARK(receiveClients)->Apply(runs<7>);

void receiveArticles(State &state)
{
    const formats::Table &all = largeBook().artigos;
    // With all.size() rows an answer the loop above runs once, so the articles come in one piece,
    // as they do in a full synchronisation.
    measureAnswers(state, "Artigos", all, dao::ArtigoDAO::populateDatabase, all.size());
}
BENCHMARK(receiveArticles)->Apply(runs<7>);

void receiveDocuments(State &state)
{
    measureAnswers(state, "Documentos", largeBook().documentos, dao::DocumentoDAO::populateDatabase);
}
BENCHMARK(receiveDocuments)->Apply(runs<7>);

void receiveDocumentLines(State &state)
{
    measureAnswers(state, "DocumentosLinha", largeBook().documentosLinha,
                   dao::DocumentoLinhaDAO::populateDatabase);
}
BENCHMARK(receiveDocumentLines)->Apply(runs<7>);

} // namespace

namespace {

double cpuMilliseconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Of another process, by Linux's own account.
double cpuMillisecondsOf(qint64 process)
{
    const QStringList fields = QString(platform::readFile(QString("/proc/%1/stat").arg(process)).value_or(""))
                                   .section(')', 1)
                                   .split(' ');
    // The text after the name's bracket begins with a space, so the split gives an empty entry at
    // 0 and the process state, the file's third field, at 1. Each field thus lands two below its
    // place in the file: user time, the 14th, at 12 and system time, the 15th, at 13.
    constexpr int userTime = 12, systemTime = 13; // Counted after the name.
    // A file that cannot be read, as when the process is gone, gives a single empty field and so a
    // time of 0.
    if (fields.size() <= systemTime)
        return 0;
    // Both times are in clock ticks: at 100 ticks a second, 150 + 50 ticks give 2000 ms.
    return (fields[userTime].toDouble() + fields[systemTime].toDouble()) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

/// The answers that a full synchronisation receives: the paged tables in pages, the others whole.
QList<QByteArray> answersOfAFullSynchronisation(const backoffice::Book &book)
{
    QList<QByteArray> answers;
    const auto add = [&](const formats::Table &rows) {
        answers << backoffice::answerEnvelope("Any", formats::TableResult{{"Table", rows}});
    };
    for (const backoffice::LongTable *paged : {&book.documentosLinha, &book.documentos}) {
        // The end is included, so a table of exactly two pages gives three answers, the last one
        // starting at the end, and an empty table still gives one.
        for (qsizetype first = 0; first <= paged->size(); first += backoffice::pageSize)
            add(paged->page(first));
    }
    for (qsizetype first = 0; first <= book.clientes.size(); first += backoffice::pageSize)
        add(backoffice::LongTable(book.clientes).page(first));
    for (const formats::Table *whole :
         {&book.moradas, &book.artigos, &book.familias, &book.cores, &book.tamanhos, &book.catalogos,
          &book.paises, &book.condPag, &book.condEntrega, &book.zonas, &book.tipos, &book.centros,
          &book.assuntos, &book.taxasIVA, &book.pendentes, &book.marcacoes})
        add(*whole);
    return answers;
}

/// General data and documents of the large book, from the stand-in in a process of its own. The figure is the
/// application's CPU time; the floor is the CPU time of a bare pass of Qt's XML reader over the answers that
/// it received and of bare inserts of the rows that it stored; the stand-in's CPU time is shown beside them.
void fullSynchronisation(benchmark::State &state)
{
    QProcess standIn;
    // Ends the process on each way out, the early returns included.
    const auto endStandIn = qScopeGuard([&] {
        standIn.kill();
        standIn.waitForFinished();
    });
    standIn.start(QCoreApplication::applicationDirPath() + "/olvamo-backoffice", {"--large", "--port", "0"});
    if (!standIn.waitForReadyRead())
        return state.SkipWithError("the stand-in did not start");
    const QString address = QString(standIn.readLine()).trimmed().section(' ', -1);

    const QStringList tables = {"clientes",        "Moradas",   "Artigos",    "Familias",       "Cores",
                                "Tamanhos",        "Catalogos", "paises",     "CondPag",        "CondEntrega",
                                "Zonas",           "Tipos",     "Centros",    "Assuntos",       "TaxasIVA",
                                "ContasCorrentes", "Marcacoes", "Documentos", "DocumentosLinha"};
    QString failure;
    double standInTime = 0;
    const auto synchronise = [&] {
        VariaveisGlobais::reset();
        setUpRepresentative(address);
        synchronisation::Synchroniser sync;
        bool done = false;
        QObject::connect(&sync, &synchronisation::Synchroniser::documentsOffered,
                         [&] { sync.answerDocuments(true); });
        QObject::connect(&sync, &synchronisation::Synchroniser::finished, [&] { done = true; });
        // A failure has to end the waiting loop as well; it is reported after the measuring loop.
        QObject::connect(&sync, &synchronisation::Synchroniser::stopped, [&](const QString &message) {
            failure = message;
            done = true;
        });
        const double standInBefore = cpuMillisecondsOf(standIn.processId());
        sync.start(synchronisation::Synchroniser::Mode::General);
        // Sleeps until something arrives, so waiting for the answers adds hardly any CPU time.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        standInTime += cpuMillisecondsOf(standIn.processId()) - standInBefore;
    };

    // The answers and rows that the floor works on.
    const QList<QByteArray> answers = answersOfAFullSynchronisation(largeBook());
    std::vector<std::vector<BareDatabase::Row>> rows;
    const auto pass = [&] {
        for (const QByteArray &answer : answers)
            passOver(answer);
    };
    const auto insert = [&] {
        BareDatabase bare;
        for (qsizetype table = 0; table < tables.size(); ++table) {
            const std::vector<BareDatabase::Row> &all = rows[table];
            // The last slice is cut to what is left: with 1000 rows a page, 2500 rows go in as
            // 1000, 1000 and 500.
            for (size_t first = 0; first < all.size(); first += backoffice::pageSize)
                bare.insert(tables[table].toStdString(),
                            std::span(all).subspan(
                                first, std::min<size_t>(backoffice::pageSize, all.size() - first)));
        }
    };

    // CPU time too, as the figure is: the disk's waits are neither's.
    const auto elapsed = [](const std::function<void()> &work) {
        // The process clock adds up all threads, so work done on a worker thread counts too.
        const double start = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        work();
        return cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - start;
    };
    // Figure and floor keep the last iteration's values, while standInTime adds up over the
    // iterations and is divided by their number at the end.
    double figure = 0;
    double floor = 0;
    for (auto _ : state) {
        // Emptied before the clock is read, so making the store is not part of the figure.
        useEmptyStore();
        const double before = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        synchronise();
        figure = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - before;
        // The benchmark library takes seconds, while the figure is in milliseconds.
        state.SetIterationTime(figure / 1e3);
        // Copied once, straight after the first synchronisation, while the store still holds its
        // rows; the floor empties it below.
        if (rows.empty()) {
            for (const QString &table : tables)
                rows.push_back(BareDatabase().copy("SELECT * FROM " + table.toStdString()));
        }
        floor = elapsed(pass);
        useEmptyStore();
        floor += elapsed(insert);
    }
    if (!failure.isEmpty())
        return state.SkipWithError(qPrintable(failure));
    state.counters["floor"] = floor;
    state.counters["standIn"] = standInTime / double(state.iterations());
    state.counters["figure"] = figure;
    state.counters["limit"] = timesTheFloorOfAFullSynchronisation * floor;
    state.SetLabel("ms");
}
BENCHMARK(fullSynchronisation)->Apply(runs<1>);

} // namespace
