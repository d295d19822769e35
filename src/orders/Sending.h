#pragma once

#include <memory>

namespace orders {

/// Keeps an order marked as on its way to the back office for as long as a copy lives. Its answer marks the
/// order as sent just as it went, so nothing may change it meanwhile.
using Sending = std::shared_ptr<const void>;

[[nodiscard]] Sending sending(int nEncomenda);
bool isBeingSent(int nEncomenda);

} // namespace orders
