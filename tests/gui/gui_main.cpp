// GUI tests run the real windows on the offscreen platform, set up exactly as
// the program is (the environment's C locale gives the comma of the Russian
// setting as the decimal separator).
#include <gtest/gtest.h>

#include "application.h"
#include "start_up.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tarvolin::Application app(argc, argv);
  tarvolin::PrepareApplication(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
