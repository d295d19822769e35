#include "services/soap/Client.h"

#include "platform/Worker.h"
#include "services/soap/Description.h"
#include "services/soap/Messages.h"
#include "services/soap/Transport.h"

#include <QCoreApplication>

namespace soap {

namespace {

/// The answer in `bytes`, or in the response's own body when it went to a stream. `service` is the namespace
/// of the description, which the response is in.
std::optional<Answer> answerIn(const Transport::Response &response, QByteArray bytes,
                               const Client::Streams &streams, const QString &service)
{
    const auto read = [&](const QString &space) {
        return streams.cell.out ? readAnswer(*response.body, streams.cell, space)
               : streams.answer ? readAnswer(*response.body, space)
                                : readAnswer(std::move(bytes), space);
    };
    if (response.failure.isEmpty())
        return read(service);

    // A SOAP fault comes as an HTTP error; the page of any other says nothing of use.
    try {
        if (response.body)
            read({});
    } catch (const Fault &fault) {
        if (fault.fromService)
            throw;
    } catch (const std::exception &) {
        // Not a fault of the service's, so the connection's failure stands.
    }
    throw Fault::connection(response.failure, response.detail);
}

} // namespace

/// The part of a client that stays until its last call has ended.
class Client::Session : public QObject
{
public:
    struct Request
    {
        QString operation;
        QVariantList arguments;
        std::shared_ptr<Responder> responder;
        Streams streams;
    };

    Session(QUrl address, Limits limits)
        : QObject(QCoreApplication::instance()), m_address(std::move(address)), m_transport(std::move(limits))
    {
        setObjectName("soap session");
        // The network must be shut down while the application object is still whole.
        connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    }

    void call(const Request &request)
    {
        ++m_users;
        if (m_description)
            return send(request);
        m_waiting << request;
        if (m_waiting.size() == 1)
            m_transport.get(m_address, m_transport.limits().descriptionSize,
                            std::bind_front(&Session::describe, this));
    }

    const Transport &transport() const { return m_transport; }

    void release()
    {
        if (--m_users == 0)
            deleteLater();
    }

private:
    void describe(const Transport::Response &response)
    {
        const auto fault = attempt([&] {
            if (!response.failure.isEmpty())
                throw Fault::connection(response.failure, response.detail);
            m_description = Description::read(*response.body, m_address, response.url);
        });
        for (const Request &request : std::exchange(m_waiting, {})) {
            if (fault)
                end(*request.responder, fault);
            else
                send(request);
        }
    }

    void send(const Request &request)
    {
        const auto fault = attempt([&] {
            const auto operation = m_description->operations.constFind(request.operation);
            if (operation == m_description->operations.cend())
                throw Fault::badAnswer("trad.OperacaoDesconhecida", request.operation);
            const auto deliver = std::bind_front(&Session::deliver, this, request.responder, request.streams,
                                                 operation->request.space);
            const bool streamed = std::ranges::any_of(request.arguments, [](const QVariant &argument) {
                return argument.metaType() == QMetaType::fromType<FileContent>();
            });
            const qint64 maxSize = m_transport.limits().answerSizeOf(request.operation);
            if (streamed || request.streams.answer) {
                m_transport.post(m_description->endpoint, operation->action,
                                 writeRequestBody(*operation, request.arguments), maxSize, deliver,
                                 {request.streams.answer, request.streams.sent, request.streams.received});
            } else {
                m_transport.post(m_description->endpoint, operation->action,
                                 writeRequest(*operation, request.arguments), maxSize, deliver);
            }
        });
        // The caller has yet to say who waits for this call.
        if (fault) {
            const auto fail = [this, fault, responder = request.responder] { end(*responder, fault); };
            QMetaObject::invokeMethod(this, fail, Qt::QueuedConnection);
        }
    }

    /// The answer is read beside the window: a table of thousands of rows takes a while, and one that holds
    /// a file may be of hundreds of megabytes. An answer in memory is taken from the network first; one that
    /// went to a stream is read there, and nothing else touches that stream until then. Answers are read in
    /// the order in which they came, and handled in that order.
    void deliver(const std::shared_ptr<Responder> &responder, const Streams &streams, const QString &service,
                 const Transport::Response &response)
    {
        if (!responder->context)
            return end(*responder, {});
        auto bytes = std::make_shared<QByteArray>();
        if (response.body && !streams.answer)
            *bytes = response.body->readAll();
        auto answer = std::make_shared<std::optional<Answer>>();
        platform::beside([answer, bytes, streams, service,
                          response] { *answer = answerIn(response, std::move(*bytes), streams, service); },
                         [session = QPointer(this), responder, answer](std::exception_ptr failure) {
                             if (!session)
                                 return;
                             auto fault = attempt([&] {
                                 if (failure)
                                     std::rethrow_exception(failure);
                                 if (responder->context)
                                     responder->onAnswer(*answer);
                             });
                             session->end(*responder,
                                          fault ? std::optional(fault->inOurWords()) : std::nullopt);
                         });
    }

    void end(Responder &responder, const std::optional<Fault> &fault)
    {
        if (fault && responder.context && responder.onFault)
            attempt([&] { responder.onFault(*fault); });
        responder = {};
        release();
    }

    QUrl m_address;
    std::optional<Description> m_description;
    QList<Request> m_waiting; ///< For the description.
    int m_users = 1;          ///< The client, and each call that has not ended.
    Transport m_transport;
};

Client::Client(QUrl description, Limits limits)
    : m_description(std::move(description)), m_limits(std::move(limits))
{
}

Client::~Client()
{
    if (m_session)
        m_session->release();
}

std::chrono::milliseconds Client::longestWait() const
{
    return m_session ? m_session->transport().longestWait() : std::chrono::milliseconds(0);
}

std::shared_ptr<Responder> Client::start(const QString &operation, const QVariantList &arguments,
                                         Streams streams)
{
    if (!m_session)
        m_session = new Session(m_description, m_limits);
    auto responder = std::make_shared<Responder>();
    m_session->call({operation, arguments, responder, std::move(streams)});
    return responder;
}

} // namespace soap
