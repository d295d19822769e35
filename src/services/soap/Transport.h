#pragma once

#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QQueue>

#include <chrono>
#include <functional>
#include <memory>

namespace soap {

/// What one exchange may take, in time and in size.
struct Limits
{
    /// An exchange fails once `patience` has passed with fewer than `minimumProgress` bytes moved either way,
    /// so that an answer that trickles ends just as one that has stopped.
    std::chrono::milliseconds patience = std::chrono::minutes(2);
    qint64 minimumProgress = 4 << 10;

    qint64 descriptionSize = 4 << 20;
    /// The largest answer of each operation, by its name; any other may be `answerSize` long.
    QHash<QString, qint64> answerSizes;
    qint64 answerSize = 1 << 20;

    qint64 answerSizeOf(const QString &operation) const { return answerSizes.value(operation, answerSize); }
};

/// HTTP and HTTPS requests that go out at most once and always come to an end, in an event of its own.
class Transport : public QObject
{
public:
    struct Response
    {
        /// Why it did not succeed, in the representative's words; empty when it did.
        QString failure;
        /// What may help whoever looks after the service, such as an HTTP status.
        QString detail;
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

    explicit Transport(Limits limits) : m_limits(std::move(limits)) {}

    const Limits &limits() const { return m_limits; }

    /// How long, at most, the exchanges under way go on unless something moves: each is given up once its
    /// patience has run out. Not those that wait for their turn.
    std::chrono::milliseconds longestWait() const;

    /// A response whose body would be longer than `maxSize` fails, also one that goes to a stream.
    void get(const QUrl &url, qint64 maxSize, Handler onResponse);
    void post(const QUrl &url, const QString &soapAction, QByteArray body, qint64 maxSize,
              Handler onResponse);
    /// `body` is read once, in order, and has its `size` from the start.
    void post(const QUrl &url, const QString &soapAction, std::unique_ptr<QIODevice> body, qint64 maxSize,
              Handler onResponse, Streams streams);

private:
    struct Exchange
    {
        QNetworkRequest request;
        std::shared_ptr<QIODevice> body; ///< None for a GET.
        qint64 maxSize;
        Handler onResponse;
        Streams streams;
    };

    void enqueue(Exchange exchange);
    void startWaiting();
    void start(Exchange exchange);

    Limits m_limits;
    QQueue<Exchange> m_waiting;
    int m_running = 0;
    QNetworkAccessManager m_network;
};

} // namespace soap
