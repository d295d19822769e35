#pragma once

#include "formats/Table.h"

namespace dao {

/// The back office's own list of products sold. The screens work theirs out from the document lines.
class ProdutoVendidoDAO
{
public:
    /// Numbers the rows from 1, so it fails unless the table is empty.
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
