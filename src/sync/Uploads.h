#pragma once

#include "sync/Procedure.h"

namespace synchronisation {

/// Sends what was made or changed on the device: the clients, then the addresses, then the orders one by one
/// and, beside them, the appointments. Each step needs the keys that the answer before it gave.
void upload(Procedure &procedure);
inline constexpr int uploadLines = 4;

} // namespace synchronisation
