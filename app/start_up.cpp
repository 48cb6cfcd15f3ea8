#include "start_up.h"

#include <QApplication>

#include "accessibility.h"
#include "number_format.h"
#include "system_locale.h"
#include "theme.h"
#include "unit_main.h"
#include "window_placement.h"

namespace tarvolin {

void PrepareApplication(QApplication& app) {
  ApplyTheme(app);
  InstallAccessibility();
  SetDecimalSeparator(SystemDecimalSeparator().toStdString());
}

void OpenMainWindow() {
  CreateApplicationWindows();
  CenterOnScreen(*frm_main);
  frm_main->show();
}

void StartApplication(QApplication& app) {
  PrepareApplication(app);
  OpenMainWindow();
}

}  // namespace tarvolin
