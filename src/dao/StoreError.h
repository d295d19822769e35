#pragma once

#include <QString>

#include <stdexcept>

namespace dao {

/// Thrown by any operation of the store when the file cannot be opened or a statement fails. The operation
/// has then changed nothing.
class StoreError : public std::runtime_error
{
public:
    explicit StoreError(const QString &message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromUtf8(what()); }
};

/// The statement does not fit the file's tables and columns, and was not run.
class SchemaMismatch : public StoreError
{
public:
    using StoreError::StoreError;
};

} // namespace dao
