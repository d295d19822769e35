/*
 * Reads an order's lines with their article's description and a price worked out anew at each
 * reading, and adds lines in runs inside one transaction.
 */
#include "dao/EncomendaLinhaDAO.h"

#include "dao/Transaction.h"
#include "dao/schema/Tables.h"
#include "formats/Amounts.h"

namespace dao {

// Lines are sorted in runs of these lengths.
constexpr qsizetype firstRun = 102;
constexpr qsizetype laterRuns = 101;

double priceBeforeDiscount(const EncomendaLinha &linha)
{
    // Nothing can be worked back from the price of a line that is given away.
    if (linha.desconto == 100)
        return linha.precoAlterado;
    // A net price of 7.50 at 25 percent off gives 750 / 75 = 10.00.
    return formats::roundToCents(linha.preco * 100 / (100 - linha.desconto));
}

QList<EncomendaLinha> EncomendaLinhaDAO::getAllLinhasEncomendas(int nEncomenda)
{
    // The LEFT JOIN keeps a line whose article is not stored.
    QList<EncomendaLinha> linhas = tables::encomendaLinhas.select(
        Sql("LEFT JOIN Artigos ON codigo = refArtigo WHERE nEncomenda = ? ORDER BY id", nEncomenda),
        {{"Artigos.descricao", &EncomendaLinha::nomeArtigo}});
    for (EncomendaLinha &linha : linhas)
        linha.precoSD = priceBeforeDiscount(linha);
    return linhas;
}

void EncomendaLinhaDAO::populateDatabase(const QList<EncomendaLinha> &linhas, int nEncomenda)
{
    // The copy takes the given order number, whatever number the records carried.
    QList<EncomendaLinha> numbered = linhas;
    for (EncomendaLinha &linha : numbered)
        linha.nEncomenda = nEncomenda;

    Transaction transaction;
    // 250 lines go in as runs of 102, 101 and 47.
    for (qsizetype first = 0, size = firstRun; first < numbered.size(); first += size, size = laterRuns)
        tables::encomendaLinhas.insertAll(numbered.mid(first, size));
    transaction.commit();
}

} // namespace dao
