/*
 * Runs the program from start-up to exit code, destroying the windows while the application object
 * still exists.
 */
#include "application.h"
#include "first_frame_check.h"
#include "start_up.h"
#include "unit_main.h"

int main(int argc, char** argv) {
  tarvolin::Application app(argc, argv);
  tarvolin::CheckTextFitOnFirstFrame(app.arguments());
  tarvolin::StartApplication(app);
  const int rc = app.exec();
  DestroyApplicationWindows();
  return rc;
}
