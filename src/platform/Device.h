#pragma once

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

/// Everything the application asks of the machine it runs on. A new one describes the real machine;
/// tests replace the members they care about.
struct Device
{
    Device();

    QString storageDirectory;
    QString userDirectory;
    QString systemName;
    /// Whether an application may write folders outside its own storage, such as another application's photo
    /// cache under Android/data or a folder at the top of the memory card: only Android before 11 lets it.
    bool sharedFoldersWritable;

    /// One text for each network interface, in the system's order; empty where it has no address.
    std::function<QStringList()> hardwareAddresses;
    std::function<QDateTime()> now;
    /// Whether the file system that holds the path takes no writes, as one that the system has made read-only
    /// after a fault does.
    std::function<bool(const QString &path)> isReadOnly;
    /// Hands a "mailto:" or "tel:" address to the device. That takes Qt Gui, so main() supplies it.
    std::function<void(const QUrl &)> openLink;
    std::function<void()> exit;
};

Device &device();

bool isIos();
QDate today();

/// The path of a file in the application storage directory.
QString storagePath(const QString &fileName);

QString getAppVersion();

} // namespace platform
