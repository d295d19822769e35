#pragma once

#include "services/soap/Call.h"
#include "services/soap/Transport.h"

#include <QUrl>

namespace soap {

/// Calls the operations of a SOAP 1.1 service (document/literal, wrapped) by name. Its description is loaded
/// at the first call. Nothing is retried, and calls under way are completed even when the client is gone.
class Client
{
public:
    explicit Client(QUrl description, Limits limits = {});
    Client(const Client &) = delete;
    ~Client();

    /// For a call whose request or answer is too large to hold.
    struct Streams
    {
        /// Where the answer goes as it arrives; its cell of bytes is then written to `cell.out`.
        std::shared_ptr<QIODevice> answer;
        CellSink cell;
        /// Bytes of the request sent, and of the answer received, and of how many (-1 when not told).
        std::function<void(qint64 done, qint64 total)> sent;
        std::function<void(qint64 done, qint64 total)> received;
    };

    /// The arguments are texts, flags, bytes and `FileContent`, in the order of the operation's parameters.
    template <typename T>
    Call<T> call(const QString &operation, const QVariantList &arguments, Streams streams = {})
    {
        return Call<T>(start(operation, arguments, std::move(streams)));
    }

    /// As `Transport::longestWait`, for the calls of this client that are under way.
    std::chrono::milliseconds longestWait() const;

private:
    class Session;

    std::shared_ptr<Responder> start(const QString &operation, const QVariantList &arguments,
                                     Streams streams);

    QUrl m_description;
    Limits m_limits;
    QPointer<Session> m_session;
};

} // namespace soap
