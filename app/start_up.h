#pragma once
// One way to start the program. main(), the GUI tests, the screenshot tool and
// the benchmarks all go through these, so no harness runs a program that users
// never see.

class QApplication;

namespace tarvolin {

// The process-wide set-up: fonts and theme, Qt's own Russian texts, what
// assistive technology reads, the decimal separator of the user's locale.
// Once per process.
void PrepareApplication(QApplication& app);

// Creates the four windows in their order and shows the main window centred
// on its screen.
void OpenMainWindow();

// Everything main() does before the event loop: PrepareApplication, then
// OpenMainWindow.
void StartApplication(QApplication& app);

}  // namespace tarvolin
