#include "support/Program.h"
#include "platform/Device.h"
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

TEST_F(Program, TellsItsVersion)
{
    QProcess process;
    process.start(OLVAMO_PROGRAM, {"--version"});
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_EQ(process.readAllStandardOutput(), "olvamo 1.5.1\n");
}

} // namespace
