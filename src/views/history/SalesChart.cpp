/*
 * Draws monthly totals for one client or for all, over a span of 2 to 6 years. The derived screens
 * only choose title, client and source; the base class loads the shortest span at once, and the
 * menu loads another through the same load().
 */
#include "views/history/SalesChart.h"

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "components/popups/OptionsMenu.h"
#include "panels/charts/MonthlyTotals.h"

namespace views {
namespace {

constexpr int fewestYears = 2;
constexpr int mostYears = 6;

// Also identifies the span: the menu marks the entry whose caption equals m_span, so both must be
// made here.
QString spanCaption(int years)
{
    return QString("%1 Anos").arg(years);
}

// Follows the same setting that VendasGrafico passes on as its source, so title and figures agree.
QString analysisTitle()
{
    return varGlobal().tipoAnalise() == dao::Origem::Documentos ? Traduz("trad.msn27") : Traduz("trad.msn28");
}

} // namespace

SalesChart::SalesChart(components::Navigator &navigator, QString title, QString cliente, dao::Origem origem)
    : Screen(navigator), m_title(std::move(title)), m_cliente(std::move(cliente)), m_origem(origem)
{
    load(fewestYears);
}

void SalesChart::myC_clickHandler()
{
    components::OptionsMenu::Entries spans;
    for (int years = fewestYears; years <= mostYears; ++years) {
        const QString caption = spanCaption(years);
        spans.append({.name = QString("but%1Anos").arg(years),
                      .caption = caption,
                      .glyph = caption == m_span ? "radio_button_checked" : "radio_button_unchecked",
                      .action = [this, years] { load(years); }});
    }
    open<components::OptionsMenu>(spans);
}

void SalesChart::load(int years)
{
    // The same m_read goes into every call, whatever the span. Totals and caption are both
    // replaced before the signal, so QML does not see one without the other.
    m_expenses.assign(monthlyTotals(m_cliente, m_origem, years, m_read));
    m_span = spanCaption(years);
    emit changed();
}

VendasGrafico::VendasGrafico(components::Navigator &navigator)
    : SalesChart(navigator, analysisTitle(), "", varGlobal().tipoAnalise())
{
}

ClienteGrafico::ClienteGrafico(components::Navigator &navigator, const dao::Cliente &cliente)
    : SalesChart(navigator, cliente.nome, cliente.codigo, dao::Origem::Documentos)
{
}

} // namespace views
