#include "sync/Procedure.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "dao/Beside.h"

#include <QTimer>

namespace synchronisation {

Procedure::Procedure(std::shared_ptr<services::WebService1> service)
    : m_service(std::move(service)), m_device(varGlobal().deviceIdentifier())
{
}

void Procedure::attempt(const Step &step)
{
    if (const auto fault = soap::attempt(step))
        fail(fault->text());
}

void Procedure::storeThen(Step work, Step next, FaultText shown)
{
    dao::storeBeside(std::move(work),
                     [self = shared_from_this(), next = std::move(next), shown](std::exception_ptr failure) {
                         auto fault = soap::attempt([&] {
                             if (failure)
                                 std::rethrow_exception(failure);
                             next();
                         });
                         // A fault made on the worker names its words, which are looked up here.
                         if (fault) {
                             fault->inOurWords();
                             self->fail(shown == FaultText::Whole ? fault->text() : fault->faultString);
                         }
                     });
}

void Procedure::whenFree(Lane lane, const std::function<void(const Turn &)> &work)
{
    /// Who holds each lane: the turn, which goes with the holder's last call, and the procedure it belongs
    /// to.
    struct Holder
    {
        QPointer<QObject> turn;
        std::weak_ptr<const Procedure> procedure;
    };
    static QMap<Lane, Holder> holders;
    if (m_abandoned)
        return;
    if (const QObject *taken = holders[lane].turn) {
        // Says each second what it waits for, and for how long at most: the calls of the procedure that holds
        // the lane, each of which ends with its answer or once nothing has moved for the transport's
        // patience. To the nearest second, as a timer may go off a little after its time.
        auto *clock = new QTimer(this);
        clock->setTimerType(Qt::PreciseTimer);
        const auto tell = [this, holder = holders[lane].procedure] {
            const auto held = holder.lock();
            const auto left = held ? held->service().longestWait() : std::chrono::milliseconds(0);
            emit progressed(Traduz("trad.AguardandoAnterior")
                                .arg(std::chrono::round<std::chrono::seconds>(left).count()));
        };
        connect(clock, &QTimer::timeout, this, tell);
        clock->start(std::chrono::seconds(1));
        tell();
        const auto retry = [self = shared_from_this(), lane, work, clock] {
            delete clock;
            self->whenFree(lane, work);
        };
        connect(taken, &QObject::destroyed, qApp, retry, Qt::QueuedConnection);
        return;
    }
    const Turn turn = std::make_shared<QObject>();
    holders[lane] = {turn.get(), shared_from_this()};
    attempt([&] { work(turn); });
}

void Procedure::acknowledge(const QString &code, const QString &extra, const Step &next)
{
    await(service().SincronizadoRecebido(m_device, code, extra), [this, next](const auto &) {
        if (next && !m_abandoned)
            next();
    });
}

void Procedure::expectLines(qsizetype count, Step onComplete)
{
    m_expectedLines = count;
    m_onComplete = std::move(onComplete);
}

void Procedure::report(const QString &line)
{
    m_lines << line + "; ";
    emit lineReported(line);
    if (++m_countedLines == m_expectedLines && !m_failed && !m_abandoned)
        m_onComplete();
}

void Procedure::note(const QString &line)
{
    m_lines << line + "; ";
    emit lineReported(line);
}

void Procedure::progress(const QString &table, const QString &line)
{
    constexpr qint64 interval = 250; // Milliseconds: drawing it more often would cost time and tell nothing.
    if (table == m_progressShown && m_sinceProgress.isValid() && !m_sinceProgress.hasExpired(interval))
        return;
    m_progressShown = table;
    m_sinceProgress.start();
    emit progressed(line);
}

void Procedure::finish(const QString &closing)
{
    if (!m_failed)
        emit finished(m_lines.join("") + closing);
}

void Procedure::fail(const QString &message)
{
    if (!std::exchange(m_failed, true))
        emit failed(message);
}

void Procedure::abandon()
{
    m_abandoned = true;
    disconnect();
}

} // namespace synchronisation
