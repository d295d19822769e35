#pragma once

#include "components/Screen.h"
#include "dao/records/Cliente.h"
#include "panels/charts/MonthlyTotals.h"

namespace views {

/// Monthly totals over a span of years that the representative chooses.
class SalesChart : public components::Screen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the navigator")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString span MEMBER m_span NOTIFY changed)
    Q_PROPERTY(views::ChartData *expenses READ expenses CONSTANT)

public:
    ChartData *expenses() { return &m_expenses; }

    Q_INVOKABLE void myC_clickHandler();

protected:
    /// An empty `cliente` stands for all.
    SalesChart(components::Navigator &navigator, QString title, QString cliente, dao::Origem origem);

private:
    void load(int years);

    QString m_title;
    QString m_cliente;
    dao::Origem m_origem;
    QString m_span;
    YearTotals m_read;
    ChartData m_expenses;
};

/// The sales documents or the orders of all clients, as `tipoAnalise` says.
class VendasGrafico : public views::SalesChart
{
    Q_OBJECT

public:
    explicit VendasGrafico(components::Navigator &navigator);
};

/// The sales documents of one client.
class ClienteGrafico : public views::SalesChart
{
    Q_OBJECT

public:
    ClienteGrafico(components::Navigator &navigator, const dao::Cliente &cliente);
};

} // namespace views
