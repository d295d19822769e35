#pragma once

#include "formats/Table.h"

#include <QIODevice>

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

/// Nothing for an answer without a value. Throws the `Fault` that the envelope holds, or one of ours when it
/// is not a whole SOAP envelope.
std::optional<Answer> readAnswer(QIODevice &envelope);

} // namespace soap
