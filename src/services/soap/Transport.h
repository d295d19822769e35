#pragma once

#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQueue>

#include <chrono>
#include <functional>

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

    /// A request fails when nothing has moved for `patience`.
    explicit Transport(std::chrono::milliseconds patience) : m_patience(patience) {}

    void get(const QUrl &url, Handler onResponse);
    void post(const QUrl &url, const QString &soapAction, QByteArray body, Handler onResponse);

private:
    struct Exchange
    {
        QNetworkRequest request;
        QByteArray body; ///< Empty for a GET.
        Handler onResponse;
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
