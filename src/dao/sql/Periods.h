#pragma once

#include "dao/Period.h"
#include "dao/sql/Sql.h"
#include "formats/Dates.h"

namespace dao {

/// The condition for a client's rows of `Documentos` in a period.
inline Sql documentsOf(const QString &cliente, const Period &period)
{
    return Sql("codCliente = ? AND data <= ?", cliente, formats::paddedDate(period.to))
           + Sql("AND data >= ?", formats::paddedDate(period.from)).onlyIf(period.from.isValid());
}

} // namespace dao
