#include "services/soap/Transport.h"

#include "Classes/Traducoes.h"

#include <QNetworkReply>
#include <QTimer>

namespace soap {

namespace {

/// As many as Qt opens to one host. The others wait with us, so that their waiting is not taken for silence.
constexpr int maxConnections = 6;
constexpr qint64 maxResponseSize = 512 << 20;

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

/// Aborts a reply that falls silent or never ends, and remembers why.
class Watchdog : public QTimer
{
public:
    Watchdog(QNetworkReply *reply, std::chrono::milliseconds patience) : QTimer(reply)
    {
        const auto abort = [this, reply](const char *key) {
            reason = Traduz(key);
            reply->abort();
        };
        connect(this, &QTimer::timeout, reply, [abort] { abort("trad.ServidorNaoResponde"); });
        connect(reply, &QNetworkReply::uploadProgress, this, qOverload<>(&QTimer::start));
        connect(reply, &QNetworkReply::readyRead, this, [this, reply, abort] {
            start();
            if (reply->bytesAvailable() > maxResponseSize)
                abort("trad.RespostaInvalida");
        });
        connect(reply, &QNetworkReply::finished, this, &QTimer::stop);
        start(patience);
    }

    void fail(const char *key)
    {
        reason = Traduz(key);
        qobject_cast<QNetworkReply *>(parent())->abort();
    }

    QString reason;
};

/// Moves what has come of the answer into its sink, so that it never gathers in memory.
void drain(QNetworkReply &reply, QIODevice &sink, Watchdog &watchdog)
{
    constexpr qint64 pieceSize = 1 << 16;
    while (reply.bytesAvailable() > 0) {
        const QByteArray piece = reply.read(pieceSize);
        if (sink.write(piece) != piece.size())
            return watchdog.fail("trad.ErroGravar");
        if (sink.pos() > maxResponseSize)
            return watchdog.fail("trad.RespostaInvalida");
    }
}

Transport::Response responseOf(QNetworkReply &reply, QIODevice *sink)
{
    QIODevice *body = &reply;
    if (sink) {
        sink->seek(0);
        body = sink;
    }
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300) {
        const QString phrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return {QString("HTTP %1 %2").arg(status).arg(phrase), body};
    }
    if (reply.error() == QNetworkReply::ContentReSendError)
        return {Traduz("trad.LigacaoInterrompida")};
    if (reply.error() != QNetworkReply::NoError)
        return {reply.errorString()};
    return {{}, body, reply.url()};
}

} // namespace

void Transport::get(const QUrl &url, Handler onResponse)
{
    enqueue({QNetworkRequest(url), {}, std::move(onResponse)});
}

void Transport::post(const QUrl &url, const QString &soapAction, QByteArray body, Handler onResponse)
{
    post(url, soapAction, std::make_unique<OneShotBody>(std::move(body)), std::move(onResponse), {});
}

void Transport::post(const QUrl &url, const QString &soapAction, std::unique_ptr<QIODevice> body,
                     Handler onResponse, Streams streams)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "text/xml; charset=utf-8");
    request.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
    request.setRawHeader("SOAPAction", '"' + soapAction.simplified().toUtf8() + '"');
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    enqueue({request, std::move(body), std::move(onResponse), std::move(streams)});
}

void Transport::enqueue(Exchange exchange)
{
    const QUrl url = exchange.request.url();
    if (url.scheme() != "http" && url.scheme() != "https") {
        const Response refusal{Traduz("trad.EnderecoInvalido")};
        QMetaObject::invokeMethod(this, std::bind(exchange.onResponse, refusal), Qt::QueuedConnection);
        return;
    }
    exchange.request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // Tables compress so well that Qt would take a large one for a decompression bomb.
    exchange.request.setDecompressedSafetyCheckThreshold(maxResponseSize);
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

    auto *watchdog = new Watchdog(reply, m_patience);
    const Streams &streams = exchange.streams;
    if (streams.answer) {
        // Qt would otherwise read ahead into memory as fast as the network gives.
        reply->setReadBufferSize(1 << 20);
        connect(reply, &QNetworkReply::readyRead, watchdog,
                [reply, watchdog, sink = streams.answer] { drain(*reply, *sink, *watchdog); });
    }
    if (streams.sent)
        connect(reply, &QNetworkReply::uploadProgress, watchdog, streams.sent);
    if (streams.received)
        connect(reply, &QNetworkReply::downloadProgress, watchdog, streams.received);
    const auto finish = [this, reply, watchdog, exchange = std::move(exchange)] {
        --m_running;
        startWaiting();
        if (exchange.streams.answer && watchdog->reason.isEmpty())
            drain(*reply, *exchange.streams.answer, *watchdog);
        exchange.onResponse(watchdog->reason.isEmpty() ? responseOf(*reply, exchange.streams.answer.get())
                                                       : Response{watchdog->reason});
        reply->deleteLater();
    };
    connect(reply, &QNetworkReply::finished, this, finish, Qt::SingleShotConnection);
}

} // namespace soap
