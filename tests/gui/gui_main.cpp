// GUI tests run the real windows on the offscreen platform with the comma of
// the Russian setting as the decimal separator.
#include <gtest/gtest.h>

#include <QApplication>

#include "number_format.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                   : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  tarvolin::SetDecimalSeparator(",");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
