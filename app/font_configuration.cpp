#include "font_configuration.h"

#ifdef TARVOLIN_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <mutex>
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
  if (loader().joinable()) loader().join();
}

#else

int& StartReadingFontConfiguration(int& argc) { return argc; }
void WaitForFontConfiguration() {}

#endif

}  // namespace tarvolin
