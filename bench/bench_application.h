#pragma once
// The one application object of the benchmarks, set up as the program is
// (offscreen unless a platform is asked for), made on first use.

#include <QApplication>

#include "application.h"
#include "start_up.h"

inline void EnsureBenchApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "tarvolin_bench";
  static char* argv[] = {name, nullptr};
  static tarvolin::Application application(argc, argv);
  tarvolin::PrepareApplication(application);
}
