#include "panels/charts/MonthlyTotals.h"

#include "Classes/Traducoes.h"
#include "dao/DocumentoDAO.h"
#include "formats/Amounts.h"
#include "platform/Device.h"

namespace views {

ChartFigures monthlyTotals(const QString &cliente, dao::Origem origem, int years)
{
    ChartFigures figures{
        {"Jan", "Feb", "Mar", "Abr", "Mai", "Jun", "Jul", "Ago", "Set", "Out", "Nov", "Dez"}};
    for (int age = 0; age < years; ++age) {
        const int ano = platform::today().year() - age;
        const auto valores = dao::DocumentoDAO::getValoresAnoCliente(cliente, ano, origem);
        ChartSeries &series = figures.series.emplace_back();
        series.name =
            QString("%1    %2: %3 €")
                .arg(QString::number(ano), Traduz("trad.Vendas"), formats::arredondaValor(valores.ano, 0));
        series.values = valores.meses;
    }
    return figures;
}

} // namespace views
