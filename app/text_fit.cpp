/*
 * Measures widgets against the room they have and collects a line of text for each fault found.
 * check() takes the root and its visible descendants through checkOne(), which tests position and
 * layout first and then picks one further check by widget class. Faults gather in one list over
 * repeated check() calls until report() joins them. Sizes are read as they stand, so the widgets
 * must already be laid out.
 */
#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "eliding_combo_box.h"

namespace tarvolin {
namespace {

QString sizeText(const QSize& s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// Inside a scroll area's viewport a child may be larger than its parent: it
// scrolls.
bool scrolls(const QWidget* w) {
  // A viewport is a direct child of its area, so each ancestor is compared with its own parent's
  // viewport. The walk starts above w, so being a viewport does not by itself count as scrolling.
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
      if (area->viewport() == p) return true;
  }
  return false;
}

}  // namespace

QString TextFit::pathOf(const QWidget* w) {
  QStringList names;
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    // Names starting with qt_ are ones Qt gives its internal widgets and would not help to find
    // the place.
    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
      names.prepend(p->objectName());
    if (p->isWindow()) break;
  }
  return names.join(QLatin1Char('/')) + QStringLiteral(" (%1)").arg(w->metaObject()->className());
}

void TextFit::check(QWidget* root) {
  // The root is checked even when hidden; descendants must be visible, which leaves out those on
  // hidden pages.
  checkOne(root);
  for (QWidget* w : root->findChildren<QWidget*>())
    if (w->isVisible()) checkOne(w);
}

QString TextFit::report() const {
  QString text = QStringLiteral("%1 cut\n").arg(faults_.size());
  for (const QString& f : faults_) text += QStringLiteral("  ") + f + QLatin1Char('\n');
  return text;
}

void TextFit::addFault(const QWidget* w, const QString& text, const QString& how) {
  const QString line = QStringLiteral("%1 \"%2\": %3").arg(pathOf(w), text, how);
  // The whole line is compared, so the same widget with another text or other numbers is a new
  // fault.
  if (!faults_.contains(line)) faults_ << line;
}

void TextFit::checkOne(QWidget* w) {
  checkInsideParent(w);
  checkLayout(w);
  if (auto* l = qobject_cast<QLabel*>(w)) return checkLabel(l);
  // Must come before the QComboBox test, whose check demands the whole text and would report a
  // permitted ellipsis.
  if (auto* c = qobject_cast<ElidingComboBox*>(w)) return checkElidingList(c);
  if (auto* c = qobject_cast<QComboBox*>(w)) return checkList(c);
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return checkButton(b);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return checkEdit(e);
}

// QLineEdit keeps 2 pixels free at each side of its text.
void TextFit::checkEdit(QLineEdit* e) {
  const QMargins m = e->textMargins();
  // With no margins, a contents width of 60 leaves 56 pixels, so a text of 57 is reported. The
  // edit inside a spin box is reported under the spin box.
  const int room = e->contentsRect().width() - m.left() - m.right() - 4;
  const int need = e->fontMetrics().horizontalAdvance(e->text());
  if (need > room)
    addFault(e->parentWidget() && qobject_cast<QAbstractSpinBox*>(e->parentWidget())
                 ? e->parentWidget()
                 : e,
             e->text(), QStringLiteral("needs %1 px, the field has %2").arg(need).arg(room));
}

void TextFit::checkInsideParent(QWidget* w) {
  QWidget* p = w->parentWidget();
  if (!p || w->isWindow() || scrolls(w)) return;
  // Geometry is in the parent's coordinates: a child at x 90 and 20 wide does not fit a parent 100
  // wide.
  if (!p->rect().contains(w->geometry()))
    addFault(w, w->property("text").toString(),
             QStringLiteral("stands at %1,%2 %3 outside its parent %4 of %5")
                 .arg(w->x())
                 .arg(w->y())
                 .arg(sizeText(w->size()), pathOf(p), sizeText(p->size())));
}

// A layout that needs more than its widget has squeezes its children below
// their minimum.
void TextFit::checkLayout(QWidget* w) {
  if (!w->layout() || scrolls(w)) return;
  const QSize need = w->layout()->minimumSize();
  if (need.width() > w->width() || need.height() > w->height())
    addFault(
        w, QString(),
        QStringLiteral("its layout needs %1, it has %2").arg(sizeText(need), sizeText(w->size())));
}

void TextFit::checkLabel(QLabel* l) {
  const QString text = l->text();
  // Plain font metrics would count the markup of rich text as visible characters.
  if (text.isEmpty() || l->textFormat() == Qt::RichText) return;
  const int m = l->margin();
  const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
  if (l->wordWrap()) {
    // A wrapping label trades width for height, so only the height needed at its present width is
    // compared.
    const int need = l->heightForWidth(l->width());
    if (need > l->height())
      addFault(l, text,
               QStringLiteral("wraps to %1 px of height, has %2").arg(need).arg(l->height()));
    return;
  }
  // Without the single-line flag, line breaks in the text add to the height needed.
  const QSize need = l->fontMetrics().size(0, text);
  if (need.width() > room.width() || need.height() > room.height())
    addFault(l, text,
             QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(room.size())));
}

void TextFit::checkButton(QAbstractButton* b) {
  if (b->text().isEmpty()) return;
  // The size hint includes what the style puts around the text, so it is compared with the whole
  // button.
  const QSize need = b->sizeHint();
  if (need.width() > b->width() || need.height() > b->height())
    addFault(b, b->text(),
             QStringLiteral("needs %1, has %2").arg(sizeText(need), sizeText(b->size())));
}

// A scale list writes what does not fit with an ellipsis at the end.
void TextFit::checkElidingList(ElidingComboBox* c) {
  const QString shown = c->shownText();
  const QString full = c->currentText();
  if (c->fontMetrics().horizontalAdvance(shown) > c->textRoom())
    addFault(c, shown, QStringLiteral("is wider than the box's %1 px").arg(c->textRoom()));
  if (shown == full) return;
  // The part shown before the ellipsis, used by both tests below: "abc…" leaves "abc", and a range
  // start of 4 characters would then be reported as cut. An ellipsis alone leaves nothing and is a
  // fault too.
  const QString start = shown.chopped(1);
  if (!shown.endsWith(QChar(0x2026)) || start.isEmpty() || !full.startsWith(start))
    addFault(c, full, QStringLiteral("shows \"%1\", not its start and an ellipsis").arg(shown));
  // A range is what the physician checks: an answer that is a range
  // ("более или равно 160 мм рт. ст.", "от 3,5 до 5,4 ммоль/л") keeps its
  // first number whole.
  if (ElidingComboBox::RangeStartLength(full) > start.size())
    addFault(c, full, QStringLiteral("shows \"%1\", which cuts its range").arg(shown));
}

// Any other list shows its selected text whole.
void TextFit::checkList(QComboBox* c) {
  QStyleOptionComboBox opt;
  // initFrom() fills in only what any widget has, so the editable flag is set separately before
  // the style is asked for the text field's rectangle.
  opt.initFrom(c);
  opt.editable = c->isEditable();
  const QRect field =
      c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
  const int need = c->fontMetrics().horizontalAdvance(c->currentText());
  if (need > field.width())
    addFault(c, c->currentText(),
             QStringLiteral("needs %1 px, the box has %2").arg(need).arg(field.width()));
}

}  // namespace tarvolin
