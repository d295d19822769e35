#pragma once

#include "components/View.h"
#include "orders/Draft.h"

namespace views {

/// Asks for a recipient and has the back office e-mail the order as it is stored. The outcome is shown when
/// it arrives, over whichever screen is there by then.
void offerEmail(components::View &owner, components::Navigator &navigator, const orders::Draft &draft);

} // namespace views
