#pragma once
// `tarvolin --check-text-fit=FILE`: the program starts as always and, right
// after its main window's first frame, checks that frame for cut text
// (TextFit) and writes the result to FILE: "0 cut", or the number of cut
// texts and one line for each. The window stays open. A hospital's IT
// department can run it on its own PCs, with their fonts and display scaling;
// the install test runs it on the installed program.

#include <QString>
#include <QStringList>

namespace tarvolin {

// The file named by --check-text-fit=FILE (or "--check-text-fit FILE") in
// `arguments`, or an empty string.
QString TextFitReportFile(const QStringList& arguments);

// Sets up the check when `arguments` ask for it; call before the event loop
// starts.
void CheckTextFitOnFirstFrame(const QStringList& arguments);

}  // namespace tarvolin
