/*
 * Starts a program and reads its error output until the scene graph's timing log, switched on
 * here, shows that a frame was drawn.
 */
#include "support/Program.h"

QString startUntilFirstFrame(QProcess &process, const QString &program, const QStringList &arguments)
{
    const QString frameLog = "qt.scenegraph.time.renderloop";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_LOGGING_RULES", frameLog + "=true");
    process.setProcessEnvironment(environment);
    // Both waitForReadyRead and readAll follow the current read channel, and Qt logs to standard
    // error.
    process.setReadChannel(QProcess::StandardError);
    process.start(program, arguments);

    QString output;
    while (!output.contains(frameLog)) {
        // This is also false when the program ends or stays silent for the default timeout.
        if (!process.waitForReadyRead())
            throw std::runtime_error((program + " drew no frame: " + output).toStdString());
        output += process.readAll();
    }
    return output.left(output.indexOf(frameLog));
}
