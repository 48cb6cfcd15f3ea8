/*
 * Reads the monotonic clock and the process's peak memory, the latter through psapi on Windows and
 * getrusage elsewhere.
 */
#include "first_paint.h"

#ifdef _WIN32
// psapi.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on
#else
#include <sys/resource.h>
#endif

#include <ctime>

namespace tarvolin {

double MonotonicSeconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long PeakRssKib() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  // Windows counts bytes: 2097152 becomes 2048 KiB.
  return static_cast<long>(counters.PeakWorkingSetSize / 1024);
#else
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Linux already gives ru_maxrss in KiB, so nothing is divided.
  return u.ru_maxrss;
#endif
}

}  // namespace tarvolin
