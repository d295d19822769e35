#include "panels/charts/MonthlyTotals.h"

#include "Classes/Traducoes.h"
#include "formats/Amounts.h"
#include "platform/Device.h"

namespace views {

ChartFigures monthlyTotals(const QString &cliente, dao::Origem origem, int years, YearTotals &read)
{
    ChartFigures figures{
        {"Jan", "Feb", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}};
    for (int age = 0; age < years; ++age) {
        const int ano = platform::today().year() - age;
        if (!read.contains(ano))
            read.insert(ano, dao::DocumentoDAO::getValoresAnoCliente(cliente, ano, origem));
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
