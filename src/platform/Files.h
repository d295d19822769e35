#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

/// The whole file, or nothing when it is missing or unreadable.
std::optional<QByteArray> readFile(const QString &path);

/// Replaces the file in one step, creating its folder first. After a failure the old file is still whole.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &content);

} // namespace platform
