#include "sync/DatabaseExchange.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/GlobalDAO.h"
#include "services/webservice1/WebService1.h"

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

/// Turns the bytes of a request or an answer into megabytes of the file, which travels as base64.
services::WebService1::Progress asMegabytes(const Progress &progress, const char *key, qint64 fileSize)
{
    if (!progress)
        return {};
    return [progress, key, fileSize, shown = std::make_shared<QElapsedTimer>()](qint64 done, qint64 total) {
        constexpr qint64 interval = 250; // Milliseconds.
        if (total <= 0 || (shown->isValid() && !shown->hasExpired(interval) && done < total))
            return;
        shown->start();
        const double size = fileSize > 0 ? double(fileSize) : total * 3.0 / 4;
        progress(
            Traduz(key).arg(inMegabytes(size * double(done) / double(total), size), inMegabytes(size, size)));
    };
}

} // namespace

void sendDatabase(const Outcome &tell, const Progress &progress)
{
    QString copy;
    if (soap::attempt([&] { copy = dao::GlobalDAO::copyDatabase(); }))
        return tell(Traduz("trad.msn19"));

    const auto end = [tell, copy](const QString &message) {
        QFile::remove(copy);
        tell(message);
    };
    services::WebService1()
        .EnviarBaseDados(varGlobal().deviceIdentifier(), copy,
                         asMegabytes(progress, "trad.EnviandoBD", QFileInfo(copy).size()))
        .then(
            qApp,
            [end](std::optional<bool> sent) {
                end(sent.value_or(false) ? Traduz("trad.msn18") : Traduz("trad.msn19"));
            },
            [end](const soap::Fault &fault) { end(fault.text()); });
}

void receiveDatabase(const Outcome &tell, const Progress &progress)
{
    // The answer as it came, and the file that it holds.
    auto answer = std::make_shared<QFile>(dao::GlobalDAO::databasePath() + ".answer");
    auto file = std::make_shared<QFile>(dao::GlobalDAO::receivedPath());
    const auto tidyUp = [answer, file] {
        answer->remove();
        file->remove();
    };
    if (!answer->open(QIODevice::ReadWrite | QIODevice::Truncate)
        || !file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        tidyUp();
        return tell(Traduz("trad.BDNaoRecebida"));
    }

    const auto onResult = [tell, tidyUp, answer, file](const services::TablesCall::Result &result) {
        answer->remove();
        const bool written = file->flush() && file->error() == QFile::NoError;
        file->close();
        const formats::Table rows = result ? result->value("Table") : formats::Table();
        if (!written || rows.isEmpty() || rows[0]["BaseDados"].isNull()) {
            tidyUp();
            return tell(Traduz("trad.BDNaoRecebida"));
        }
        try {
            dao::GlobalDAO::adoptReceived();
            tell(Traduz("trad.msn20"));
        } catch (const dao::ForeignFile &) {
            tell(Traduz("trad.BDIncompativel"));
        } catch (const dao::StoreError &) {
            tell(Traduz("trad.BDNaoRecebida"));
        }
    };
    services::WebService1()
        .ReceberBaseDados(varGlobal().deviceIdentifier(), answer, *file,
                          asMegabytes(progress, "trad.RecebendoBD", 0))
        .then(qApp, onResult, [tell, tidyUp](const soap::Fault &fault) {
            tidyUp();
            tell(fault.text());
        });
}

} // namespace synchronisation
