#pragma once

#include "dao/records/Cor.h"
#include "formats/Table.h"

namespace dao {

class CorDAO
{
public:
    /// The colours of a colour table, by name.
    static QList<Cor> getAllCoresArtigo(const QString &tabela);
    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
