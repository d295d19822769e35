#include "dao/ProdutoVendidoDAO.h"

#include "dao/schema/Tables.h"

namespace dao {

qsizetype ProdutoVendidoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::produtosVendidos.load(rows);
}

} // namespace dao
