/*
 * Runs the built program as a separate process, on the sandbox's storage directory, and judges it
 * by its output and the files it leaves. A started program does not end by itself, so the tests
 * kill it and wait for its end.
 */
#include "support/Program.h"
#include "dao/GlobalDAO.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "settings/ConfFile.h"
#include "support/Sandbox.h"

namespace {

using Program = Sandbox;

TEST_F(Program, DrawsItsFirstScreenWithoutComplaintInTheGivenStorage)
{
    QProcess process;
    EXPECT_EQ(
        startUntilFirstFrame(process, OLVAMO_PROGRAM, {"--storage", platform::device().storageDirectory}),
        "");
    EXPECT_EQ(settings::ConfFile::read().value().text("lingua"), "pt_BR");
    process.kill();
    process.waitForFinished();
}

TEST_F(Program, RemovesWhatAnExchangeKilledMidwayLeft)
{
    // Fourteen files in all: the answer, three databases with three companions each, and the
    // replaced database.
    QStringList leftovers = {dao::GlobalDAO::answerPath()};
    // With what SQLite keeps beside them, and what earlier versions put together beside the database.
    for (const QString &path : {dao::GlobalDAO::sendingPath(), dao::GlobalDAO::receivedPath(),
                                dao::GlobalDAO::databasePath() + ".built"})
        leftovers << path << path + "-wal" << path + "-shm" << path + "-journal";
    leftovers << dao::GlobalDAO::databasePath() + ".replaced";
    for (const QString &path : leftovers)
        ASSERT_TRUE(platform::writeFile(path, "half"));
    QProcess process;
    startUntilFirstFrame(process, OLVAMO_PROGRAM, {"--storage", platform::device().storageDirectory});
    // The check comes right after the first frame, so the files must be gone by then.
    for (const QString &path : leftovers)
        EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    process.kill();
    process.waitForFinished();
}

TEST_F(Program, TellsItsVersion)
{
    QProcess process;
    process.start(OLVAMO_PROGRAM, {"--version"});
    ASSERT_TRUE(process.waitForFinished());
    // The output is compared whole, line end included, so a new version number has to be entered
    // here too.
    EXPECT_EQ(process.readAllStandardOutput(), "olvamo 1.5.1\n");
}

} // namespace
