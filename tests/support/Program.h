#pragma once

#include <QProcess>

/// Starts a Qt Quick program offscreen and returns once it has drawn its first frame, with whatever else it
/// wrote to its error output until then. Throws when no frame comes.
QString startUntilFirstFrame(QProcess &process, const QString &program, const QStringList &arguments = {});
