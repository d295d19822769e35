#include "dao/ProdutoVendidoDAO.h"

#include "dao/schema/Tables.h"

namespace dao {

void ProdutoVendidoDAO::populateDatabase(const formats::Table &rows)
{
    tables::produtosVendidos.load(rows);
}

} // namespace dao
