#include "font_configuration.h"

#ifdef TARVOLIN_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <mutex>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#endif

namespace tarvolin {

#ifdef TARVOLIN_HAS_FONTCONFIG
namespace {

std::mutex& loaderMutex() {
  static std::mutex m;
  return m;
}

std::thread& loader() {
  static std::thread t;
  return t;
}

bool& started() {
  static bool s = false;
  return s;
}

}  // namespace

int& StartReadingFontConfiguration(int& argc) {
  const std::lock_guard<std::mutex> lock(loaderMutex());
  if (!started()) {
    started() = true;
    // FcInit builds the process's one current configuration. Should Qt ask
    // for it before this thread is done, fontconfig builds it there too and
    // keeps the first one finished: the same configuration either way.
    try {
      loader() = std::thread([] { FcInit(); });
    } catch (...) {
      // No thread: Qt reads the configuration itself, as it would anyway.
    }
  }
  return argc;
}

void WaitForFontConfiguration() {
  const std::lock_guard<std::mutex> lock(loaderMutex());
  auto t0=std::chrono::steady_clock::now(); bool j=loader().joinable();
  if (loader().joinable()) loader().join();
  if (j && getenv("FCW")) fprintf(stderr, "fc wait %.2f ms\n", std::chrono::duration<double,std::milli>(std::chrono::steady_clock::now()-t0).count());
}

#else

int& StartReadingFontConfiguration(int& argc) { return argc; }
void WaitForFontConfiguration() {}

#endif

}  // namespace tarvolin
