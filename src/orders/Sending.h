#pragma once

#include "dao/UnderWay.h"

namespace orders {

/// Keeps an order marked as on its way to the back office for as long as a copy lives. Its answer marks the
/// order as sent just as it went, so nothing may change it meanwhile.
using Sending = dao::Sending;

[[nodiscard]] Sending sending(int nEncomenda);
bool isBeingSent(int nEncomenda);

} // namespace orders
