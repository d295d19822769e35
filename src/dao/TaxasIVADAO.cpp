#include "dao/TaxasIVADAO.h"

#include "dao/schema/Tables.h"

namespace dao {

std::optional<int> TaxasIVADAO::GetIVAByID(int id)
{
    const QVariant taxa = tables::taxasIVA.value("taxa", id);
    return taxa.isValid() ? std::optional(whole(taxa)) : std::nullopt;
}

qsizetype TaxasIVADAO::populateDatabase(const formats::Table &rows)
{
    return tables::taxasIVA.load(rows);
}

} // namespace dao
