#pragma once

#include <QString>

#include <functional>

namespace synchronisation {

/// The answer of `VerificaLogin`: "code;unit;seasons". The code is a status followed by one-digit settings.
class LogInAnswer
{
public:
    explicit LogInAnswer(const QString &text);

    bool isAccepted() const;
    /// What a synchronisation says when it is not; empty for an unknown status. After `enforce`, it tells
    /// what was deleted.
    QString refusalMessage() const;
    /// What a validation of the settings says; empty for an unknown status.
    QString validationMessage() const;

    /// Deletes the database when the back office has revoked the device, counting first what had not been
    /// sent.
    void enforce();
    /// Puts the settings into conf.xml and the global state, and takes the articles of the listed seasons out
    /// of the lists beside the window; `then` runs on the window's thread once they are out, or could not be
    /// taken. Does nothing but `then` without conf.xml.
    void store(const std::function<void()> &then = {}) const;

private:
    enum class Status : char16_t {
        NotAuthorised = '0',
        Accepted = '1',
        Locked = '2',
        Revoked = '3',
        NewlyAccepted = '4',
        Refused5 = '5',
        Refused6 = '6',
    };

    Status status() const;

    QString m_code;
    QString m_unit;
    QString m_seasons;
    QString m_deletion; ///< What `enforce` deleted, for the representative.
};

/// The representative's work that the back office has not had, in the words of `key`, whose five marks take
/// the unsent clients, addresses, orders and quotes, and appointments, and the visit reports, which leave the
/// device only inside its database file. Empty when it cannot be counted, and with `onlyIfAny` when there is
/// none.
QString unsentWork(const char *key, bool onlyIfAny = false);

/// Is given the message for the representative.
using Outcome = std::function<void(const QString &message)>;

/// Logs in at the current service address, and stores the answer's settings whatever its status.
void validate(const QString &nome, const QString &email, const QString &imagens, const Outcome &tell);

} // namespace synchronisation
