/*
 * Answers HTTP requests as the back office would, or as a configured mishap wants. `serve` reads
 * and records a call, collects the mishaps whose rules match, and sets aside Hold and Trickle,
 * which change when and how fast an answer goes out. `responseTo` lets the last of the remaining
 * ones decide the content. Held answers wait in `m_held` as closures until `release` runs them.
 */
#include "backoffice/Server.h"

#include "backoffice/Operations.h"
#include "backoffice/wire/Description.h"
#include "backoffice/wire/Envelopes.h"

namespace backoffice {
namespace {

// The wildcard leaves out the description, so fetching that is matched only by a rule that names
// it.
bool names(const QString &pattern, const QString &operation)
{
    return pattern == Server::anyOperation ? operation != Server::description : pattern == operation;
}

HttpResponse faultResponse(const QString &code, const QString &text, const QString &detail = {})
{
    return {.status = 500, .body = faultEnvelope(code, text, detail)};
}

/// The whole database's answer, with the file that the office holds grown as the mishap says.
HttpResponse grownResponse(const Office &office, const QString &operation, const Grown &grown)
{
    if (office.database.isEmpty())
        throw BadRequest{"No database has been sent"};
    // The envelope of a cell whose base64 the envelope holds nowhere else, which then gives way to the file.
    const QByteArray marker(12, '\xff');
    const QByteArray envelope =
        answerEnvelope(operation, formats::TableResult{{"Table", formats::Table({"BaseDados"}, {{marker}})}});
    // Twelve bytes are a multiple of three, so the base64 is 16 characters without padding. What
    // stands before and after them in the envelope becomes the frame around the file.
    const QByteArray encoded = marker.toBase64();
    const qsizetype at = envelope.indexOf(encoded);
    return {.stream = grownAnswer(envelope.first(at), office.database, envelope.sliced(at + encoded.size()),
                                  grown.size, grown.form)};
}

} // namespace

// The handler keeps this object's address, so a server has to stay where it was made.
Server::Server(Book book) : office(std::move(book)), m_http(std::bind_front(&Server::serve, this)) {}

QString Server::address() const
{
    return QString("http://127.0.0.1:%1/olvamo/webservice1.asmx?wsdl").arg(m_http.port());
}

void Server::always(const QString &operation, Mishap mishap)
{
    m_rules.append({operation, std::move(mishap), std::nullopt});
}

void Server::once(const QString &operation, Mishap mishap, int nth)
{
    m_rules.append({operation, std::move(mishap), nth});
}

qsizetype Server::held(const QString &operation) const
{
    return std::ranges::count_if(m_held,
                                 [&](const auto &answer) { return names(operation, answer.operation); });
}

void Server::release(const QString &operation)
{
    // The member is emptied first and the loop runs over the old list, so the answers of other
    // operations go back in their old order.
    for (const HeldAnswer &answer : std::exchange(m_held, {})) {
        if (names(operation, answer.operation))
            answer.send();
        else
            m_held << answer;
    }
}

QList<Call> Server::calls(const QString &operation) const
{
    QList<Call> calls = m_calls;
    calls.removeIf([&](const Call &call) { return !names(operation, call.operation); });
    return calls;
}

QStringList Server::operationsCalled() const
{
    QStringList operations;
    for (const Call &call : calls())
        operations << call.operation;
    return operations;
}

void Server::serve(const HttpRequest &request, const HttpServer::Respond &respond)
{
    try {
        const Call call = request.method == "GET" ? Call{description} : readCall(request);
        // Comes after `readCall`, so that a request it rejects is not listed, and before the
        // mishaps, so that dropped and held calls are.
        m_calls << call;

        QList<Mishap> mishaps = mishapsOf(call);
        bool late = false;
        const bool hold = mishaps.removeIf([&late](const Mishap &mishap) {
            const auto *hold = std::get_if<Hold>(&mishap);
            late |= hold && hold->late;
            return hold != nullptr;
        });
        std::optional<Trickle> trickle;
        for (const Mishap &mishap : mishaps) {
            if (const auto *found = std::get_if<Trickle>(&mishap))
                trickle = *found;
        }
        mishaps.removeIf([](const Mishap &m) { return std::holds_alternative<Trickle>(m); });
        const QString endpoint = "http://" + request.headers["host"] + request.path;
        // Captures copies, since a late answer is worked out after this function has returned.
        const auto answer = [this, call, endpoint, mishaps, trickle] {
            auto response = responseTo(call, endpoint, mishaps.isEmpty() ? nullptr : &mishaps.last());
            if (response && trickle)
                response->pace = {trickle->bytes, trickle->interval};
            return response;
        };
        // A late hold stores the work itself, so the office changes at the release. A plain one
        // works out the answer now and stores only its sending.
        if (late)
            m_held.append({call.operation, [respond, answer] {
                               // Runs from `release`, outside the surrounding try block, so it
                               // needs a handler of its own.
                               try {
                                   respond(answer());
                               } catch (const BadRequest &error) {
                                   respond(faultResponse("soap:Client", error.reason));
                               }
                           }});
        else if (hold)
            m_held.append({call.operation, std::bind_front(respond, answer())});
        else
            respond(answer());
    } catch (const BadRequest &error) {
        respond(faultResponse("soap:Client", error.reason));
    }
}

QList<Mishap> Server::mishapsOf(const Call &call)
{
    QList<Mishap> mishaps;
    // Visits every rule, so that each countdown sees each matching call; the name is compared
    // first, so other calls do not count. With `nth` 2 it goes from 2 to 1, then to 0 and befalls
    // the second call; below zero it stays silent.
    for (Rule &rule : m_rules) {
        if (names(rule.operation, call.operation) && (!rule.countdown || --*rule.countdown == 0))
            mishaps << rule.mishap;
    }
    return mishaps;
}

std::optional<HttpResponse> Server::responseTo(const Call &call, const QString &endpoint,
                                               const Mishap *mishap)
{
    // `mishap` is null when nothing is to go wrong. `std::get_if` then gives null as well, and the
    // checks fall through to `perform`.
    const auto *drop = std::get_if<Drop>(mishap);
    if (drop && !drop->afterEffect)
        return std::nullopt;
    if (const auto *raw = std::get_if<Raw>(mishap))
        return *raw;
    if (const auto *fault = std::get_if<Fault>(mishap))
        return faultResponse("soap:Server", fault->text, fault->detail);
    if (const auto *grown = std::get_if<Grown>(mishap))
        return grownResponse(office, call.operation, *grown);

    QByteArray body;
    // Names outside the list, `description` among them, get the service description. Refuse and
    // Reply do not alter that, but Truncate does.
    if (const Operation *operation = findOperation(call.operation); !operation)
        body = serviceDescription(endpoint);
    else if (const auto *reply = std::get_if<Reply>(mishap)) {
        if (reply->takesEffect)
            operation->perform(office, call);
        body = answerEnvelope(call.operation, reply->answer);
    } else if (std::get_if<Refuse>(mishap))
        body = answerEnvelope(call.operation, operation->refusal);
    else
        body = answerEnvelope(call.operation, operation->perform(office, call));

    // Has to wait until here: the call has taken its effect above, and only the answer is lost.
    if (drop)
        return std::nullopt;
    if (std::get_if<Truncate>(mishap))
        body.truncate(body.size() / 2);
    return HttpResponse{.body = body};
}

} // namespace backoffice
