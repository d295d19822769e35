/*
 * Compares the sales and order charts with three stored documents and one order, and checks the
 * axis steps of ChartData by themselves. The tests open a chart by touch or by route, then read
 * the yearly totals from the legend and the monthly values from the chart drawn. The gallery case
 * goes through the same screens with the demonstration data and requires that no text is cut.
 */
#include "Classes/VariaveisGlobais.h"
#include "backoffice/Rows.h"
#include "dao/ClienteDAO.h"
#include "dao/DocumentoDAO.h"
#include "dao/EncomendaDAO.h"
#include "panels/charts/ChartData.h"
#include "support/Demonstration.h"
#include "support/Gallery.h"

#include <QQmlExpression>

using namespace testing;
using namespace backoffice;

namespace {

struct Charts : ScreenTest
{
    Charts()
    {
        startAtHome();
        // The values show the rounding: 100.678 is drawn as 100.68, and with the 50 of client 8
        // the year's total reads 151, against 101 for client 7 alone.
        dao::DocumentoDAO::populateDatabase(tableOf({"Codigo", "Tipo", "Cliente", "Data", "ValorBase"},
                                                    {{1, "FT", "7", serverTime({2025, 1, 31}), 100.678},
                                                     {2, "FT", "8", serverTime({2025, 3, 1}), 50.0},
                                                     {3, "NC", "7", serverTime({2020, 12, 31}), -30.0}}));
        dao::EncomendaDAO::create({.nEncomenda = 1, .cliente = "7", .data = "2024-2-9", .valor = 8});
    }

    /// The monthly values that Qt Charts draws, a list for each year.
    QList<QVariantList> columns()
    {
        QQuickItem *canvas = control("canvas");
        const auto ask = [canvas](const QString &expression) {
            // Evaluated in the canvas's own context and scope, so that series() resolves as it
            // does in its QML. An expression that fails gives an invalid value, which ends up as a
            // count of 0.
            return QQmlExpression(qmlContext(canvas), canvas, expression).evaluate();
        };
        QList<QVariantList> years;
        for (int year = 0; year < ask("series(0).count").toInt(); ++year)
            years << ask(QString("series(0).at(%1).values").arg(year)).toList();
        return years;
    }
};

TEST_F(Charts, SpanAddsEarlierYearsAndStartsAgainAtTwo)
{
    tap("entradaAnalises");
    tap("entradaVendas");
    EXPECT_EQ(text("title"), "Sales analysis");
    EXPECT_THAT(texts("legend"), ElementsAre("2025    Sales: 151 €", "2024    Sales: 0 €"));
    EXPECT_THAT(columns(), ElementsAre(ElementsAre(100.68, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0), Each(0)));

    tap("myC");
    tap("but6Anos");
    EXPECT_EQ(text("myC"), "6 Anos");
    // Six years back from 2025 end in 2020, and its only document is dated 31 December, so -30 is
    // the last value of the last year.
    EXPECT_EQ(texts("legend").last(), "2020    Sales: -30 €");
    ASSERT_THAT(columns(), SizeIs(6));
    EXPECT_EQ(columns().last().last(), -30);
    EXPECT_THAT(columns().first(), ElementsAre(100.68, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0));

    back();
    tap("entradaVendas");
    EXPECT_EQ(text("myC"), "2 Anos");
}

TEST_F(Charts, ClientsChartShowsItsSalesEvenAfterTheOrdersAnalysis)
{
    tap("entradaAnalises");
    tap("entradaEncomendas");
    EXPECT_EQ(text("title"), "Order analysis");
    EXPECT_THAT(texts("legend"), ElementsAre("2025    Sales: 0 €", "2024    Sales: 8 €"));

    // Opened right after the order analysis, which would show 8 for 2024; the client's chart must
    // go back to the documents.
    open(routes::ClienteGrafico, {.codigo = "7", .nome = "Ana"});
    EXPECT_EQ(text("title"), "Ana");
    EXPECT_THAT(texts("legend"), ElementsAre("2025    Sales: 101 €", "2024    Sales: 0 €"));
}

TEST(ChartAxis, HasRoundStepsThatTakeInZeroAndEveryValue)
{
    // Steps run from the top down and go past the extremes: with -30 and 101 a step of 50 needs
    // 150 above and -50 below. Having no values gives the same axis as 0.4, from 1 to 0.
    const std::pair<QList<double>, QString> cases[] = {
        {{}, "1 0"},
        {{0.4}, "1 0"},
        {{30, 100}, "100 80 60 40 20 0"},
        {{-30, 101}, "150 100 50 0 -50"},
        {{-1500}, "0 -500 -1k -1.5k"},
        {{1'200'000}, "1.5M 1M 500k 0"},
    };
    for (const auto &[values, ticks] : cases) {
        views::ChartData chart;
        chart.assign({.series = {{.values = values}}});
        EXPECT_EQ(chart.ticks().join(' '), ticks);
    }
}

} // namespace

TEST_P(Gallery, Charts)
{
    startAtHome();
    loadBook();
    tap("entradaAnalises");
    look("Analises");
    tap("entradaVendas");
    tap("myC");
    look("VendasGrafico-span");
    tap("but6Anos");
    look("VendasGrafico");
    open(routes::ClienteGrafico, dao::ClienteDAO::getClienteByCodigo(sample::client).value());
    look("ClienteGrafico");
    EXPECT_THAT(cutTexts(), IsEmpty());
}
