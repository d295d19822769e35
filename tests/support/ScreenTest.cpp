/*
 * Runs the application inside the sandbox while a message handler turns warnings into test
 * failures. A restart goes through stop, a reset of the process state and a new start with the
 * same window size.
 */
#include "support/ScreenTest.h"

#include "Classes/Settings.h"
#include "Classes/VariaveisGlobais.h"
#include "settings/ConfFile.h"

#include <iostream>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else
        ADD_FAILURE() << message.toStdString();
}

} // namespace

ScreenTest::ScreenTest() : m_previousHandler(qInstallMessageHandler(failOnWarning)) {}

ScreenTest::~ScreenTest()
{
    // Stopping comes first so that warnings given while the application closes still fail the
    // test.
    stop();
    qInstallMessageHandler(m_previousHandler);
}

void ScreenTest::startAtHome(QSize size, const QString &language)
{
    conf::load();
    settings::ConfFile::update({{"lingua", language}});
    varGlobal().Lingua = QString();
    varGlobal().SincroFeita = true;
    start(size);
}

void ScreenTest::restart()
{
    const QSize size = window().size();
    stop();
    restartProcess();
    start(size);
}

void ScreenTest::screenshot(const QString &name)
{
    const QString directory = qEnvironmentVariable("OLVAMO_SCREENSHOTS");
    if (directory.isEmpty())
        return;
    const QFileInfo file(QDir(directory), name + ".png");
    // A name may hold a directory, as "phone-de_DE/ClientesLista" does, so it is made first.
    file.dir().mkpath(".");
    EXPECT_TRUE(window().grabWindow().save(file.filePath()));
}
