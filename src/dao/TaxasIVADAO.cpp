#include "dao/TaxasIVADAO.h"

#include "dao/schema/Tables.h"

namespace dao {

std::optional<int> TaxasIVADAO::GetIVAByID(int id)
{
    const QVariant taxa = tables::taxasIVA.value("taxa", id);
    return taxa.isValid() ? std::optional(whole(taxa)) : std::nullopt;
}

void TaxasIVADAO::populateDatabase(const formats::Table &rows)
{
    tables::taxasIVA.load(rows);
}

} // namespace dao
