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

/// The median time inside the call. It includes one reading of the clock, and after a pause the
/// waking of the access queue.
void call(benchmark::State& state, RunningHost* host, std::size_t calls, Seconds pause) {
  std::vector<Seconds> times(calls);
  for ([[maybe_unused]] const auto round : state) {
    for (Seconds& time : times) {
      std::this_thread::sleep_for(pause);
      const auto start = Steady::now();
      reading.emit(host->tracker());
      time = Steady::now() - start;
    }
    std::sort(times.begin(), times.end());
    state.SetIterationTime(times[times.size() / 2].count());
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

/// Prints as usual, and keeps each benchmark's median.
class MedianReporter final : public benchmark::ConsoleReporter {
 public:
  MedianReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name == "median") {
        medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns({run});
      }
    }
  }

  void printRatio(const char* name, const char* measured, const char* reference) const {
    if (medians_.contains(measured) && medians_.contains(reference)) {
      std::printf("%s %.3f\n", name, medians_.at(measured) / medians_.at(reference));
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
  repeat(RegisterBenchmark("call", call, &host, 1000, Seconds::zero()), 21);
  repeat(RegisterBenchmark("pacedCall", call, &host, 100, std::chrono::milliseconds(3)), 7);
  repeat(RegisterBenchmark("deliver20k", deliver, &host, 1, 20'000), 7);
  repeat(RegisterBenchmark("deliver200k", deliver, &host, 20, 10'000), 3);

  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n");
  reporter.printRatio("caller_ratio", "call", "reference");
  reporter.printRatio("paced_caller_ratio", "pacedCall", "reference");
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
