#include "settings/DeviceIdentifier.h"

#include "platform/Device.h"

#include <QRegularExpression>

namespace settings {

bool identifiesDevice(const QString &address)
{
    QString digits = address;
    digits.remove(QRegularExpression("[:.-]"));
    static const QRegularExpression zeros("^0*$");
    return !zeros.match(digits).hasMatch() && digits.compare("020000000000", Qt::CaseInsensitive) != 0;
}

QString hardwareIdentifier()
{
    const QStringList addresses = platform::device().hardwareAddresses();
    for (const int card : {1, 0}) {
        if (identifiesDevice(addresses.value(card)))
            return addresses[card];
    }
    return "";
}

QString momentIdentifier()
{
    const QDateTime now = platform::device().now();
    const int daysSinceSunday = now.date().dayOfWeek() % 7;
    return QString::asprintf("%d_%d_%d_%d_%d_%d_%d", now.date().year(), now.date().month(), daysSinceSunday,
                             now.time().hour(), now.time().minute(), now.time().second(), now.time().msec());
}

QString newDeviceIdentifier()
{
    const QString hardware = platform::isIos() ? "" : hardwareIdentifier();
    return hardware.isEmpty() ? momentIdentifier() : hardware;
}

} // namespace settings
