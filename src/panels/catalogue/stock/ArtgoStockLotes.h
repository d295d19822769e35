#pragma once

#include "panels/catalogue/stock/StockDialog.h"

namespace views {

/// The stock of one colour of an article by batch. The answer's first row also carries the three sums.
class ArtgoStockLotes : public views::StockDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by openLiveStock")
    Q_PROPERTY(QString soma READ soma NOTIFY changed)
    Q_PROPERTY(QString totalEncomenda READ totalEncomenda NOTIFY changed)
    Q_PROPERTY(QString disponivel READ disponivel NOTIFY changed)

public:
    ArtgoStockLotes(components::Navigator &navigator, const QString &artigo, const QString &cor);

    QString soma() const { return sumText("Stock"); }
    QString totalEncomenda() const { return sumText("TotalPendente"); }
    QString disponivel() const { return sum("Disponivel") > 0 ? sumText("Disponivel") : ""; }

private:
    double sum(const QString &column) const;
    QString sumText(const QString &column) const;
};

} // namespace views
