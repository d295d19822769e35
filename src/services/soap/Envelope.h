#pragma once

#include "formats/Table.h"

#include <QIODevice>

#include <functional>
#include <memory>
#include <optional>

namespace soap {

struct Operation;

/// What an operation answered: a simple value as its text, or tables.
struct Answer
{
    QString text;
    formats::TableResult tables;
};

/// Fills the operation's parameters by position. Throws a `Fault` when it has too few.
QByteArray writeRequest(const Operation &operation, const QVariantList &arguments);
/// The same, with the content of each `FileContent` argument read only as the request goes out.
std::unique_ptr<QIODevice> writeRequestBody(const Operation &operation, const QVariantList &arguments);

/// Nothing for an answer without a value. Throws the `Fault` that the envelope holds, or one of ours when it
/// is not a whole SOAP envelope.
/// `service` is the namespace of the service's description, which the response and its result are in; a
/// null one takes any.
std::optional<Answer> readAnswer(QIODevice &envelope, const QString &service = {});
/// The same with the strict reader alone, which decides what is refused and reads any form that XML allows:
/// `readAnswer` takes the quicker in-place reader's reading where that one vouches for it.
std::optional<Answer> readAnswerStrictly(QIODevice &envelope, const QString &service = {});
/// The same for an answer in memory.
std::optional<Answer> readAnswer(QByteArray envelope, const QString &service = {});

/// Where the bytes of one cell of an answer go in place of memory: the column's cell of the first row of the
/// table. The cell of the answer then holds the number of bytes written, or null.
struct CellSink
{
    QString table;
    QString column;
    QIODevice *out = nullptr;
    /// Bytes of the answer read, and of how many, told as it is read, on the thread that reads it.
    std::function<void(qint64 done, qint64 total)> read;
};

/// Reads an answer that holds one cell of bytes, however large, and no other table. Throws as `readAnswer`
/// does, and a `std::runtime_error` when `sink.out` takes no more.
std::optional<Answer> readAnswer(QIODevice &envelope, const CellSink &sink, const QString &service = {});

} // namespace soap
