/*
 * Fills two tables that last as long as the program, making an entry on its first request.
 */
#include "icon_cache.h"

#include <QHash>
#include <utility>

#include "svg_icon_engine.h"
#include "theme.h"

namespace tarvolin {

const QIcon& SharedIcon(const QString& name) {
  static QHash<QString, QIcon> icons;
  auto it = icons.find(name);
  if (it == icons.end()) it = icons.insert(name, QIcon(new SvgIconEngine(IconPath(name))));
  // Copy the icon to keep it: a later insert may rehash the table this reference points into.
  return *it;
}

const QPixmap& SharedPixmap(const QString& name, int size) {
  static QHash<std::pair<QString, int>, QPixmap> pixmaps;
  const std::pair<QString, int> key(name, size);
  auto it = pixmaps.find(key);
  if (it == pixmaps.end()) it = pixmaps.insert(key, SharedIcon(name).pixmap(size, size));
  return *it;
}

}  // namespace tarvolin
