#include "platform/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

std::optional<QByteArray> readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QSaveFile file(path);
    // Without the flush, Qt overlooks a full disk and commits a file that is cut short.
    return QFileInfo(path).dir().mkpath(".") && file.open(QIODevice::WriteOnly)
           && file.write(content) == content.size() && file.flush() && file.commit();
}

} // namespace platform
