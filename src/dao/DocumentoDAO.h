#pragma once

#include "dao/Period.h"
#include "dao/records/Documento.h"
#include "dao/records/Enums.h"
#include "formats/Table.h"

#include <QHash>

#include <optional>

namespace dao {

class DocumentoDAO
{
public:
    /// The client's documents of the period by date, each with its lines' quantity and unit. With a
    /// `nomeDoc`, only those of that kind.
    static QList<Documento> getAllRegistosDocumentos(const QString &cliente, const Period &period,
                                                     const QString &nomeDoc = {});
    /// The keys of those documents, in that order; `getDocumentos` reads them.
    static QStringList getChavesDocumentos(const QString &cliente, const Period &period,
                                           const QString &nomeDoc = {});
    /// The documents of some of those keys, in that order, as `getAllRegistosDocumentos` gives them.
    static QList<Documento> getDocumentos(const QStringList &chaves);
    /// The names of the kinds of document that the client has.
    static QStringList getListaFiltros(const QString &cliente);
    static int getCountDocumentosCliente(const QString &cliente);
    static std::optional<Documento> getDocumento(const QString &numDocumento, const QString &cliente);

    /// The total of a month from 1 to 12, or of a year, to the cent. Sales documents are the client's, or
    /// everybody's for an empty code; orders and quotes are always everybody's.
    static double getValorMesCliente(const QString &cliente, int ano, int mes, Origem origem);
    static double getValorAnoCliente(const QString &cliente, int ano, Origem origem);

    struct ValoresAno
    {
        double ano = 0;
        QList<double> meses; ///< January first.
    };
    /// The same totals of a year and of each of its months, read in one pass over the year.
    static ValoresAno getValoresAnoCliente(const QString &cliente, int ano, Origem origem);
    /// The same for several years, read side by side.
    static QHash<int, ValoresAno> getValoresAnosCliente(const QString &cliente, const QList<int> &anos,
                                                        Origem origem);

    static qsizetype populateDatabase(const formats::Table &rows);
};

} // namespace dao
