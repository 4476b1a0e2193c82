// Loaded first into the host (LD_PRELOAD) by the tests that compare its prints with kept fixtures: the
// wall clock reads the day the fixtures were printed, 2026-12-16, at its hour and minutes from noon UTC
// on, so that a print that shows today's date prints the same on any day. Other clocks are left as they
// run.
#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

namespace {

constexpr time_t kMeioDia = 1797422400;  // 2026-12-16 12:00:00 UTC

// Noon of the day plus the real time past the hour: the day is the same in any time zone but the
// farthest ones.
time_t NoDia(time_t real) { return kMeioDia + real % 3600; }

}  // namespace

extern "C" int clock_gettime(clockid_t relogio, timespec* agora) {
  using Real = int (*)(clockid_t, timespec*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "clock_gettime"));
  const int r = real(relogio, agora);
  if (r == 0 && agora && (relogio == CLOCK_REALTIME || relogio == CLOCK_REALTIME_COARSE))
    agora->tv_sec = NoDia(agora->tv_sec);
  return r;
}

extern "C" int gettimeofday(timeval* agora, void* zona) {
  using Real = int (*)(timeval*, void*);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "gettimeofday"));
  const int r = real(agora, zona);
  if (r == 0 && agora) agora->tv_sec = NoDia(agora->tv_sec);
  return r;
}

extern "C" time_t time(time_t* agora) {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  if (agora) *agora = t.tv_sec;
  return t.tv_sec;
}
