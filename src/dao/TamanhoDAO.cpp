#include "dao/TamanhoDAO.h"

#include "dao/schema/Tables.h"

namespace dao {

QList<Tamanho> TamanhoDAO::getAllTamanhosArtigo(const QString &tabela)
{
    return tables::tamanhos.select(Sql("WHERE tabela = ? ORDER BY ordem, rowid", tabela));
}

qsizetype TamanhoDAO::populateDatabase(const formats::Table &rows)
{
    return tables::tamanhos.load(rows);
}

} // namespace dao
