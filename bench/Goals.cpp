/*
 * Keeps every figure a bench reports, with its goal, in one process-wide list, then prints them
 * and turns them into the exit status. Benches add figures through AtMost, AtLeast or Shown after
 * measuring and call Verdict once at the end, as RunBenchmarks does after Google Benchmark's run.
 */
#include "bench/Goals.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace bench {

namespace {

enum class Kind { AtMost, AtLeast, Shown };

struct Figure {
  std::string name;
  double value, goal;
  std::string unit;
  Kind kind;

  // Goals are inclusive: 1.2 against an AtMost goal of 1.2 is met. Shown figures always count as
  // met.
  bool Met() const { return kind == Kind::Shown || (kind == Kind::AtMost ? value <= goal : value >= goal); }
};

// The function-local static exists before the first figure is added, whatever order static objects
// are built in.
std::vector<Figure>& Figures() {
  static std::vector<Figure> figures;
  return figures;
}

}  // namespace

void AtMost(const std::string& figure, double value, double goal, const std::string& unit) {
  Figures().push_back({figure, value, goal, unit, Kind::AtMost});
}

void AtLeast(const std::string& figure, double value, double goal, const std::string& unit) {
  Figures().push_back({figure, value, goal, unit, Kind::AtLeast});
}

void Shown(const std::string& figure, double value, const std::string& unit) {
  Figures().push_back({figure, value, 0, unit, Kind::Shown});
}

int Verdict() {
  bool met = !Figures().empty();
  for (const Figure& f : Figures()) {
    // The loop goes on after a miss, so every figure is still printed.
    met = met && f.Met();
    if (f.kind == Kind::Shown) {
      std::printf("  %-58s %12.3f %-6s\n", f.name.c_str(), f.value, f.unit.c_str());
      continue;
    }
    std::printf("  %-58s %12.3f %-6s goal %s %.3f: %s\n", f.name.c_str(), f.value, f.unit.c_str(),
                f.kind == Kind::AtMost ? "at most" : "at least", f.goal, f.Met() ? "met" : "MISSED");
  }
  if (Figures().empty()) std::printf("  nothing was measured\n");
  std::fflush(stdout);
  return met ? 0 : 1;
}

int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return Verdict();
}

double CpuSeconds() {
  timespec t{};
  // Counts the CPU time of every thread in the process, not wall time.
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  // {3,1,2} sorts to {1,2,3} and gives 2; {4,1,3,2} gives (2+3)/2 = 2.5.
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace bench
