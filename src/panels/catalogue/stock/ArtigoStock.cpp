/*
 * Lists stock by colour and size, totals it, and on confirmation passes the selected pair to the
 * caller's callback.
 */
#include "panels/catalogue/stock/ArtigoStock.h"

#include "Classes/Traducoes.h"
#include "formats/Amounts.h"
#include "formats/Cells.h"

namespace views {

ArtigoStock::ArtigoStock(components::Navigator &navigator, const QString &artigo, StockPicked picked)
    : StockDialog(navigator, Traduz("trad.Stock") + " - " + artigo)
{
    addColumn("cor", "Cor");
    addColumn("tamanho", "Tamanho");
    addColumn("quant", "Quant");
    onCommit([this, picked] {
        // Confirming without a selected row, or with an empty callback, reports nothing.
        if (const auto row = firstSelected(); row && picked)
            picked(formats::cellText((*row)["Cor"]), formats::cellText((*row)["Tamanho"]));
    });
}

QString ArtigoStock::total() const
{
    double total = 0;
    // Cells without a number add nothing: 2, a blank and 3 give 5.
    for (const auto row : answer())
        total += formats::cellNumber(row["Quant"]).value_or(0);
    return formats::shortest(total);
}

} // namespace views
