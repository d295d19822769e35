#pragma once

#include "dao/records/Cliente.h"

namespace orders {

/// Whether an order or a quote may be started for the client: for an inactive one, that takes the back
/// office's leave.
bool mayStartOrder(const dao::Cliente &cliente);

} // namespace orders
