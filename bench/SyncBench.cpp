#include "BareDatabase.h"
#include "Classes/VariaveisGlobais.h"
#include "Screens.h"
#include "Stores.h"
#include "backoffice/wire/Envelopes.h"
#include "dao/ArtigoDAO.h"
#include "dao/ClienteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/DocumentoLinhaDAO.h"
#include "platform/Files.h"
#include "services/soap/Envelope.h"
#include "support/Demonstration.h"

#include <QBuffer>
#include <QProcess>
#include <QScopeGuard>
#include <QXmlStreamReader>

#include <fstream>
#include <malloc.h>

using namespace bench;
using benchmark::State;

namespace {

constexpr double timesTheFloor = 2;
constexpr double memoryLimitInMb = 250;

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
                    void (*load)(const formats::Table &), qsizetype rowsAnAnswer = backoffice::pageSize)
{
    QList<QByteArray> answers;
    for (qsizetype first = 0; first < std::min<qsizetype>(source.size(), 20'000); first += rowsAnAnswer)
        answers << backoffice::answerEnvelope(
            "Any", formats::TableResult{{"Table", source.page(first, rowsAnAnswer)}});
    const auto decodeAndStore = [&] {
        for (const QByteArray &answer : answers)
            load(decode(answer));
    };

    useEmptyStore();
    decodeAndStore();
    const std::vector<BareDatabase::Row> rows = BareDatabase().copy("SELECT * FROM " + table);
    const auto passAndInsert = [&] {
        BareDatabase bare;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            passOver(answers[i]);
            bare.insert(table, std::span(rows).subspan(i * rowsAnAnswer, rowsAnAnswer));
        }
    };
    withinFloor(state, timesTheFloor, {decodeAndStore, useEmptyStore}, {passAndInsert, useEmptyStore});
}

void receiveClients(State &state)
{
    measureAnswers(state, "clientes", largeBook().clientes, dao::ClienteDAO::populateDatabase);
}
BENCHMARK(receiveClients)->Apply(runs<7>);

void receiveArticles(State &state)
{
    const formats::Table &all = largeBook().artigos;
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

/// The most memory that the process has at once while it does the work, by Linux's own account.
double peakMemoryInMb(const std::function<void()> &work)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // Forgets the peaks of earlier benchmarks.
    work();
    const QString status = platform::readFile("/proc/self/status").value();
    return status.section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
}

/// The whole application takes in the whole book, documents included.
void synchronisationMemory(State &state)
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
