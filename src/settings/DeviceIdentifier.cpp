#include "settings/DeviceIdentifier.h"

#include "platform/Device.h"

namespace settings {

QString hardwareIdentifier()
{
    const QStringList addresses = platform::device().hardwareAddresses();
    return addresses.value(1).isEmpty() ? addresses.value(0, "") : addresses[1];
}

QString newDeviceIdentifier()
{
    if (!platform::isIos())
        return hardwareIdentifier();
    const QDateTime now = platform::device().now();
    const int daysSinceSunday = now.date().dayOfWeek() % 7;
    return QString::asprintf("%d_%d_%d_%d_%d_%d_%d", now.date().year(), now.date().month(), daysSinceSunday,
                             now.time().hour(), now.time().minute(), now.time().second(), now.time().msec());
}

} // namespace settings
