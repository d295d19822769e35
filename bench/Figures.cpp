/*
 * Times pieces of work, reduces the runs of each benchmark to one figure and judges it against a
 * limit. The `within...` functions collect the times and leave figure, limit and floors in the
 * state's counters; `Summary` gathers the finished runs and reads the same counter names back for
 * its closing table. A name changed on one side only would read as zero on the other. `measureAll`
 * joins the two and returns the verdict.
 */
#include "Figures.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The times of one piece of work, a value for each run.
class Timings
{
public:
    /// In seconds, as Google Benchmark wants them.
    double add(const Work &work)
    {
        if (work.prepare)
            work.prepare();
        const auto start = std::chrono::steady_clock::now();
        work.run();
        // Kept in milliseconds but returned in seconds: a run of 0.25 s is stored as 250.
        m_times.emplace_back(std::chrono::steady_clock::now() - start);
        return std::chrono::duration<double>(m_times.back()).count();
    }

    double median()
    {
        // Sorts in place, so the order of the runs is lost. With nine runs the median is the fifth
        // smallest; with an even number, the upper of the middle two. At least one run must have
        // been added.
        std::ranges::sort(m_times);
        return m_times[m_times.size() / 2].count();
    }

private:
    std::vector<Milliseconds> m_times;
};

void report(benchmark::State &state, double figure, double limit, const char *unit = "ms")
{
    state.counters["figure"] = figure;
    state.counters["limit"] = limit;
    state.SetLabel(unit);
}

class Summary : public benchmark::ConsoleReporter
{
public:
    Summary() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Leaves out the aggregates, such as means, that the library reports when a benchmark is
        // repeated.
        std::ranges::copy_if(runs, std::back_inserter(m_runs),
                             [](const Run &run) { return run.run_type == Run::RT_Iteration; });
    }

    /// False when a figure missed its limit.
    bool print()
    {
        std::printf("\n%-44s %13s %10s %10s %7s %12s\n", "", "figure", "floor", "limit", "ratio",
                    "2nd floor");
        // Counts the misses instead of stopping at the first, because `printLine` also prints and
        // every run needs its line.
        return std::ranges::count_if(m_runs, [](Run &run) { return !printLine(run); }) == 0;
    }

private:
    /// The ratio is to the floor where there is one, else to the limit.
    static bool printLine(Run &run)
    {
        // Looking up a counter that was not set adds it as zero, which is why `run` is not const
        // and why zero below means that there is no such floor.
        const double figure = run.counters["figure"];
        const double floor = run.counters["floor"];
        const double limit = run.counters["limit"];
        const double part = run.counters["part"];
        const double partLimit = run.counters["partLimit"];
        const double standIn = run.counters["standIn"];
        // A run that ended in an error misses whatever its figures. With a limit of 40 and a part
        // limit of 32, a figure of 35 misses too.
        const bool within = !run.error_occurred && figure <= limit && (part <= 0 || figure <= partLimit);

        std::printf("%-44s %10.1f %-2s ", run.run_name.function_name.c_str(), figure,
                    run.report_label.c_str());
        if (floor > 0)
            std::printf("%10.1f", floor);
        else
            std::printf("%10s", "");
        if (limit == noLimit)
            std::printf(" %10s %7s", "none", "");
        else
            std::printf(" %10.1f %7.2f", limit, figure / (floor > 0 ? floor : limit));
        if (part > 0)
            std::printf(" %5.2f of %4.2f", figure / part, partLimit / part);
        else if (standIn > 0)
            std::printf(" %5.2f of the stand-in's %.0f ms", figure / standIn, standIn);
        else
            std::printf(" %12s", "");
        std::printf("  %s\n", within ? "within" : "MISSED");
        return within;
    }

    std::vector<Run> m_runs;
};

} // namespace

void withinLimit(benchmark::State &state, std::chrono::milliseconds limit, const Work &work)
{
    Timings timings;
    for (auto _ : state)
        state.SetIterationTime(timings.add(work));
    report(state, timings.median(), Milliseconds(limit).count());
}

void withinFloor(benchmark::State &state, double times, const Work &work, const Work &floor)
{
    Timings ofWork;
    Timings ofFloor;
    for (auto _ : state) {
        // The floor goes first in each turn, and its time goes only to `ofFloor`, not to the
        // library.
        ofFloor.add(floor);
        state.SetIterationTime(ofWork.add(work));
    }
    state.counters["floor"] = ofFloor.median();
    report(state, ofWork.median(), times * ofFloor.median());
}

void withinFloor(benchmark::State &state, double times, const Work &work, const std::vector<Work> &floor,
                 double timesTheLast)
{
    Timings ofWork;
    std::vector<Timings> ofParts(floor.size());
    for (auto _ : state) {
        for (size_t part = 0; part < floor.size(); ++part)
            ofParts[part].add(floor[part]);
        state.SetIterationTime(ofWork.add(work));
    }
    // The floor is the sum of the parts' medians, not the median of their sums. Parts of 12 and 8
    // ms with `times` 2 and `timesTheLast` 4 give a floor of 20, a limit of 40 and a part limit of
    // 32. `floor` must not be empty, as its last part is read.
    double sum = 0;
    for (Timings &part : ofParts)
        sum += part.median();
    state.counters["floor"] = sum;
    state.counters["part"] = ofParts.back().median();
    state.counters["partLimit"] = timesTheLast * ofParts.back().median();
    report(state, ofWork.median(), times * sum);
}

void withinAmount(benchmark::State &state, double limit, const char *unit,
                  const std::function<double()> &measure)
{
    double greatest = 0;
    // The library still needs a time for each run, so the measuring itself is timed; the amount
    // goes only into `greatest`, which starts at zero.
    for (auto _ : state)
        state.SetIterationTime(Timings().add({[&] { greatest = std::max(greatest, measure()); }}));
    report(state, greatest, limit, unit);
}

bool measureAll()
{
    Summary summary;
    benchmark::RunSpecifiedBenchmarks(&summary);
    return summary.print();
}

} // namespace bench
