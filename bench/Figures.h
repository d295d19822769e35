#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <limits>

/// Every benchmark yields one figure and holds it to a limit: a fixed one, or a multiple of the floor, which
/// is the least that the same work can cost on this machine at this moment.
namespace bench {

/// Something to time.
struct Work
{
    std::function<void()> run;
    std::function<void()> prepare; ///< Optional: done before every run, and not timed.
};

/// The figure is the median time of the work.
void withinLimit(benchmark::State &state, std::chrono::milliseconds limit, const Work &work);

/// The work and its floor take turns, so that a busy machine slows both alike.
void withinFloor(benchmark::State &state, double times, const Work &work, const Work &floor);

/// The same with a floor of several parts, such as reading an answer and storing its rows, which take turns
/// too. The last part is also a floor of its own: the figure is held to `timesTheLast` times it as well, and
/// the table shows that second ratio beside the first.
void withinFloor(benchmark::State &state, double times, const Work &work, const std::vector<Work> &floor,
                 double timesTheLast);

/// The limit of a figure that is shown beside the others and held to none.
inline constexpr double noLimit = std::numeric_limits<double>::infinity();

/// For a figure that is no time. `measure` is called once for every run, and the greatest result counts.
void withinAmount(benchmark::State &state, double limit, const char *unit,
                  const std::function<double()> &measure);

/// Registers a function that calls one of the above: `BENCHMARK(clientSearch)->Apply(bench::runs<15>)`.
template <int count>
void runs(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Iterations(count)->UseManualTime()->Unit(benchmark::kMillisecond);
}

/// Runs the benchmarks that the command line selects, and closes with a table of their figures. False when
/// one missed its limit.
bool measureAll();

} // namespace bench
