#pragma once

#include "formats/Table.h"

#include <variant>

namespace backoffice {

struct Call
{
    QString operation;
    QVariantList arguments; ///< In the order of the parameters: each a QString, a bool or a QByteArray.

    QString text(int position) const { return arguments.value(position).toString(); }
};

/// No value at all, a text, a flag or tables.
using Answer = std::variant<std::monostate, QString, bool, formats::TableResult>;

/// Thrown for a request that the back office cannot understand; its sender gets a fault.
struct BadRequest
{
    QString reason;
};

} // namespace backoffice
