/*
 * Maps the answer's fields to the columns of the batch list and turns its sums into text.
 */
#include "panels/catalogue/stock/ArtgoStockLotes.h"

#include "formats/Amounts.h"
#include "formats/Cells.h"

namespace views {

ArtgoStockLotes::ArtgoStockLotes(components::Navigator &navigator, const QString &artigo, const QString &cor)
    : StockDialog(navigator, artigo + " - " + cor)
{
    addColumn("lote", "NLote");
    addColumn("tamanho", "Tam");
    addColumn("volumes", "NVol");
    addColumn("quant", "Quantidade");
}

double ArtgoStockLotes::sum(const QString &column) const
{
    // A cell that holds no number counts as 0.
    return answer().isEmpty() ? 0 : formats::cellNumber(answer()[0][column]).value_or(0);
}

QString ArtgoStockLotes::sumText(const QString &column) const
{
    // Without rows the text stays empty, so it cannot be taken for a sum of zero.
    return answer().isEmpty() ? "" : formats::arredondaValor(sum(column), 2);
}

} // namespace views
