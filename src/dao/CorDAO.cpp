/*
 * Reads one colour table's colours by name, equal names in stored order, and loads colours from
 * rows.
 */
#include "dao/CorDAO.h"

#include "dao/schema/Tables.h"

namespace dao {

QList<Cor> CorDAO::getAllCoresArtigo(const QString &tabela)
{
    return tables::cores.select(Sql("WHERE tabela = ? ORDER BY cor, rowid", tabela));
}

qsizetype CorDAO::populateDatabase(const formats::Table &rows)
{
    return tables::cores.load(rows);
}

} // namespace dao
