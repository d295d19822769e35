/*
 * Allows active clients outright, and inactive ones on a nonzero global flag.
 */
#include "orders/Rights.h"

#include "Classes/VariaveisGlobais.h"

namespace orders {

bool mayStartOrder(const dao::Cliente &cliente)
{
    return cliente.isActive() || varGlobal().podeCriarEncCliInativo() != 0;
}

} // namespace orders
