#pragma once

#include "dao/records/Enums.h"
#include "panels/charts/ChartData.h"

namespace views {

/// The totals of each month, with a series for each of the last `years` years, this one first. They are the
/// client's, or everybody's for an empty code.
ChartFigures monthlyTotals(const QString &cliente, dao::Origem origem, int years);

} // namespace views
