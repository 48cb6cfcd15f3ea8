#include "svg_icon_engine.h"

#include <QApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace tarvolin {

SvgIconEngine::SvgIconEngine(const QString& path) : shared_(std::make_shared<Shared>()) {
  shared_->path = path;
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
  const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(mode);
  if (auto it = shared_->pixmaps.constFind(key); it != shared_->pixmaps.constEnd()) return *it;
  if (!shared_->renderer) shared_->renderer = std::make_unique<QSvgRenderer>(shared_->path);
  QSvgRenderer& renderer = *shared_->renderer;
  QPixmap pm;
  if (!renderer.isValid()) return pm;
  QSize actual = renderer.defaultSize();
  if (!actual.isNull()) actual.scale(size, Qt::KeepAspectRatio);
  if (actual.isEmpty()) return pm;
  pm = QPixmap(actual);
  pm.fill(Qt::transparent);
  {
    QPainter p(&pm);
    renderer.render(&p);
  }
  if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
    QStyleOption opt(0);
    opt.palette = QGuiApplication::palette();
    const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
    if (!generated.isNull()) pm = generated;
  }
  shared_->pixmaps.insert(key, pm);
  return pm;
}

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                          QIcon::State state) {
  QSize size = rect.size();
  if (painter->device()) size *= painter->device()->devicePixelRatio();
  painter->drawPixmap(rect, pixmap(size, mode, state));
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  const QPixmap pm = pixmap(size, mode, state);
  return pm.isNull() ? QSize() : pm.size();
}

QIconEngine* SvgIconEngine::clone() const { return new SvgIconEngine(*this); }

QString SvgIconEngine::key() const { return QStringLiteral("svg"); }

}  // namespace tarvolin
