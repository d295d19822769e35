#pragma once

#include "services/soap/Call.h"

#include <QUrl>

#include <chrono>

namespace soap {

/// Calls the operations of a SOAP 1.1 service (document/literal, wrapped) by name. Its description is loaded
/// at the first call. Nothing is retried, and calls under way are completed even when the client is gone.
class Client
{
public:
    /// A call fails when nothing has moved on it for `patience`.
    explicit Client(QUrl description, std::chrono::milliseconds patience = std::chrono::minutes(2));
    Client(const Client &) = delete;
    ~Client();

    /// The arguments are texts, flags and bytes, in the order of the operation's parameters.
    template <typename T>
    Call<T> call(const QString &operation, const QVariantList &arguments)
    {
        return Call<T>(start(operation, arguments));
    }

private:
    class Session;

    std::shared_ptr<Responder> start(const QString &operation, const QVariantList &arguments);

    QUrl m_description;
    std::chrono::milliseconds m_patience;
    QPointer<Session> m_session;
};

} // namespace soap
