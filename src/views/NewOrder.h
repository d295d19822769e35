#pragma once

#include "Classes/Traducoes.h"
#include "Classes/VariaveisGlobais.h"
#include "components/Screen.h"
#include "dao/records/Encomenda.h"
#include "orders/Rights.h"
#include "views/Routes.h"

// How every screen starts an order or a quote. An area that does so links `olvamo_orders`.
namespace views {

/// Whether an order or a quote may be started for the client. When not, the screen says why.
[[nodiscard]] inline bool confirmMayStartOrder(components::Screen &screen, const dao::Cliente &cliente)
{
    if (orders::mayStartOrder(cliente))
        return true;
    screen.alert(Traduz("trad.ClienteInativoSemEncomendas"));
    return false;
}

/// Opens the order editor with a new order or quote for the client, or says why it may not.
inline void startOrder(components::Screen &screen, const dao::Cliente &cliente, dao::TipoDossie tipo)
{
    if (!confirmMayStartOrder(screen, cliente))
        return;
    varGlobal().TipoDossie = tipo;
    screen.push(routes::Encomenda, {.cliente = cliente.codigo, .Accao = dao::Accao::Inserir});
}

} // namespace views
