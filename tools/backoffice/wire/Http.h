#pragma once

#include <QHash>
#include <QTcpServer>

#include <chrono>
#include <functional>
#include <optional>

namespace backoffice {

struct HttpRequest
{
    QByteArray method;
    QByteArray path;                       ///< Without the query.
    QHash<QByteArray, QByteArray> headers; ///< By their names in lower case.
    QByteArray body;
};

struct HttpResponse
{
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/xml; charset=utf-8";
    /// The body goes out `bytes` at a time, one piece every `interval`; at once when `bytes` is 0.
    struct Pace
    {
        qsizetype bytes = 0;
        std::chrono::milliseconds interval{};
    } pace;
    /// In place of `body`, one too large to hold: `length` bytes, made a piece at a time as fast as the
    /// connection takes them, whatever the pace, each call of `next` giving the next piece and an empty one
    /// once all are given.
    struct Stream
    {
        qint64 length = 0;
        std::function<QByteArray()> next;
    };
    std::optional<Stream> stream;
};

/// Just enough HTTP/1.1, on loopback only: kept-alive connections and bodies of a stated length.
class HttpServer
{
public:
    /// Sends the response, at once or later; given none, closes the connection.
    using Respond = std::function<void(const std::optional<HttpResponse> &)>;
    using Handler = std::function<void(const HttpRequest &, const Respond &)>;

    explicit HttpServer(Handler handler);

    bool listen(quint16 port);
    void close();
    /// The port last listened on.
    quint16 port() const { return m_port; }

private:
    void accept(QTcpSocket *socket);

    Handler m_handler;
    QTcpServer m_listener;
    quint16 m_port = 0;
};

} // namespace backoffice
