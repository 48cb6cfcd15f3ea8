// Starts the program, leaks 1000 bytes in a timer slot and ends normally.
// Under LeakSanitizer with the repository's suppressions, the report must
// hold that leak and nothing else (CTest reads the summary): the
// suppressions silence Qt's own start-up, never a leak made in a handler.
#include <QTimer>

#include "application.h"
#include "start_up.h"
#include "unit_main.h"

namespace {

char* volatile lost = nullptr;

void leakInSlot() {
  lost = new char[1000];
  lost = nullptr;  // the only pointer to it is gone
}

}  // namespace

int main(int argc, char** argv) {
  tarvolin::Application app(argc, argv);
  tarvolin::StartApplication(app);
  QTimer::singleShot(0, &app, [] {
    leakInSlot();
    QCoreApplication::quit();
  });
  const int rc = app.exec();
  DestroyApplicationWindows();
  return rc;
}
