/*
 * Serves HTTP on the loopback interface, all driven by Qt signals. Each connection gathers its
 * bytes until a request is whole, then passes it to the handler with a reply function that may be
 * called later. That function holds a guarded pointer, so a reply to a connection already gone is
 * dropped. A body goes out at once, in timed pieces, or as a stream that is fed as the socket
 * drains.
 */
#include "backoffice/wire/Http.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace backoffice {
namespace {

/// Takes the first request out of the bytes received, once it is whole.
std::optional<HttpRequest> takeRequest(QByteArray &received)
{
    const QByteArray blankLine = "\r\n\r\n";
    const qsizetype headEnd = received.indexOf(blankLine);
    // Nothing is removed from an incomplete request, so the next read simply tries again with more
    // bytes.
    if (headEnd < 0)
        return std::nullopt;

    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() takes off
    // the header values. "GET /a?b HTTP/1.1" gives the path /a.
    QByteArrayList lines = received.first(headEnd).split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    HttpRequest request{.method = words.first(), .path = words.value(1).split('?').first()};
    for (const QByteArray &line : lines) {
        // Only the first colon divides, so a value may contain more. Names are lowered because
        // HTTP ignores their case and lookups here use lower case.
        const qsizetype colon = line.indexOf(':');
        request.headers[line.left(colon).toLower()] = line.mid(colon + 1).trimmed();
    }

    const qsizetype bodyStart = headEnd + blankLine.size();
    // A missing or unreadable length counts as 0.
    const qsizetype length = request.headers.value("content-length").toUInt();
    if (received.size() < bodyStart + length)
        return std::nullopt;
    request.body = received.sliced(bodyStart, length);
    // Whatever follows stays in the buffer as the start of the next request.
    received.remove(0, bodyStart + length);
    return request;
}

QByteArray reasonPhrase(int status)
{
    static const QHash<int, QByteArray> phrases = {
        {200, "OK"}, {404, "Not Found"}, {500, "Internal Server Error"}, {503, "Service Unavailable"}};
    return phrases.value(status, "Error");
}

/// Writes the next pieces of the stream whenever the connection has taken most of what was written before.
void stream(QTcpSocket *socket, const HttpResponse::Stream &body)
{
    // 4 MiB: the most that may be waiting before the stream pauses. One piece can take it beyond
    // that.
    constexpr qint64 ahead = 4 << 20;
    // The context of the connection below: deleting it stops the feeding, and as the socket's
    // child it goes when the socket does.
    auto *feeding = new QObject(socket);
    // Shared, as the stream keeps its place between calls.
    const auto feed = [socket, feeding, next = std::make_shared<std::function<QByteArray()>>(body.next)] {
        while (socket->bytesToWrite() < ahead) {
            const QByteArray piece = (*next)();
            // An empty piece ends the stream. Deletion is deferred because this may be running
            // inside the very slot that belongs to the object.
            if (piece.isEmpty())
                return feeding->deleteLater();
            socket->write(piece);
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, feeding, feed);
    feed();
}

void respond(const QPointer<QTcpSocket> &socket, const std::optional<HttpResponse> &response)
{
    if (!socket || !socket->isOpen())
        return;
    // No response at all means hanging up without an answer.
    if (!response)
        return socket->disconnectFromHost();
    // A stream states its length beforehand, as the header goes out before the body is made; its
    // pieces must add up to it.
    const qint64 length = response->stream ? response->stream->length : response->body.size();
    socket->write("HTTP/1.1 " + QByteArray::number(response->status) + ' ' + reasonPhrase(response->status)
                  + "\r\nContent-Type: " + response->contentType
                  + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n");
    if (response->stream)
        return stream(socket, *response->stream);
    if (response->pace.bytes == 0) {
        socket->write(response->body);
        socket->flush();
        return;
    }
    auto *timer = new QTimer(socket);
    // The closure keeps the unsent rest between ticks. With 2,500 bytes at a pace of 1,000, it
    // sends 1,000, 1,000 and 500, the first after one interval.
    QObject::connect(timer, &QTimer::timeout, socket,
                     [socket, timer, pace = response->pace, rest = response->body]() mutable {
                         socket->write(rest.first(std::min(pace.bytes, rest.size())));
                         socket->flush();
                         rest.remove(0, pace.bytes);
                         if (rest.isEmpty())
                             timer->deleteLater();
                     });
    timer->start(response->pace.interval);
}

} // namespace

HttpServer::HttpServer(Handler handler) : m_handler(std::move(handler))
{
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
        while (m_listener.hasPendingConnections())
            accept(m_listener.nextPendingConnection());
    });
}

bool HttpServer::listen(quint16 port)
{
    if (!m_listener.listen(QHostAddress::LocalHost, port))
        return false;
    // Read back from the listener, since port 0 lets the system choose.
    m_port = m_listener.serverPort();
    return true;
}

void HttpServer::close()
{
    m_listener.close();
    // Accepted sockets are children of the listener. Closing it only stops new connections, so the
    // open ones are aborted here, dropping unsent data.
    for (QTcpSocket *socket : m_listener.findChildren<QTcpSocket *>())
        socket->abort();
}

void HttpServer::accept(QTcpSocket *socket)
{
    socket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    // The buffer lives in the closure, so each connection has its own.
    QObject::connect(socket, &QTcpSocket::readyRead, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        // One read may complete several requests, or none.
        while (const auto request = takeRequest(received))
            m_handler(*request, std::bind_front(respond, QPointer(socket)));
    });
}

} // namespace backoffice
