#pragma once

#include "sync/Procedure.h"

namespace synchronisation {

/// Stores the orders that the back office has prepared for this device, one a call, and reports their number.
void receiveOrders(Procedure &procedure);
inline constexpr int receivedOrdersLines = 1;

} // namespace synchronisation
