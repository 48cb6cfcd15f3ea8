#pragma once
// The section frame of the navigation group "Шкалы": one button per scale.

#include <QWidget>

class QToolButton;

// A flat full-width frame button: picture, then the caption aligned left.
QToolButton* MakeFrameButton(QWidget* parent, const char* name, const QString& text,
                             const QString& picture);

class Tframe_scales : public QWidget {
  Q_OBJECT

 public:
  explicit Tframe_scales(QWidget* parent = nullptr);

  QToolButton* btn_apache2;
  QToolButton* btn_gcs;
  QToolButton* btn_nihss;
  QToolButton* btn_mods;
  QToolButton* btn_saps;
  QToolButton* btn_sofa;

  void btn_apache2Click();
  void btn_gcsClick();
  void btn_nihssClick();
  void btn_modsClick();
  void btn_sapsClick();
  void btn_sofaClick();
};
