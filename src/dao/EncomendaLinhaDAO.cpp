#include "dao/EncomendaLinhaDAO.h"

#include "dao/schema/Tables.h"
#include "formats/Amounts.h"

namespace dao {
namespace {

double priceBeforeDiscount(const EncomendaLinha &linha)
{
    // Nothing can be worked back from the price of a line that is given away.
    if (linha.desconto == 100)
        return linha.precoAlterado;
    return formats::roundToCents(linha.preco * 100 / (100 - linha.desconto));
}

} // namespace

QList<EncomendaLinha> EncomendaLinhaDAO::getAllLinhasEncomendas(int nEncomenda)
{
    QList<EncomendaLinha> linhas = tables::encomendaLinhas.select(
        Sql("LEFT JOIN Artigos ON codigo = refArtigo WHERE nEncomenda = ? ORDER BY id", nEncomenda),
        {{"Artigos.descricao", &EncomendaLinha::nomeArtigo}});
    for (EncomendaLinha &linha : linhas)
        linha.precoSD = priceBeforeDiscount(linha);
    return linhas;
}

void EncomendaLinhaDAO::populateDatabase(const QList<EncomendaLinha> &linhas, int nEncomenda)
{
    QList<EncomendaLinha> numbered = linhas;
    for (EncomendaLinha &linha : numbered)
        linha.nEncomenda = nEncomenda;
    tables::encomendaLinhas.insertAll(numbered);
}

} // namespace dao
