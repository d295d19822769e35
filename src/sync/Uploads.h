#pragma once

#include "sync/Procedure.h"

namespace synchronisation {

/// Sends what was made or changed on the device: the clients, then the addresses, then the orders one by one
/// and, beside them, the appointments. Each step needs the keys that the answer before it gave.
/// `afterClients` runs once the clients have gone, or at once while an earlier procedure's upload holds the
/// lane, unless the procedure has failed or been abandoned by then.
void upload(Procedure &procedure, const Procedure::Step &afterClients = {});
inline constexpr int uploadLines = 4;

} // namespace synchronisation
