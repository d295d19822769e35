/*
 * Describes the real machine in one shared `Device`, through which `today`, `isIos` and
 * `storagePath` go at each call, so a replaced member takes effect at once. The directories and
 * the system name are read once, at construction, while the clock, the hardware addresses and the
 * read-only test are asked afresh each time.
 */
#include "platform/Device.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkInterface>
#include <QOperatingSystemVersion>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>

namespace platform {
namespace {

QStringList systemHardwareAddresses()
{
    QStringList addresses;
    for (const QNetworkInterface &card : QNetworkInterface::allInterfaces()) {
        // The loopback interface reports zeros, which identify no device.
        addresses << (card.flags() & QNetworkInterface::IsLoopBack ? QString("") : card.hardwareAddress());
    }
    return addresses;
}

} // namespace

Device::Device()
    : storageDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
      userDirectory(QDir::homePath()),
      systemName(QSysInfo::productType() == "ios" ? "iPhone OS" : QSysInfo::prettyProductName()),
      sharedFoldersWritable(QOperatingSystemVersion::currentType() == QOperatingSystemVersion::Android
                            && QOperatingSystemVersion::current() < QOperatingSystemVersion::Android11),
      hardwareAddresses(systemHardwareAddresses),
      now([] { return QDateTime::currentDateTime(); }),
      isReadOnly([](const QString &path) {
          // A path for which no volume is found is not reported as read-only.
          const QStorageInfo storage(path);
          return storage.isValid() && storage.isReadOnly();
      }),
      openLink([](const QUrl &) {}),
      exit([] { QCoreApplication::exit(); })
{
}

Device &device()
{
    // Built at the first call. `AppDataLocation` depends on the application's name, so a name set
    // after that does not reach `storageDirectory`.
    static Device instance;
    return instance;
}

bool isIos()
{
    // Matches the "iPhone OS" that the constructor puts in place of the product name.
    return device().systemName.startsWith("iP");
}

QDate today()
{
    return device().now().date();
}

QString storagePath(const QString &fileName)
{
    return QDir(device().storageDirectory).filePath(fileName);
}

QString getAppVersion()
{
    return OLVAMO_VERSION;
}

} // namespace platform
