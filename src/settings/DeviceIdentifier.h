#pragma once

#include <QString>

namespace settings {

/// Whether a hardware address tells this device from others: not none, not all zeros, and not the fixed
/// 02:00:00:00:00:00 that Android gives every application in place of the real one.
bool identifiesDevice(const QString &address);

/// The address of the second network interface (the first is usually the loopback), or the first one's when
/// there is no second or its address identifies no device. Empty when neither identifies the device.
QString hardwareIdentifier();

/// The present moment, for a device that gives no hardware address: "2014_2_0_8_5_3_7" on Sunday 9 February
/// 2014 at 08:05:03.007.
QString momentIdentifier();

/// The identifier for a new settings file. iOS gives no hardware address, and Android none that identifies
/// the device, so there it is the present moment.
QString newDeviceIdentifier();

} // namespace settings
