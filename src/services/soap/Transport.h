#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQueue>

#include <chrono>
#include <functional>
#include <memory>

namespace soap {

/// HTTP and HTTPS requests that go out at most once and always come to an end, in an event of its own.
class Transport : public QObject
{
public:
    struct Response
    {
        QString failure;           ///< Why it did not succeed; empty when it did.
        QIODevice *body = nullptr; ///< Also that of an HTTP error; none unless the server answered.
        QUrl url;
    };
    using Handler = std::function<void(const Response &)>;
    /// Bytes of the request sent, or of the answer received, and of how many; -1 for a length not told.
    using Progress = std::function<void(qint64 done, qint64 total)>;

    /// For a request or an answer that need not be held in memory.
    struct Streams
    {
        /// Where the answer's body goes as it arrives, to be the response's `body` when it is all in.
        std::shared_ptr<QIODevice> answer;
        Progress sent;
        Progress received;
    };

    /// A request fails when nothing has moved for `patience`.
    explicit Transport(std::chrono::milliseconds patience) : m_patience(patience) {}

    void get(const QUrl &url, Handler onResponse);
    void post(const QUrl &url, const QString &soapAction, QByteArray body, Handler onResponse);
    /// `body` is read once, in order, and has its `size` from the start.
    void post(const QUrl &url, const QString &soapAction, std::unique_ptr<QIODevice> body, Handler onResponse,
              Streams streams);

private:
    struct Exchange
    {
        QNetworkRequest request;
        std::shared_ptr<QIODevice> body; ///< None for a GET.
        Handler onResponse;
        Streams streams;
    };

    void enqueue(Exchange exchange);
    void startWaiting();
    void start(Exchange exchange);

    std::chrono::milliseconds m_patience;
    QQueue<Exchange> m_waiting;
    int m_running = 0;
    QNetworkAccessManager m_network;
};

} // namespace soap
