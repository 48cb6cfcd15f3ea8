#pragma once
// Fontconfig reads its whole configuration (the XML files under /etc/fonts,
// some thirty of them) the first time any program asks it for a font: on
// Linux that was a fifth of the work before the main window's first frame.
// The program asks for fonts only once the application object exists, so the
// reading starts on a thread of its own just before that object is made and
// runs while Qt connects to the display. Where fontconfig is not used
// (Windows) both calls do nothing.

namespace tarvolin {

// Starts reading the font configuration in the background; at most once a
// process. Returns its argument, so that it can run in a member initialiser
// ahead of QApplication's constructor.
int& StartReadingFontConfiguration(int& argc);

// Waits until the configuration is read (at once if it was never started).
// Called before the program's first font lookup, and at exit.
void WaitForFontConfiguration();

}  // namespace tarvolin
