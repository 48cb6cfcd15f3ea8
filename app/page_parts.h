#pragma once
// Pieces shared by every page: the header panel with the abbreviation and the
// two-line description, and the caption labels in the dark blue of the skin.

#include <QFrame>
#include <QLabel>
#include <QString>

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

}  // namespace tarvolin
