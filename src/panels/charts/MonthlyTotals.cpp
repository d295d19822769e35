/*
 * Builds a chart of monthly totals by year: it lists the years that `read` lacks, fetches those
 * with one call, and then makes every series from `read`.
 */
#include "panels/charts/MonthlyTotals.h"

#include "Classes/Traducoes.h"
#include "formats/Amounts.h"
#include "platform/Device.h"

namespace views {

ChartFigures monthlyTotals(const QString &cliente, dao::Origem origem, int years, YearTotals &read)
{
    ChartFigures figures{
        {"Jan", "Feb", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}};
    const int thisYear = platform::today().year();
    QList<int> unread;
    // If this year is 2024 and `read` holds just that one, three years leave 2023 and 2022 to
    // fetch.
    for (int age = 0; age < years; ++age) {
        if (!read.contains(thisYear - age))
            unread << thisYear - age;
    }
    read.insert(dao::DocumentoDAO::getValoresAnosCliente(cliente, unread, origem));
    for (int age = 0; age < years; ++age) {
        const int ano = thisYear - age;
        // A year missing from `read` even now is inserted here with default totals, and counts as
        // read the next time.
        const dao::DocumentoDAO::ValoresAno &valores = read[ano];
        ChartSeries &series = figures.series.emplace_back();
        series.name =
            QString("%1    %2: %3 €")
                .arg(QString::number(ano), Traduz("trad.Vendas"), formats::arredondaValor(valores.ano, 0));
        series.values = valores.meses;
    }
    return figures;
}

} // namespace views
