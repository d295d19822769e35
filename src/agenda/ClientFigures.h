#pragma once

#include <QDate>
#include <QList>

/// What a representative sees of a client during a visit. The empty code stands for no client, whose figures
/// are all 0.
namespace agenda {

struct Figure
{
    QString label;
    double value = 0;

    bool operator==(const Figure &) const = default;
};

/// How many of the client's open debits fell due 0-30, 30-60, 60-90, 90-120 and more days ago; those not yet
/// due count among the first. When there are none at all, one more figure stands for the whole.
QList<Figure> openItemsByAge(const QString &cliente, QDate today);

/// The client's sales of this year and the two before it, the latest first.
QList<Figure> salesByYear(const QString &cliente, QDate today);

} // namespace agenda
