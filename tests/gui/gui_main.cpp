// GUI tests run the real windows on the offscreen platform, set up exactly as
// the program is, on a machine whose locale is C: the program then takes the
// comma of the Russian setting as the decimal separator, whatever locale the
// developer's shell has.
#include <gtest/gtest.h>

#include "application.h"
#include "start_up.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  qputenv("LC_ALL", "C.UTF-8");
#ifdef _WIN32
  // Offscreen on Windows reads its fonts from a folder: the system's, where
  // the windows platform finds them too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
    qputenv("QT_QPA_FONTDIR", qgetenv("WINDIR") + "\\Fonts");
#endif
  tarvolin::Application app(argc, argv);
  tarvolin::PrepareApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
