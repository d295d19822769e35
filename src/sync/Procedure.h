#pragma once

#include "services/webservice1/WebService1.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace synchronisation {

using Tables = services::TablesCall::Result;

/// One run of a synchronisation: the frame that its chains of calls share. Its calls keep it alive, so that
/// an answer is stored whenever it comes, and counts towards this run only.
class Procedure : public QObject, public std::enable_shared_from_this<Procedure>
{
    Q_OBJECT

public:
    using Step = std::function<void()>;

    /// Work that two procedures must never do at once, because both would handle the same orders.
    enum class Lane { Uploads, ReceivedOrders };
    /// The lane is taken for as long as a copy of this lives.
    using Turn = std::shared_ptr<QObject>;

    enum class FaultText { Whole, WithoutDetail };

    explicit Procedure(std::shared_ptr<services::WebService1> service);

    services::WebService1 &service() const { return *m_service; }
    const QString &device() const { return m_device; }

    /// Handles a call's answer. A fault, or anything that the handler throws, fails the procedure.
    template <typename T>
    void await(const soap::Call<T> &call,
               std::function<void(const typename soap::Call<T>::Result &)> onResult,
               FaultText shown = FaultText::Whole)
    {
        call.then(qApp, std::move(onResult), [self = shared_from_this(), shown](const soap::Fault &fault) {
            self->fail(shown == FaultText::Whole ? fault.text() : fault.faultString);
        });
    }

    /// Runs `work`, which writes an answer to the store, on the worker, after the work given to it before,
    /// and then `next` on the window's thread with what `work` gave, even once the procedure is abandoned:
    /// the answers under way are stored. What either throws fails the procedure as an answer's handler does,
    /// and `next` does not run when `work` throws. So a screen that reads meanwhile sees the answer whole or
    /// not at all, and what depends on it reads it in `next`. The work holds nothing of the window's thread.
    template <typename Work, typename Next>
    void store(Work work, Next next, FaultText shown = FaultText::Whole)
    {
        using Result = std::invoke_result_t<Work>;
        if constexpr (std::is_void_v<Result>) {
            storeThen(std::move(work), std::move(next), shown);
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            storeThen([work = std::move(work), result] { result->emplace(work()); },
                      [next = std::move(next), result] { next(std::move(**result)); }, shown);
        }
    }

    /// Runs a step, failing the procedure when it throws.
    void attempt(const Step &step);
    /// Runs the work once the calls that earlier procedures have in that lane are answered.
    void whenFree(Lane lane, const std::function<void(const Turn &)> &work);
    /// Tells the back office that a download is stored. `next` runs on its answer, unless abandoned by then.
    void acknowledge(const QString &code, const QString &extra = "", const Step &next = {});

    /// `onComplete` runs when the report has that many lines, unless the procedure has failed.
    void expectLines(qsizetype count, Step onComplete);
    void report(const QString &line);
    /// A line of the report that the count of `expectLines` leaves out.
    void note(const QString &line);
    /// Shows how far a long download has come, in the words of its report line; a few times a second at
    /// most, but at once for a table that was not shown before.
    void progress(const QString &table, const QString &line);
    /// Ends with the report, followed by the closing text.
    void finish(const QString &closing = {});
    /// Ends with a message, or silently for an empty one. Only the first failure is told. What is under way
    /// goes on.
    void fail(const QString &message);

    /// Nobody listens any more: the answers under way are stored, but start nothing further.
    void abandon();
    bool isAbandoned() const { return m_abandoned; }

signals:
    void lineReported(const QString &line);
    void progressed(const QString &line);
    void finished(const QString &report);
    void failed(const QString &message);

private:
    void storeThen(Step work, Step next, FaultText shown);

    std::shared_ptr<services::WebService1> m_service;
    QString m_device;
    QStringList m_lines;
    qsizetype m_countedLines = 0;
    qsizetype m_expectedLines = 0;
    QString m_progressShown; ///< The table.
    QElapsedTimer m_sinceProgress;
    Step m_onComplete;
    bool m_failed = false;
    bool m_abandoned = false;
};

} // namespace synchronisation
