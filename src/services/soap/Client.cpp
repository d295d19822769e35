#include "services/soap/Client.h"

#include "platform/Worker.h"
#include "services/soap/Description.h"
#include "services/soap/Messages.h"
#include "services/soap/Transport.h"

#include <QCoreApplication>

namespace soap {

namespace {

/// `service` is the namespace of the description, which the response is in.
std::optional<Answer> answerIn(const Transport::Response &response, const Client::Streams &streams,
                               const QString &service)
{
    if (response.failure.isEmpty())
        return streams.cell.out ? readAnswer(*response.body, streams.cell, service)
                                : readAnswer(*response.body, service);

    // A SOAP fault comes as an HTTP error; the page of any other says nothing of use.
    const auto fault = response.body ? attempt([&] { readAnswer(*response.body); }) : std::nullopt;
    throw fault && fault->fromService ? *fault : Fault::connection(response.failure, response.detail);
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
                throw Fault::badAnswer(message("trad.OperacaoDesconhecida").arg(request.operation));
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

    void deliver(const std::shared_ptr<Responder> &responder, const Streams &streams, const QString &service,
                 const Transport::Response &response)
    {
        if (streams.cell.out) {
            // An answer that holds a file may be of hundreds of megabytes: it is read beside the window. Its
            // body is the stream it went to, which nothing else touches until it has been read.
            auto answer = std::make_shared<std::optional<Answer>>();
            platform::beside(
                [answer, streams, service, response] { *answer = answerIn(response, streams, service); },
                [session = QPointer(this), responder, answer](std::exception_ptr failure) {
                    if (!session)
                        return;
                    session->end(*responder, attempt([&] {
                        if (failure)
                            std::rethrow_exception(failure);
                        if (responder->context)
                            responder->onAnswer(*answer);
                    }));
                });
            return;
        }
        end(*responder, attempt([&] {
            if (responder->context)
                responder->onAnswer(answerIn(response, streams, service));
        }));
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
