#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace views {

struct ChartSeries
{
    QString name;         ///< Its entry in the legend, which leaves out a series without one.
    QList<double> values; ///< One for each category.
};

struct ChartFigures
{
    QStringList categories;
    QList<ChartSeries> series; ///< At most six, for there are as many colours.
};

/// What a chart shows. It is a member of a view, drawn by `ColumnChart`, or by `PieChart` with a slice for
/// each value of its first series.
class ChartData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a member of a screen")
    Q_PROPERTY(QStringList categories READ categories NOTIFY changed)
    Q_PROPERTY(QStringList legend READ legend NOTIFY changed)
    Q_PROPERTY(QVariantList values READ values NOTIFY changed)
    Q_PROPERTY(double minimum READ minimum NOTIFY changed)
    Q_PROPERTY(double maximum READ maximum NOTIFY changed)
    Q_PROPERTY(QStringList ticks READ ticks NOTIFY changed)

public:
    void assign(ChartFigures figures);
    const ChartFigures &figures() const { return m_figures; }

    QStringList categories() const { return m_figures.categories; }
    QStringList legend() const;
    /// A list of values for each series.
    QVariantList values() const;

    // The value axis: round steps that take in 0 and every value.
    double minimum() const { return m_lowestStep * m_step; }
    double maximum() const { return m_highestStep * m_step; }
    /// The steps' captions from the top down, as short as "20k".
    QStringList ticks() const;

    /// Lays out at once what a chart's scene would lay out on the next turn of the event loop.
    Q_INVOKABLE void layOutScenes() const;

signals:
    void changed();
    /// Follows `changed` once every binding holds the new figures.
    void assigned();

private:
    void fitAxis();

    ChartFigures m_figures;
    double m_step = 1;
    int m_lowestStep = 0;
    int m_highestStep = 1;
};

} // namespace views
