#include "application.h"

#include "font_configuration.h"

#include <QMessageBox>

namespace tarvolin {
namespace {

ErrorReporter& reporter() {
  static ErrorReporter r = [](const QString& message) {
    QMessageBox::critical(nullptr, QStringLiteral("Tarvolin"), message);
  };
  return r;
}

}  // namespace

// The font configuration is read while QApplication connects to the display.
Application::Application(int& argc, char** argv)
    : QApplication(StartReadingFontConfiguration(argc), argv) {}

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
