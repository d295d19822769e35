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
        const double total = dao::DocumentoDAO::getValorAnoCliente(cliente, ano, origem);
        ChartSeries &series = figures.series.emplace_back();
        series.name =
            QString("%1    %2: %3 €")
                .arg(QString::number(ano), Traduz("trad.Vendas"), formats::arredondaValor(total, 0));
        for (int mes = 1; mes <= figures.categories.size(); ++mes)
            series.values << dao::DocumentoDAO::getValorMesCliente(cliente, ano, mes, origem);
    }
    return figures;
}

} // namespace views
