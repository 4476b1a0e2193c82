#pragma once
// The goals of a bench. Each figure measured is kept with its goal; Verdict prints every figure beside
// its goal and gives the bench's exit status: 0 when each goal was met, 1 when one was missed or nothing
// was measured (a bench that measured nothing has not shown its goals met). bench/run_all.sh reads it.
#include <string>
#include <vector>

namespace bench {

void AtMost(const std::string& figure, double value, double goal, const std::string& unit = {});
void AtLeast(const std::string& figure, double value, double goal, const std::string& unit = {});
// A figure shown for what it tells, without a goal.
void Shown(const std::string& figure, double value, const std::string& unit = {});

int Verdict();

// Google Benchmark's run of the benchmarks registered, then the verdict.
int RunBenchmarks(int argc, char** argv);

// The CPU time of the process so far, in seconds.
double CpuSeconds();

// The median; 0 of none.
double Median(std::vector<double> values);

}  // namespace bench
