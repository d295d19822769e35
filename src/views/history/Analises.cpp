/*
 * Stores the chosen origin in varGlobal, then opens the chart screen for it.
 */
#include "views/history/Analises.h"

#include "Classes/VariaveisGlobais.h"
#include "views/Routes.h"

namespace views {

void Analises::openChart(dao::Origem origem)
{
    varGlobal().tipoAnalise = origem;
    push(routes::VendasGrafico);
}

} // namespace views
