#pragma once

#include <QString>

class QFileDevice;

#include <stdexcept>
#include <system_error>

namespace dao {

/// Thrown by any operation of the store when the file cannot be opened or a statement fails. The operation
/// has then changed nothing.
class StoreError : public std::runtime_error
{
public:
    /// What the representative can do something about.
    enum class Cause { Other, Full, WriteFailed, ReadOnly, Damaged };

    explicit StoreError(const QString &message, Cause cause = Cause::Other)
        : std::runtime_error(message.toStdString()), m_cause(cause)
    {
    }

    /// The engine's own words, in English.
    QString message() const { return QString::fromUtf8(what()); }
    Cause cause() const { return m_cause; }

    /// From the engine's result code.
    static Cause causeOf(int sqliteCode);
    /// Of a file that could not be opened or written beside the store.
    static Cause causeOf(const QFileDevice &file);
    /// The same, from the system's error and the file's path.
    static Cause causeOf(std::error_code error, const QString &path);

private:
    Cause m_cause;
};

/// The statement does not fit the file's tables and columns, and was not run.
class SchemaMismatch : public StoreError
{
public:
    using StoreError::StoreError;
};

/// The file is a sound database, but not one of this application: tables or columns are missing, or it holds
/// what the application does not make, such as a trigger.
class ForeignFile : public StoreError
{
public:
    using StoreError::StoreError;
};

} // namespace dao
