#pragma once

#include "dao/Period.h"
#include "dao/records/DocumentoLinha.h"
#include "formats/Table.h"

namespace dao {

class DocumentoLinhaDAO
{
public:
    /// The `tipoLista` that lists every line. Any other lists articles.
    static constexpr int everyLine = 0;

    /// By `ordem`.
    static QList<DocumentoLinha> getAllLinhasDocumento(const QString &codCab);
    /// The products sold to a client in the period. For `everyLine` its lines by date, or with `top10` the
    /// ten articles of the greatest quantity, added up; otherwise the latest line of each of the ten articles
    /// bought last.
    static QList<DocumentoLinha> getAllLinhasCliente(const QString &cliente, int tipoLista,
                                                     const Period &period, bool top10);
    /// The keys of the client's lines in the period, by date, as `getAllLinhasCliente` lists them for
    /// `everyLine`; `getLinhas` reads them.
    static QStringList getChavesLinhasCliente(const QString &cliente, const Period &period);
    /// The lines of some of those keys, in that order, as `getAllLinhasCliente` gives them.
    static QList<DocumentoLinha> getLinhas(const QStringList &chaves);
    /// The number of lines, or of articles, ever sold to the client.
    static int getCountPrdVendidosCliente(const QString &cliente, int tipoLista);

    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
