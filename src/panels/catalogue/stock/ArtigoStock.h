#pragma once

#include "panels/catalogue/stock/StockDialog.h"

namespace views {

/// Told the colour and size of the first selected row, when the dialog is confirmed with one.
using StockPicked = std::function<void(const QString &cor, const QString &tamanho)>;

/// An article's stock by colour and size.
class ArtigoStock : public views::StockDialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by openLiveStock")
    Q_PROPERTY(QString total READ total NOTIFY changed)

public:
    ArtigoStock(components::Navigator &navigator, const QString &artigo, StockPicked picked);

    QString total() const;
};

} // namespace views
