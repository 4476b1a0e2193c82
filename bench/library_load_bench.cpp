// What loading libtalvoprint.so costs a host, against what the host's own start costs.
//
// Each measure runs in a fresh process of this program (the platform and Qt linked in, as a host has
// them): it makes the QApplication as a host would, reads its CPU time so far (the baseline: process
// start, Qt, the platform), then loads the library (dynamic linking, static data, every unit's
// initialization and the main block) and reads the CPU time of that load: our part. The benchmark
// reports the medians of both and their ratio.

#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

double CpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The child: prints "baseline load" in seconds of CPU.
int Child()
{
    ui::EnsureQApplication();
    const double start = CpuSeconds();
    void* library = dlopen(TALVO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    const double loaded = CpuSeconds();
    if (!library) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    std::printf("%.9f %.9f\n", start, loaded - start);
    std::fflush(stdout);
    // The host's protocol before the unload.
    if (auto* libExit = reinterpret_cast<void (*)()>(dlsym(library, "LibExit")))
        libExit();
    dlclose(library);
    return 0;
}

const char* g_self = nullptr;

struct Figures {
    std::vector<double> baseline, ours;
};

Figures& Measured()
{
    static Figures figures;
    return figures;
}

void LibraryLoad(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess child;
        child.start(QString::fromLocal8Bit(g_self), {QStringLiteral("--child")});
        if (!child.waitForFinished(60000) || child.exitCode() != 0) {
            state.SkipWithError("the child process failed");
            return;
        }
        double baseline = 0, ours = 0;
        if (std::sscanf(child.readAllStandardOutput().constData(), "%lf %lf", &baseline, &ours) != 2) {
            state.SkipWithError("the child printed no figures");
            return;
        }
        state.SetIterationTime(ours);
        Measured().baseline.push_back(baseline);
        Measured().ours.push_back(ours);
    }
}

BENCHMARK(LibraryLoad)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return Child();
    g_self = argv[0];
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double baseline = Median(Measured().baseline) * 1e3, ours = Median(Measured().ours) * 1e3;
    std::printf("CPU medians: host start with Qt and the platform %.1f ms; loading libtalvoprint.so %.1f ms "
                "(%.2fx the baseline; goal under 20 ms)\n",
                baseline, ours, baseline > 0 ? ours / baseline : 0.0);
    return 0;
}
