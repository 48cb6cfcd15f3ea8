// GUI tests run the real windows on the offscreen platform with the comma of
// the Russian setting as the decimal separator.
#include <gtest/gtest.h>

#include "application.h"
#include "number_format.h"
#include "theme.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  tarvolin::Application app(argc, argv);
  tarvolin::ApplyTheme(app);
  tarvolin::SetDecimalSeparator(",");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
