#pragma once
// The application object: one handler for every error the program does not
// handle itself. Qt does not let an exception leave an event handler, so
// notify() catches it here and reports it in a message box.

#include <QApplication>
#include <QString>
#include <functional>

namespace tarvolin {

class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  ~Application() override;
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error that reached the top of an event handler. The default shows
// a message box; tests replace it to see what would be reported.
using ErrorReporter = std::function<void(const QString& message)>;
void SetErrorReporter(ErrorReporter reporter);
void ReportError(const QString& message);

// Runs fn and reports an exception through ReportError instead of letting it
// reach Qt: "Непредвиденная ошибка программы." with the exception's text on
// a second line. The last resort; a handler that can fail reports its own
// failure in the user's terms.
template <typename Fn>
void Guarded(Fn&& fn);

}  // namespace tarvolin

#include <exception>

template <typename Fn>
void tarvolin::Guarded(Fn&& fn) {
  const auto report = [](const QString& cause) {
    ReportError(QStringLiteral("Непредвиденная ошибка программы.\nПричина: ") + cause);
  };
  try {
    fn();
  } catch (const std::exception& e) {
    report(QString::fromUtf8(e.what()));
  } catch (...) {
    report(QStringLiteral("неизвестное исключение"));
  }
}
