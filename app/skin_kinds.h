#pragma once
// The skin's kinds of panel and label, as types. The style sheet names each
// kind by its type (tarvolin--RowPanel ...), which Qt matches against the
// class chain it walks for every widget anyway; a property selector
// ([rowPanel="true"]) made Qt look the property up by name on every panel and
// label for every such rule, once when the widget was made and again when it
// was polished: a tenth of the work before the main window's first frame.

#include <QFrame>
#include <QLabel>

namespace tarvolin {

// A page's or window's title panel.
class HeaderPanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// A start-page group of tools.
class OverviewPanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// One question of a scale.
class RowPanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// A light panel (the acid-base groups, About's panels).
class SoftPanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// A result panel.
class LowPanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// A small framed note.
class HintPanel : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// One mini-calculator.
class MiniBlock : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// An input group of the doses calculator.
class CalcGroup : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
};

// A large title (the glowing ones are GlowLabels).
class EffectLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// A field's or list's caption.
class CaptionLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// A bold result line.
class ResultLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// The points of one answer.
class PointsLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// A mini-calculator's title bar.
class MiniTitle : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// A mini-calculator's result bar.
class MiniResult : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// An input group's heading in the doses calculator.
class CalcHeading : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// A doses result panel.
class CalcResult : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

// An acid-base derived value or the volume.
class KosValue : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
};

}  // namespace tarvolin
