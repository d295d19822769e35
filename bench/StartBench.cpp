/*
 * Measures how long the program, run as a process of its own on the large store, takes to its
 * first frame, against a floor of the same wait for an empty window.
 */
#include "Figures.h"
#include "Stores.h"
#include "platform/Device.h"
#include "support/Demonstration.h"
#include "support/Program.h"

namespace {

void startToFirstFrame(benchmark::State &state)
{
    bench::useLargeStore();
    setUpRepresentative();

    QProcess process;
    const auto stop = [&] {
        process.kill();
        process.waitForFinished();
    };
    // The new process shares no globals with this one, so it has to be told the directory.
    const QStringList arguments{"--storage", platform::device().storageDirectory};
    bench::withinFloor(state, 2, {[&] { startUntilFirstFrame(process, OLVAMO_PROGRAM, arguments); }, stop},
                       {[&] { startUntilFirstFrame(process, OLVAMO_EMPTY_WINDOW); }, stop});
    stop();
}
BENCHMARK(startToFirstFrame)->Apply(bench::runs<11>);

} // namespace
