/*
 * Turns a chart's figures into what its scene binds to, with a value axis of round steps. The axis
 * is kept as a step and two whole multiples of it, from which the limits and the captions are
 * derived. `assign` fits it before emitting `changed`, so that bindings never read new values
 * against an old axis.
 */
#include "panels/charts/ChartData.h"

#include "formats/Amounts.h"

#include <QCoreApplication>
#include <QEvent>

#include <cmath>

namespace views {
namespace {

constexpr int stepsWanted = 5;
constexpr double thousand = 1e3;
constexpr double million = 1e6;

/// The smallest of 1, 2, 5, 10, 20, 50... that is at least `least`.
double roundStep(double least)
{
    // For 30 the power is 10, and the loop passes over 10 and 20 to settle on 50. Anything under 1
    // counts as 1, which keeps the logarithm finite for 0.
    const double power = std::pow(10, std::floor(std::log10(std::max(least, 1.0))));
    for (const int factor : {1, 2, 5}) {
        if (factor * power >= least)
            return factor * power;
    }
    return 10 * power;
}

QString abbreviated(double value)
{
    if (std::abs(value) >= million)
        return formats::shortest(value / million) + 'M';
    if (std::abs(value) >= thousand)
        return formats::shortest(value / thousand) + 'k';
    return formats::shortest(value);
}

} // namespace

void ChartData::assign(ChartFigures figures)
{
    m_figures = std::move(figures);
    fitAxis();
    emit changed();
    emit assigned();
}

QStringList ChartData::legend() const
{
    QStringList names;
    for (const ChartSeries &series : m_figures.series)
        names << series.name;
    return names;
}

QVariantList ChartData::values() const
{
    QVariantList lists;
    // Wrapped in a `QVariant`, since a bare list would be appended value by value and the series
    // would run together.
    for (const ChartSeries &series : m_figures.series)
        lists << QVariant(QVariantList(series.values.begin(), series.values.end()));
    return lists;
}

QStringList ChartData::ticks() const
{
    QStringList captions;
    for (int step = m_highestStep; step >= m_lowestStep; --step)
        captions << abbreviated(step * m_step);
    return captions;
}

void ChartData::layOutScenes() const
{
    // Only the charts' scenes are laid out on a posted request: the layouts of the screens lay out before a
    // frame.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ChartData::fitAxis()
{
    double lowest = 0, highest = 0;
    for (const ChartSeries &series : std::as_const(m_figures.series)) {
        for (const double value : series.values) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    // Values from -30 to 120 span 150, a fifth of which is 30: the step is 50 and the axis runs
    // from -50 to 150.
    m_step = roundStep((highest - lowest) / stepsWanted);
    m_lowestStep = formats::toWhole(std::floor(lowest / m_step));
    // When every value is 0 both ends would be 0, so one step is added to give the axis a height.
    m_highestStep = std::max(formats::toWhole(std::ceil(highest / m_step)), m_lowestStep + 1);
}

} // namespace views
