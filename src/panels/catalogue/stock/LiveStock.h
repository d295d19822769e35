#pragma once

#include "panels/catalogue/stock/ArtigoStock.h"

namespace views {

/// What a stock button does: opens the dialog that the back office's settings call for, and asks for its
/// rows. The one by batch needs the selected colour; without one nothing opens.
void openLiveStock(components::View &owner, const QString &artigo, const std::optional<QString> &cor,
                   StockPicked picked = {});

} // namespace views
