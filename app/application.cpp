#include "application.h"

#include <QMessageBox>
#include <QStyleFactory>

#include "font_configuration.h"

namespace tarvolin {
namespace {

ErrorReporter& reporter() {
  static ErrorReporter r = [](const QString& message) {
    QMessageBox::critical(nullptr, QStringLiteral("Tarvolin"), message);
  };
  return r;
}

// Every platform draws with Fusion, the style Qt gives the program on Linux:
// Windows' own style draws spin fields, their focus and hover in the
// system's colours instead of the theme's (a focused spin field showed no
// ring), and its widths differ. Set before QApplication exists, so that no
// other style is made (nor its plugin loaded).
int& ChooseStyle(int& argc) {
#ifdef Q_OS_WIN
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
#endif
  return argc;
}

}  // namespace

// The font configuration is read while QApplication connects to the display.
Application::Application(int& argc, char** argv)
    : QApplication(ChooseStyle(StartReadingFontConfiguration(argc)), argv) {}

Application::~Application() { WaitForFontConfiguration(); }

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  Guarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

void SetErrorReporter(ErrorReporter r) { reporter() = std::move(r); }

void ReportError(const QString& message) {
  if (reporter()) reporter()(message);
}

}  // namespace tarvolin
