#pragma once
// Qt's style-sheet style keeps the rules it has looked up for each widget and
// drops them when the widget is destroyed, except for the widgets it does not
// style on their own (the text field of a spin box, the list popup of a combo
// box, the viewport of a scroll area): it files an entry for them on the first
// look-up and never removes it. Every frame built anew and destroyed would
// leave one behind per such widget (about a kilobyte for the mini-calculators).

class QWidget;

namespace tarvolin {

// Has those entries of every widget under root dropped when root is deleted;
// call it right before (it restyles them, which nothing shows: root is
// hidden and about to go).
void ReleaseStyleSheetEntries(QWidget* root);

}  // namespace tarvolin
