#pragma once

#include <QString>

namespace settings {

/// The address of the second network interface (the first is usually the loopback), or the first one's when
/// there is no second or it has no address.
QString hardwareIdentifier();

/// The identifier for a new settings file. iOS gives no hardware address, so there it is the present moment.
QString newDeviceIdentifier();

} // namespace settings
