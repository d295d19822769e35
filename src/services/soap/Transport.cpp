#include "services/soap/Transport.h"

#include "platform/Worker.h"
#include "services/soap/Messages.h"

#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <mutex>
#include <optional>

namespace soap {

namespace {

/// As many as Qt opens to one host. The others wait with us, so that their waiting is not taken for silence.
constexpr int maxConnections = 6;

/// Qt silently repeats a request when the server hangs up without answering, which would enter an order
/// twice. It cannot repeat one whose body does not rewind.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(QByteArray bytes) : m_bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_bytes.size() - m_taken; }
    bool reset() override { return m_taken == 0; }

private:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 size = qMin(maxSize, bytesAvailable());
        std::copy_n(m_bytes.constData() + m_taken, size, data);
        m_taken += size;
        return size > 0 ? size : -1;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

    QByteArray m_bytes;
    qint64 m_taken = 0;
};

/// Aborts a reply that falls silent, trickles or grows too large, and remembers why.
class Watchdog : public QTimer
{
public:
    Watchdog(const Transport *transport, QNetworkReply *reply, const Limits &limits, qint64 maxSize)
        : QTimer(reply),
          transport(transport),
          m_reply(reply),
          m_minimumProgress(limits.minimumProgress),
          m_maxSize(maxSize)
    {
        setSingleShot(true);
        connect(this, &QTimer::timeout, reply, [this] { fail("trad.ServidorNaoResponde"); });
        connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent) {
            m_sent = sent;
            moved();
        });
        // Counted as it arrives, also when it goes to a stream.
        connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received) {
            m_received = received;
            if (m_received > m_maxSize)
                return fail("trad.RespostaGrande");
            moved();
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            if (m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > m_maxSize)
                fail("trad.RespostaGrande");
        });
        connect(reply, &QNetworkReply::readyRead, this, [this] {
            if (m_reply->bytesAvailable() > m_maxSize)
                fail("trad.RespostaGrande");
        });
        connect(reply, &QNetworkReply::finished, this, &QTimer::stop);
        start(limits.patience);
        watching().insert(this);
    }
    ~Watchdog() override { watching().remove(this); }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

    const Transport *transport;

    /// Of every exchange under way, in any transport.
    static QSet<const Watchdog *> &watching()
    {
        static QSet<const Watchdog *> watchdogs;
        return watchdogs;
    }

    qint64 maxSize() const { return m_maxSize; }

    void fail(const char *key) { failWith(message(key)); }

    void failWith(const QString &why)
    {
        if (reason.isEmpty())
            reason = why;
        m_reply->abort();
    }

    QString reason;

private:
    /// Patience starts again only once enough has moved since it last did.
    void moved()
    {
        if (m_sent + m_received - m_movedAtStart >= m_minimumProgress) {
            m_movedAtStart = m_sent + m_received;
            start();
        }
    }

    QNetworkReply *m_reply;
    qint64 m_minimumProgress;
    qint64 m_maxSize;
    qint64 m_sent = 0;
    qint64 m_received = 0;
    qint64 m_movedAtStart = 0;
};

/// The file into which an answer goes as it comes. A large answer comes faster than the window's thread could
/// write it between its events, so the pieces are written beside the window, in the order in which they came.
/// Only a few megabytes wait for the worker at a time, and what comes meanwhile stays with the reply, so that
/// a worker slow to write never has the answer held twice, by the reply and in the pieces that wait for it.
class AnswerFile : public std::enable_shared_from_this<AnswerFile>
{
public:
    AnswerFile(std::shared_ptr<QIODevice> sink, QNetworkReply *reply, Watchdog *watchdog)
        : m_sink(std::move(sink)), m_reply(reply), m_watchdog(watchdog)
    {
    }

    /// Takes what has come of the answer off the reply and has it written, as far as the worker keeps up.
    /// The watchdog gives up an answer that grows too large, or that cannot be written.
    void drain()
    {
        constexpr qint64 pieceSize = 1 << 20;
        constexpr qint64 mostWaiting = 8 * pieceSize;
        // A compressed answer is decompressed as it is read, and so may be ended while it is.
        while (m_reply && m_reply->isOpen() && m_reply->bytesAvailable() > 0 && m_waiting < mostWaiting
               && m_watchdog->reason.isEmpty()) {
            QByteArray piece = m_reply->read(pieceSize);
            if (piece.isEmpty())
                break;
            m_taken += piece.size();
            if (m_taken > m_watchdog->maxSize()) {
                m_watchdog->fail("trad.RespostaGrande");
                break;
            }
            m_waiting += piece.size();
            platform::beside([self = shared_from_this(), piece] { self->write(piece); },
                             [self = shared_from_this(), size = piece.size()](std::exception_ptr) {
                                 self->m_waiting -= size;
                                 if (const QString trouble = self->trouble();
                                     !trouble.isEmpty() && self->m_watchdog)
                                     self->m_watchdog->failWith(trouble);
                                 self->drain();
                             });
        }
        const bool allTaken =
            !m_reply || !m_reply->isOpen() || m_reply->bytesAvailable() == 0 || !m_watchdog->reason.isEmpty();
        if (m_whenWritten && allTaken && m_waiting == 0)
            std::exchange(m_whenWritten, {})(trouble());
    }

    /// Once the reply has finished: runs `then` on the window's thread when all that came is written, with
    /// why it was not, if so.
    void finish(std::function<void(const QString &trouble)> then)
    {
        m_whenWritten = std::move(then);
        drain();
    }

    QIODevice &sink() const { return *m_sink; }

private:
    /// On the worker.
    void write(const QByteArray &piece)
    {
        if (failed())
            return;
        if (m_sink->write(piece) != piece.size()) {
            const std::lock_guard lock(m_mutex);
            m_failure = writeFailure(*m_sink);
        }
    }

    bool failed()
    {
        const std::lock_guard lock(m_mutex);
        return m_failure.has_value();
    }

    /// In the representative's words; empty while every piece went in.
    QString trouble()
    {
        const std::lock_guard lock(m_mutex);
        if (!m_failure)
            return {};
        const QString trouble = troubleWith(*m_failure);
        return trouble.isEmpty() ? message("trad.ErroGravar") : trouble;
    }

    std::shared_ptr<QIODevice> m_sink;
    // On the window's thread.
    QPointer<QNetworkReply> m_reply;
    QPointer<Watchdog> m_watchdog;
    qint64 m_taken = 0;
    qint64 m_waiting = 0; ///< Taken, and not yet written.
    std::function<void(const QString &)> m_whenWritten;
    // Written on the worker.
    std::mutex m_mutex;
    std::optional<std::filesystem::filesystem_error> m_failure;
};

/// In the representative's words. Qt's own texts are English, and name sockets and hosts.
QString failureOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return message("trad.LigacaoRecusada");
    case QNetworkReply::HostNotFoundError:
        return message("trad.ServidorNaoEncontrado");
    case QNetworkReply::TimeoutError:
        return message("trad.ServidorNaoResponde");
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ContentReSendError:
        return message("trad.LigacaoInterrompida");
    case QNetworkReply::SslHandshakeFailedError:
        return message("trad.LigacaoSeguraFalhou");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return message("trad.SemRede");
    default:
        return message("trad.FalhaLigacao");
    }
}

Transport::Response responseOf(QNetworkReply &reply, QIODevice *sink)
{
    QIODevice *body = sink ? sink : &reply;
    if (const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); status >= 300)
        return {message("trad.ErroServidor"), QString("HTTP %1").arg(status), body};
    if (reply.error() != QNetworkReply::NoError)
        return {failureOf(reply.error())};
    return {{}, {}, body, reply.url()};
}

} // namespace

std::chrono::milliseconds Transport::longestWait() const
{
    int longest = 0;
    for (const Watchdog *watchdog : Watchdog::watching()) {
        if (watchdog->transport == this && watchdog->isActive())
            longest = qMax(longest, watchdog->remainingTime());
    }
    return std::chrono::milliseconds(longest);
}

void Transport::get(const QUrl &url, qint64 maxSize, Handler onResponse)
{
    enqueue({QNetworkRequest(url), {}, maxSize, std::move(onResponse)});
}

void Transport::post(const QUrl &url, const QString &soapAction, QByteArray body, qint64 maxSize,
                     Handler onResponse)
{
    post(url, soapAction, std::make_unique<OneShotBody>(std::move(body)), maxSize, std::move(onResponse), {});
}

void Transport::post(const QUrl &url, const QString &soapAction, std::unique_ptr<QIODevice> body,
                     qint64 maxSize, Handler onResponse, Streams streams)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    request.setRawHeader("SOAPAction", '"' + soapAction.simplified().toUtf8() + '"');
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    enqueue({request, std::move(body), maxSize, std::move(onResponse), std::move(streams)});
}

void Transport::enqueue(Exchange exchange)
{
    const QUrl url = exchange.request.url();
    if (url.scheme() != "http" && url.scheme() != "https") {
        const Response refusal{message("trad.EnderecoInvalido")};
        QMetaObject::invokeMethod(this, std::bind(exchange.onResponse, refusal), Qt::QueuedConnection);
        return;
    }
    exchange.request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Qt's own check of a decompression bomb ends it as a failed connection; the watchdog refuses what is
    // too large for its operation as it is decompressed, and says so.
    exchange.request.setDecompressedSafetyCheckThreshold(-1);
    m_waiting.enqueue(std::move(exchange));
    startWaiting();
}

void Transport::startWaiting()
{
    while (m_running < maxConnections && !m_waiting.isEmpty())
        start(m_waiting.dequeue());
}

void Transport::start(Exchange exchange)
{
    QNetworkReply *reply = exchange.body ? m_network.post(exchange.request, exchange.body.get())
                                         : m_network.get(exchange.request);
    ++m_running;
    // The reply reads the body up to its own end.
    connect(reply, &QObject::destroyed, [body = exchange.body] {});

    auto *watchdog = new Watchdog(this, reply, m_limits, exchange.maxSize);
    const Streams &streams = exchange.streams;
    const auto answer =
        streams.answer ? std::make_shared<AnswerFile>(streams.answer, reply, watchdog) : nullptr;
    if (answer) {
        // Asks Qt to read no further ahead into memory than this of what has not been taken.
        reply->setReadBufferSize(1 << 20);
        connect(reply, &QNetworkReply::readyRead, watchdog, [answer] { answer->drain(); });
    }
    if (streams.sent)
        connect(reply, &QNetworkReply::uploadProgress, watchdog, streams.sent);
    if (streams.received)
        connect(reply, &QNetworkReply::downloadProgress, watchdog, streams.received);
    const auto finish = [this, reply, watchdog, answer, onResponse = std::move(exchange.onResponse)] {
        --m_running;
        startWaiting();
        const auto respond = [reply, watchdog, answer, onResponse](const QString &trouble) {
            Response response{watchdog->reason.isEmpty() ? trouble : watchdog->reason};
            if (response.failure.isEmpty())
                response = responseOf(*reply, answer ? &answer->sink() : nullptr);
            reply->deleteLater();
            if (answer && response.body)
                response.body->seek(0);
            onResponse(response);
        };
        if (!answer)
            return respond({});
        answer->finish([transport = QPointer(this), respond](const QString &trouble) {
            if (transport)
                respond(trouble);
        });
    };
    connect(reply, &QNetworkReply::finished, this, finish, Qt::SingleShotConnection);
}

} // namespace soap
