// Measures the library against one reference in the same run, and ends with the ratios.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <thread>
#include <vector>

#include "Reading.h"
#include "RunningHost.h"
#include "SleepingThread.h"
#include "lumetric/Platform/Coding/Encode.h"

namespace lumetric::bench {
namespace {

using Steady = std::chrono::steady_clock;

const Reading reading;

void encode(benchmark::State& state, std::string (*encoder)(const ReadEvent::Model&)) {
  const ReadEvent::Model model = reading.model();
  for ([[maybe_unused]] const auto round : state) {
    benchmark::DoNotOptimize(encoder(model));
  }
  state.counters["bytes"] = static_cast<double>(encoder(model).size());
}

Seconds median(std::vector<Seconds>& times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

template <class Operation>
Seconds timeOf(Operation operation) {
  const auto start = Steady::now();
  operation();
  return Steady::now() - start;
}

/// The median time inside the call, in a burst. It includes one reading of the clock.
void call(benchmark::State& state, RunningHost* host, std::size_t calls) {
  std::vector<Seconds> times(calls);
  for ([[maybe_unused]] const auto round : state) {
    for (Seconds& time : times) {
      time = timeOf([host] { reading.emit(host->tracker()); });
    }
    state.SetIterationTime(median(times).count());
    host->deliver(times.size());
  }
}

/// The same after a pause, which adds the waking of the access queue's thread. In turn with each
/// call, and after the same pause, it times the floor: handing the same records to a sleeping
/// thread of the bench's own. Its median, in seconds, is the counter "floor".
void pacedCall(benchmark::State& state, RunningHost* host, std::size_t calls, Seconds pause) {
  SleepingThread thread;
  std::vector<Seconds> times(calls);
  std::vector<Seconds> floors(calls);
  for ([[maybe_unused]] const auto round : state) {
    for (std::size_t index = 0; index < calls; ++index) {
      std::this_thread::sleep_for(pause);
      times[index] = timeOf([host] { reading.emit(host->tracker()); });
      std::this_thread::sleep_for(pause);
      floors[index] = timeOf([&thread] { reading.handOff(thread); });
    }
    state.SetIterationTime(median(times).count());
    state.counters["floor"] = median(floors).count();
    host->deliver(times.size());
  }
}

/// The time for each event, from the first call until the collector has them all.
void deliver(benchmark::State& state, RunningHost* host, int rounds, int eventsPerFlush) {
  for ([[maybe_unused]] const auto iteration : state) {
    const auto start = Steady::now();
    for (int round = 0; round < rounds; ++round) {
      for (int event = 0; event < eventsPerFlush; ++event) {
        reading.emit(host->tracker());
      }
      host->deliver(eventsPerFlush);
    }
    state.SetIterationTime(Seconds(Steady::now() - start).count() / (rounds * eventsPerFlush));
  }
}

/// Prints as usual, and keeps each benchmark's median in seconds, and the median of each of its
/// counters as "benchmark/counter".
class MedianReporter final : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        const std::string& name = run.run_name.function_name;
        medians_[name] =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters) {
          medians_[name + "/" + counter] = value;
        }
        ConsoleReporter::ReportRuns({run});
      }
    }
  }

  void printRatio(const char* name, const char* measured, const char* reference) const {
    if (medians_.contains(measured) && medians_.contains(reference)) {
      std::printf("%s %.3f\n", name, medians_.at(measured) / medians_.at(reference));
    }
  }

  void printMicroseconds(const char* name, const char* measured) const {
    if (medians_.contains(measured)) {
      std::printf("%s %.2f\n", name, medians_.at(measured) * 1e6);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

/// Of this whole process, which has run every benchmark and also holds the collector.
double peakResidentMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes / 1024;
}

void run() {
  using benchmark::RegisterBenchmark;
  RunningHost host;
  RegisterBenchmark("reference", encode, encodeThroughATree)->MinTime(0.2)->Repetitions(7);
  RegisterBenchmark("encode", encode, encodeJSON<ReadEvent::Model>)->MinTime(0.2)->Repetitions(7);
  const auto repeat = [](benchmark::internal::Benchmark* timedByItself, int times) {
    timedByItself->UseManualTime()->Iterations(1)->Repetitions(times);
  };
  repeat(RegisterBenchmark("call", call, &host, 1000), 21);
  repeat(RegisterBenchmark("pacedCall", pacedCall, &host, 100, std::chrono::milliseconds(3)), 7);
  repeat(RegisterBenchmark("deliver20k", deliver, &host, 1, 20'000), 7);
  repeat(RegisterBenchmark("deliver200k", deliver, &host, 20, 10'000), 3);

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n");
  reporter.printRatio("caller_ratio", "call", "reference");
  reporter.printRatio("paced_caller_ratio", "pacedCall", "reference");
  reporter.printRatio("paced_floor_ratio", "pacedCall", "pacedCall/floor");
  reporter.printMicroseconds("paced_floor_us", "pacedCall/floor");
  reporter.printRatio("encode_ratio", "encode", "reference");
  reporter.printRatio("delivered_ratio", "deliver20k", "reference");
  reporter.printRatio("growth_ratio", "deliver200k", "deliver20k");
  std::printf("peak_rss_mib %.1f\n", peakResidentMiB());
}

}  // namespace
}  // namespace lumetric::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 2;
  }
  lumetric::bench::run();
  benchmark::Shutdown();
}
