#pragma once

#include "dao/records/EncomendaLinha.h"

namespace dao {

/// The line's unit price before its discount, worked back from its net price.
double priceBeforeDiscount(const EncomendaLinha &linha);

class EncomendaLinhaDAO
{
public:
    /// In the order they were stored in, each with its article's description and its `precoSD`.
    static QList<EncomendaLinha> getAllLinhasEncomendas(int nEncomenda);
    /// Adds the lines to the order, sorted by article, colour and size about a hundred at a time.
    static void populateDatabase(const QList<EncomendaLinha> &linhas, int nEncomenda);
};

} // namespace dao
