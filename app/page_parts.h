#pragma once
// Pieces shared by every page: the header panel with the abbreviation and the
// two-line description, and the caption labels in the dark blue of the skin.

#include <QFrame>
#include <QLabel>
#include <QString>
#include <string>

#include "assessment_record.h"

namespace tarvolin {

// The child of `root` with that objectName, as the type the page holds it by.
template <typename T>
T* NamedChild(QWidget* root, const char* name) {
  return root->findChild<T*>(QString::fromLatin1(name));
}

// A static "effect label": dark blue text with a soft light glow.
QLabel* MakeEffectLabel(QWidget* parent, const char* name, const QString& text, int pixelSize,
                        bool bold = false);

// The 41-pixel header of a tool page.
QFrame* MakeHeaderPanel(QWidget* parent, const char* panelName, const char* abbrName,
                        const char* descName, const QString& abbreviation, const QString& line1,
                        const QString& line2);

// A result label whose text can be selected with the mouse and copied from
// the page's menu. It takes no focus: a click on it must not take the focus from
// a field, which limits its number when it loses the focus.
void MakeSelectable(QLabel* label);

// The header's abbreviation and its two description lines, for a record.
struct HeaderTexts {
  std::string abbreviation;
  std::string line1;
  std::string line2;
  RecordTitle title() const { return {abbreviation, line1, line2}; }
};
HeaderTexts HeaderTextsOf(const QLabel* abbreviation, const QLabel* description);

}  // namespace tarvolin
