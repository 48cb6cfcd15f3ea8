#include <QLocale>

#include "application.h"
#include "number_format.h"
#include "system_locale.h"
#include "theme.h"
#include "unit_main.h"
#include "window_placement.h"

int main(int argc, char** argv) {
  tarvolin::Application app(argc, argv);
  tarvolin::ApplyTheme(app);
  tarvolin::SetDecimalSeparator(tarvolin::SystemDecimalSeparator().toStdString());
  CreateApplicationWindows();
  tarvolin::CenterOnScreen(*frm_main);
  frm_main->show();
  const int rc = app.exec();
  DestroyApplicationWindows();
  return rc;
}
