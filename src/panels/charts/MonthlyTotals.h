#pragma once

#include "dao/DocumentoDAO.h"
#include "panels/charts/ChartData.h"

namespace views {

/// A year's totals by the year.
using YearTotals = QHash<int, dao::DocumentoDAO::ValoresAno>;

/// The totals of each month, with a series for each of the last `years` years, this one first. They are the
/// client's, or everybody's for an empty code. A year found in `read` is taken from there, and each year read
/// from the store is added to it: a chart that shows more years reads only those it did not show.
ChartFigures monthlyTotals(const QString &cliente, dao::Origem origem, int years, YearTotals &read);

} // namespace views
