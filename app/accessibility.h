#pragma once
// What assistive technology reads of the program: the role of radio buttons
// that the program (not Qt) keeps exclusive, and result texts whose change is
// announced.

#include <QString>
#include <functional>

class QLabel;
class QObject;

namespace tarvolin {

// Installs the accessible-interface factory. Once per process, after the
// application object exists.
void InstallAccessibility();

// Writes a result text into its label and, when the text changes, tells
// assistive technology that the label's name (what it reads) changed.
void ShowResultText(QLabel* label, const QString& text);

// Sees every announcement ShowResultText makes, also where no assistive
// technology listens (tests run on a platform without one). Null: none.
void SetAnnouncementObserver(std::function<void(QObject*)> observer);

}  // namespace tarvolin
