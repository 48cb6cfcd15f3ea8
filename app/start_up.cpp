#include "start_up.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "accessibility.h"
#include "number_format.h"
#include "system_locale.h"
#include "theme.h"
#include "unit_main.h"
#include "unit_rules.h"
#include "window_placement.h"

namespace tarvolin {
namespace {

// Qt's own texts (the context menus of text and spin fields, the standard
// buttons) in Russian, from Qt's translations installed with the system.
// Without them the program still runs, with those texts in English.
void InstallQtTranslations(QApplication& app) {
  auto* translator = new QTranslator(&app);  // lives as long as the application
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  } else {
    delete translator;
  }
}

}  // namespace

void PrepareApplication(QApplication& app) {
  // The theme last: its font lookup waits for the font configuration, which
  // is read meanwhile.
  InstallQtTranslations(app);
  InstallAccessibility();
  SetDecimalSeparator(SystemDecimalSeparator().toStdString());
  ApplyTheme(app);
}

void OpenMainWindow() {
  CreateApplicationWindows();
  CenterOnScreen(*frm_main);
  frm_main->show();
  frm_rules->PrepareDocumentsAfterFirstPaintOf(frm_main);
}

void StartApplication(QApplication& app) {
  PrepareApplication(app);
  OpenMainWindow();
}

}  // namespace tarvolin
