#pragma once
// The one application object of the benchmarks, set up as the program is
// (offscreen unless a platform is asked for), made on first use and
// destroyed by the benchmarks' main before the program's static objects:
// destroyed among them, it would use Qt's font cache after its end.

#include <QApplication>
#include <memory>

#include "application.h"
#include "start_up.h"

inline std::unique_ptr<tarvolin::Application>& BenchApplication() {
  static std::unique_ptr<tarvolin::Application> application;
  return application;
}

inline void EnsureBenchApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarvolin_bench";
  static char* argv[] = {name, nullptr};
  BenchApplication() = std::make_unique<tarvolin::Application>(argc, argv);
  tarvolin::PrepareApplication(*BenchApplication());
}
