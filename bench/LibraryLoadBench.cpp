// What loading libtalvoprint.so costs a host, against what the host's own start costs.
//
// Each measure runs in a fresh process of this program (the platform and Qt linked in, as a host has
// them): it makes the QApplication as a host would, reads its CPU time so far (the baseline: process
// start, Qt, the platform), then loads the library (dynamic linking, static data, every unit's
// initialization and the main block) and reads the CPU time of that load.
//
// The library's load makes its search and error forms, and the first widgets a process makes set up
// Qt's styles and fonts, a cost that a host with its own window up has already paid. So the load is
// measured twice, in paired runs: in a host that has made no widget yet, and in a host that has made
// a form of the same kinds of widget (toolbar, line edit, grid, buttons, text box) before it loads
// the library, which leaves the library's own part: that is the figure against the goal.
//
// With TALVO_LOAD_COMPARE set to the folder of another build's libtalvoprint.so and libtalvoplatform.so
// (an earlier commit's, say), each iteration also loads that build in the same way, and the figures of
// both are printed side by side.
#include "bench/Goals.h"
#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A host's own form, made and freed before it loads the library.
void HostForm() {
  QDialog form;
  QToolBar toolbar(&form);
  toolbar.addWidget(new QPushButton(QStringLiteral("OK")));
  QLineEdit edit(QStringLiteral("host"), &form);
  QTableView grid(&form);
  QPlainTextEdit text(QStringLiteral("host"), &form);
}

// The child: prints "baseline load" in seconds of CPU.
int Child(bool hostForm, const char* path) {
  ui::EnsureQApplication();
  if (hostForm) HostForm();
  const double start = CpuSeconds();
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  const double loaded = CpuSeconds();
  if (!library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  std::printf("%.9f %.9f\n", start, loaded - start);
  std::fflush(stdout);
  // The host's protocol before the unload.
  if (auto* libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit"))) libExit();
  dlclose(library);
  return 0;
}

const char* g_self = nullptr;

struct Figures {
  std::vector<double> baseline, cold, ours, other;
};

Figures& Measured() {
  static Figures figures;
  return figures;
}

// The folder of the build to compare with, or empty.
QString CompareFolder() { return qEnvironmentVariable("TALVO_LOAD_COMPARE"); }

// Runs one child; false when it failed. With a folder, the child loads that folder's build.
bool RunChild(const char* mode, double& baseline, double& load, const QString& folder = {}) {
  QProcess child;
  QStringList arguments{QString::fromLatin1(mode)};
  if (!folder.isEmpty()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder);
    child.setProcessEnvironment(environment);
    arguments << folder + QStringLiteral("/libtalvoprint.so");
  }
  child.start(QString::fromLocal8Bit(g_self), arguments);
  return child.waitForFinished(60000) && child.exitCode() == 0 &&
         std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf", &baseline, &load) == 2;
}

void LibraryLoad(benchmark::State& state) {
  for (auto _ : state) {
    double baseline = 0, cold = 0, unused = 0, ours = 0;
    if (!RunChild("--child", baseline, cold) || !RunChild("--child-host-form", unused, ours)) {
      state.SkipWithError("a child process failed");
      return;
    }
    if (!CompareFolder().isEmpty()) {
      double other = 0;
      if (!RunChild("--child-host-form", unused, other, CompareFolder())) {
        state.SkipWithError("the child loading the build compared with failed");
        return;
      }
      Measured().other.push_back(other);
    }
    state.SetIterationTime(ours);
    Measured().baseline.push_back(baseline);
    Measured().cold.push_back(cold);
    Measured().ours.push_back(ours);
  }
}

BENCHMARK(LibraryLoad)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const char* path = argc > 2 ? argv[2] : TALVO_LIBRARY_PATH;
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child(false, path);
  if (argc > 1 && std::strcmp(argv[1], "--child-host-form") == 0) return Child(true, path);
  g_self = argv[0];
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double baseline = bench::Median(Measured().baseline) * 1e3, cold = bench::Median(Measured().cold) * 1e3,
               ours = bench::Median(Measured().ours) * 1e3;
  std::printf(
      "CPU medians: host start with Qt and the platform %.1f ms; loading libtalvoprint.so in a host "
      "without widgets %.1f ms (%.2fx the baseline), in a host with its form made %.1f ms: "
      "our part, goal under 20 ms\n",
      baseline, cold, baseline > 0 ? cold / baseline : 0.0, ours);
  if (!Measured().other.empty())
    std::printf("the build in %s, loaded in the same runs in a host with its form made: %.1f ms\n",
                qPrintable(CompareFolder()), bench::Median(Measured().other) * 1e3);
  if (!Measured().ours.empty())
    bench::AtMost("loading libtalvoprint.so in a host with its form made, CPU", ours, 20, "ms");
  return bench::Verdict();
}
