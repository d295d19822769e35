#pragma once

#include "formats/Table.h"

#include <optional>

namespace dao {

class TaxasIVADAO
{
public:
    /// The rate in whole percent; nothing when the VAT table is not stored.
    static std::optional<int> GetIVAByID(int id);
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
