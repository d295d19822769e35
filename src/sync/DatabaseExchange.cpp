#include "sync/DatabaseExchange.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/Beside.h"
#include "dao/GlobalDAO.h"
#include "platform/Worker.h"
#include "services/webservice1/WebService1.h"
#include "sync/ProgressLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace synchronisation {

namespace {

constexpr double megabyte = 1 << 20;

/// Whole megabytes, but tenths for a small file, so that it shows more than nought.
QString inMegabytes(double bytes, double fileSize)
{
    constexpr double small = 10 * megabyte;
    return Traducoes::locale().toString(bytes / megabyte, 'f', fileSize < small ? 1 : 0);
}

/// Whether a measure of the work is due to be shown: a few times a second, and always at its end.
bool dueToShow(QElapsedTimer &shown, qint64 done, qint64 total)
{
    constexpr qint64 interval = 250; // Milliseconds.
    if (total <= 0 || (shown.isValid() && !shown.hasExpired(interval) && done < total))
        return false;
    shown.start();
    return true;
}

/// Shows the bytes of a request or an answer as megabytes of the file, which travels as base64.
void showMegabytes(const Progress &progress, const char *key, qint64 fileSize, qint64 done, qint64 total)
{
    const double size = fileSize > 0 ? double(fileSize) : total * 3.0 / 4;
    progress(
        Traduz(key).arg(inMegabytes(size * double(done) / double(total), size), inMegabytes(size, size)));
}

/// Turns the bytes of a request or an answer into megabytes of the file, a few times a second.
services::WebService1::Progress asMegabytes(const Progress &progress, const char *key, qint64 fileSize)
{
    if (!progress)
        return {};
    return [progress, key, fileSize, shown = std::make_shared<QElapsedTimer>()](qint64 done, qint64 total) {
        if (dueToShow(*shown, done, total))
            showMegabytes(progress, key, fileSize, done, total);
    };
}

/// The same for what the worker reads or copies, told on the window's thread, where the texts are looked up.
/// The bytes told are those of an answer, unless they are the file's own.
services::WebService1::Progress fromWorker(const Progress &progress, const char *key, bool fileBytes = false)
{
    if (!progress)
        return {};
    return [progress, key, fileBytes, told = std::make_shared<QElapsedTimer>()](qint64 done, qint64 total) {
        if (dueToShow(*told, done, total))
            platform::toWindow([progress, key, fileBytes, done, total] {
                showMegabytes(progress, key, fileBytes ? total : 0, done, total);
            });
    };
}

/// An exchange's outcome and progress, told through a line that says what the exchange waits for whenever
/// its progress stands.
struct Shown
{
    Outcome tell;
    Progress progress;
    std::shared_ptr<ProgressLine> line;
};

Shown throughLine(const Outcome &tell, const Progress &progress)
{
    if (!progress)
        return {tell, {}, {}};
    auto line = std::make_shared<ProgressLine>(progress);
    // The progress that the calls are given may be dropped on the worker, and so holds the line, whose clock
    // belongs to the window's thread, only while the outcome does.
    return {[tell, line](const QString &message) {
                line->stop();
                tell(message);
            },
            [held = std::weak_ptr(line)](const QString &shown) {
                if (const auto line = held.lock())
                    line->tell(shown);
            },
            line};
}

/// Removes the files beside the window, as each may be as large as the database and its removal alone would
/// be a pause, and then tells the outcome.
void removeThenTell(const QStringList &paths, const Outcome &tell, const QString &message)
{
    platform::beside(
        [paths] {
            for (const QString &path : paths)
                QFile::remove(path);
        },
        [tell, message](std::exception_ptr) { tell(message); });
}

} // namespace

void sendDatabase(const Outcome &told, const Progress &shown)
{
    const Shown exchange = throughLine(told, shown);
    const Outcome &tell = exchange.tell;
    const Progress &progress = exchange.progress;
    // The copy waits for nothing but the device, so its lines stand without a count of seconds waited.
    const Progress copying =
        !exchange.line ? Progress() : [line = std::weak_ptr(exchange.line)](const QString &text) {
            if (const auto shown = line.lock())
                shown->say(text);
        };
    // Until the copy tells the store's whole size, the file's, which leaves out only what the log holds.
    if (copying)
        showMegabytes(copying, "trad.CopiandoBD", QFileInfo(dao::GlobalDAO::databasePath()).size(), 0, 1);
    const QString copy = dao::GlobalDAO::sendingPath();
    dao::storeBeside(
        [copied = fromWorker(copying, "trad.CopiandoBD", true)] { dao::GlobalDAO::copyDatabase(copied); },
        [tell, progress, copy](std::exception_ptr failure) {
            const auto end = [tell, copy](const QString &message) { removeThenTell({copy}, tell, message); };
            if (failure)
                return end(Traduz("trad.msn19"));
            services::WebService1()
                .EnviarBaseDados(varGlobal().deviceIdentifier(), copy,
                                 asMegabytes(progress, "trad.EnviandoBD", QFileInfo(copy).size()))
                .then(
                    qApp,
                    [end](std::optional<bool> sent) {
                        end(sent.value_or(false) ? Traduz("trad.msn18") : Traduz("trad.msn19"));
                    },
                    [end](const soap::Fault &fault) { end(fault.text()); });
        });
}

void receiveDatabase(const Outcome &told, const Progress &shown)
{
    const Shown exchange = throughLine(told, shown);
    const Outcome &tell = exchange.tell;
    const Progress &progress = exchange.progress;
    if (progress)
        progress(""); // The back office makes the answer before its first byte comes.
    // The answer as it came, and the file that it holds, each of hundreds of megabytes maybe.
    auto answer = std::make_shared<QFile>(dao::GlobalDAO::answerPath());
    auto file = std::make_shared<QFile>(dao::GlobalDAO::receivedPath());
    const auto tidyUp = [tell](const QString &message) {
        removeThenTell({dao::GlobalDAO::answerPath(), dao::GlobalDAO::receivedPath()}, tell, message);
    };
    const std::pair<QFile *, QIODevice::OpenMode> opened[] = {{answer.get(), QIODevice::ReadWrite},
                                                              {file.get(), QIODevice::WriteOnly}};
    for (const auto &[opening, mode] : opened) {
        if (!opening->open(mode | QIODevice::Truncate)) {
            const QString trouble = fileTrouble(*opening);
            answer->close();
            file->close();
            return tidyUp(Traduz("trad.BDNaoRecebida") + '\n' + trouble);
        }
    }

    const auto onResult = [tell, line = std::weak_ptr(exchange.line), tidyUp, answer,
                           file](const services::TablesCall::Result &result) {
        answer->close();
        const bool written = file->flush() && file->error() == QFile::NoError;
        const QString trouble = written ? "" : '\n' + fileTrouble(*file);
        file->close();
        const formats::Table rows = result ? result->value("Table") : formats::Table();
        if (!written || rows.isEmpty() || rows[0]["BaseDados"].isNull())
            return tidyUp(Traduz("trad.BDNaoRecebida") + trouble);

        // The check reads the whole file, and its rows are copied into the store in one transaction, beside
        // the window: the screens read the old rows until it commits, and then the new ones.
        if (const auto shown = line.lock())
            shown->count("trad.VerificandoBD");
        platform::beside(
            [] {
                QFile::remove(dao::GlobalDAO::answerPath());
                dao::GlobalDAO::takeInReceived();
            },
            [tell](std::exception_ptr failure) {
                try {
                    if (failure)
                        std::rethrow_exception(failure);
                    dao::GlobalDAO::forgetOldRows();
                    tell(Traduz("trad.msn20"));
                } catch (const dao::ForeignFile &) {
                    tell(Traduz("trad.BDIncompativel"));
                } catch (const std::exception &error) {
                    const QString trouble = storeTrouble(error);
                    tell(Traduz("trad.BDNaoRecebida") + (trouble.isEmpty() ? "" : '\n' + trouble));
                }
            });
    };
    services::WebService1()
        .ReceberBaseDados(varGlobal().deviceIdentifier(), answer, *file,
                          asMegabytes(progress, "trad.RecebendoBD", 0),
                          fromWorker(progress, "trad.DescodificandoBD"))
        .then(qApp, onResult, [answer, file, tidyUp](const soap::Fault &fault) {
            answer->close();
            file->close();
            tidyUp(fault.text());
        });
}

} // namespace synchronisation
