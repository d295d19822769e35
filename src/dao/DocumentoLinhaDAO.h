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
    /// A date of a client's documents, and how many lines they have.
    struct Dia
    {
        QString data;
        qsizetype linhas = 0;
    };
    /// The dates of the client's lines in the period, in the order in which `getAllLinhasCliente` lists the
    /// lines for `everyLine`; `getLinhasCliente` reads them.
    static QList<Dia> getDiasLinhasCliente(const QString &cliente, const Period &period);
    /// `count` of those lines, as `getAllLinhasCliente` gives them, from the one after the first `skipped`
    /// lines of the date `data` on.
    static QList<DocumentoLinha> getLinhasCliente(const QString &cliente, const Period &period,
                                                  const QString &data, qsizetype skipped, qsizetype count);
    /// The number of lines, or of articles, ever sold to the client.
    static int getCountPrdVendidosCliente(const QString &cliente, int tipoLista);

    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
