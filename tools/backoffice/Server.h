#pragma once

#include "backoffice/Call.h"
#include "backoffice/Office.h"
#include "backoffice/wire/GrownAnswer.h"
#include "backoffice/wire/Http.h"

namespace backoffice {

/// Says no in the operation's own way: status "0" to a log-in, "False" in an upload's first row, false for a
/// flag, and no value for a download.
struct Refuse
{
};

/// Answers with a SOAP fault.
struct Fault
{
    QString text = "The service is unavailable";
    QString detail = "Closed for maintenance";
};

/// Answers with this value, well formed.
struct Reply
{
    Answer answer;
    /// The call takes its effect in the office all the same, as in a back office that answers wrongly what it
    /// has done.
    bool takesEffect = false;
};

/// Answers with these bytes and this HTTP status.
using Raw = HttpResponse;

/// Closes the connection without an answer.
struct Drop
{
    bool afterEffect = false;
};

/// Sends the first half of the right answer, as a complete HTTP response.
struct Truncate
{
};

/// Keeps the answer back until `Server::release`. Combines with any other mishap of the same call.
struct Hold
{
    /// The call takes effect only when it is released, after those that came in the meantime, as in a back
    /// office that works on several calls at once.
    bool late = false;
};

/// Sends the answer a few bytes at a time, as a poor link or a stuck server does. Combines with any other
/// mishap of the same call.
struct Trickle
{
    qsizetype bytes = 1;
    std::chrono::milliseconds interval{20};
};

/// Answers the call for the whole database with the file last sent, grown with free pages so that the answer
/// is as long as `size` allows, its cell in `form`. The answer is made as it goes out, never whole in memory.
struct Grown
{
    qint64 size = 0;
    CellForm form = CellForm::OneLine;
};

/// What can go wrong with a call. It still takes effect in the office with `Truncate`, `Hold`, `Trickle`,
/// `Drop{.afterEffect = true}` and `Reply{.takesEffect = true}`, and with no other.
using Mishap = std::variant<Refuse, Fault, Reply, Raw, Drop, Truncate, Hold, Trickle, Grown>;

/// The back office on a loopback port, served by the event loop of its thread. At any path, a GET gives the
/// service description and a POST is a call.
///
///     server.once("AdicionaEncomendas", Drop{.afterEffect = true}, 2);
///     server.always("SincronizadoZonas", Raw{.status = 404, .body = "<html>"});
///     server.once("SincronizadoCores", Hold{});
///     server.once("AdicionaClientes", Trickle{.bytes = 1, .interval = 20s});
class Server
{
public:
    /// In place of an operation's name: fetching the service description.
    static inline const QString description = "?wsdl";
    /// In place of an operation's name: all of them, but not the description.
    static inline const QString anyOperation = "*";

    explicit Server(Book book = demonstrationBook());

    /// Port 0 takes a free one.
    [[nodiscard]] bool listen(quint16 port = 0) { return m_http.listen(port); }
    /// Refuses connections from now on, and cuts those that are open.
    void close() { m_http.close(); }
    /// What the setting `webservice` has to be.
    QString address() const;

    /// The mishap befalls every call of the operation. Of two that befall one call, the one set later counts.
    void always(const QString &operation, Mishap mishap);
    /// The mishap befalls the operation's nth call from now.
    void once(const QString &operation, Mishap mishap, int nth = 1);
    /// Forgets the mishaps. Answers that are held stay held.
    void behave() { m_rules.clear(); }

    /// How many answers of the operation are held.
    qsizetype held(const QString &operation = anyOperation) const;
    /// Sends the operation's held answers, the oldest first. Releasing by name reorders answers.
    void release(const QString &operation = anyOperation);

    /// The well-formed calls of the operation in the order of their arrival, whatever became of them.
    QList<Call> calls(const QString &operation = anyOperation) const;
    /// The names of `calls()`.
    QStringList operationsCalled() const;

    Office office;

private:
    struct Rule
    {
        QString operation;
        Mishap mishap;
        std::optional<int> countdown;
    };

    struct HeldAnswer
    {
        QString operation;
        std::function<void()> send;
    };

    void serve(const HttpRequest &request, const HttpServer::Respond &respond);
    QList<Mishap> mishapsOf(const Call &call);
    std::optional<HttpResponse> responseTo(const Call &call, const QString &endpoint, const Mishap *mishap);

    QList<Rule> m_rules;
    QList<HeldAnswer> m_held;
    QList<Call> m_calls;
    HttpServer m_http;
};

} // namespace backoffice
