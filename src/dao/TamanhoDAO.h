#pragma once

#include "dao/records/Tamanho.h"
#include "formats/Table.h"

namespace dao {

class TamanhoDAO
{
public:
    /// The sizes of a size table, by `ordem`.
    static QList<Tamanho> getAllTamanhosArtigo(const QString &tabela);
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
