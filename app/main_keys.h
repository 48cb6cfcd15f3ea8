#pragma once
// The main window's keys. Each does what the clicks do, in their order:
// F1 presses the visible scale page's "Сведения..." or, on the start page,
// "О программе..."; Ctrl+Shift+C, Ctrl+P and Ctrl+S run "Копировать
// результат", "Печать..." and "Сохранить в PDF..." of the mini-calculator
// block that holds the focus, else of the visible tool page; Ctrl+1 ... Ctrl+9
// open a tool through the navigation bar: its group's title is clicked if the
// group is not open, then its button, after any animation of the bar has
// ended, as a click during one would be ignored. Every key holds Ctrl or is a
// function key, so no key changes an entry by accident. Qt matches the keys by
// the Latin letter of the key under any layout (the key bearing P/З is Ctrl+P
// with the Russian layout active).

#include <QKeySequence>
#include <QString>

class QAbstractButton;
class QShortcut;
class QWidget;
class Tfrm_main;

namespace tarvolin {

// What a tool key of the navigation bar opens: the group and, except for the
// mini-calculators, the object name of the button in the group's frame.
struct ToolKey {
  int digit;  // Ctrl+digit
  int group;
  const char* button;  // null: the group itself is the tool
};

inline constexpr ToolKey kToolKeys[] = {
    {1, 0, "btn_apache2"},   {2, 0, "btn_gcs"},       {3, 0, "btn_nihss"},
    {4, 0, "btn_mods"},      {5, 0, "btn_saps"},      {6, 0, "btn_sofa"},
    {7, 1, "sSpeedButton2"}, {8, 1, "sSpeedButton1"}, {9, 2, nullptr},
};

QKeySequence ToolKeySequence(int digit);
QKeySequence HelpKeySequence();

// "Сведения... (F1)": a button's text with its key, for its tooltip and
// accessible name (the visible text stays as it is).
QString WithKey(const QString& text, const QKeySequence& key);
// Gives the button that tooltip and accessible name.
void NameKey(QAbstractButton* button, const QKeySequence& key);
// Names the keys of the tool buttons among frame's children (a frame of the
// navigation bar, made anew at every opening).
void NameToolKeys(QWidget* frame);

// A key of `window` (the main window's, the viewer's): active while the
// window is, one activation per press, a held key not repeating it.
QShortcut* AddWindowKey(QWidget* window, const QKeySequence& key);

// Creates the window's shortcuts; they do nothing until pressed.
void InstallMainWindowKeys(Tfrm_main* window);

}  // namespace tarvolin
