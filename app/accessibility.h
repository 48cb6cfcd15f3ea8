#pragma once
// What assistive technology reads of the program: the roles a screen reader
// understands (panels as groupings, windows as frames, the navigation bar's
// titles as expandable buttons, select-only lists with their caption and
// answer), and the one place where result texts are written and their
// changes spoken.

#include <QString>
#include <functional>

class QLabel;
class QObject;
class QWidget;

namespace tarvolin {

// Installs the accessible-interface factory. Once per process, after the
// application object exists.
void InstallAccessibility();

// Writes a result text into its label. When the text changes while the user
// works an input (a list, a field, the diagnosis tree, a radio button, or a
// button marked by SetAnnouncesResults), the change is spoken once, at the
// end of the event that made it, together with every other result that event
// changed: "caption: text" for a label with a spoken caption, else the text.
void ShowResultText(QLabel* label, const QString& text);

// Gives a picture that shows a state (an acid-base indicator) that state as
// its accessible name; a change is spoken as ShowResultText speaks a text's,
// as "caption: state" where the picture has a spoken caption.
void ShowSpokenState(QLabel* picture, const QString& state);

// The caption a screen reader speaks before a result's text (its name is
// "caption: text"); the visible text stays as it is.
void SetSpokenCaption(QLabel* label, const QString& caption);

// A button whose press computes results (the mini-calculators' "Считать"):
// the results it changes are spoken. Other buttons (Clear, page selection)
// change results quietly.
void SetAnnouncesResults(QWidget* button);

// Tells assistive technology that an expandable control (a navigation bar
// title) opened or closed; its state is read from its "open" property.
void NotifyExpandedChanged(QWidget* widget);

// Sees every result label whose text ShowResultText changes, also where no
// assistive technology listens (tests run on a platform without one).
void SetAnnouncementObserver(std::function<void(QObject*)> observer);

// Sees every text that is spoken, as it is handed to the screen reader.
void SetSpeechObserver(std::function<void(const QString&)> observer);

}  // namespace tarvolin
