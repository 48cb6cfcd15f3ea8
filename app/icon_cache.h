#pragma once
// The built-in pictures: one icon per name (drawn by SvgIconEngine) and one
// pixmap per name and size for the whole program. Pages and frames built again and
// again (the bar's frames on every opening) share them instead of parsing
// the SVG file anew and filling the pixmap cache with copies.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tarvolin {

// The icon of ":/icons/<name>.svg".
const QIcon& SharedIcon(const QString& name);

// That icon rendered at size x size pixels.
const QPixmap& SharedPixmap(const QString& name, int size);

}  // namespace tarvolin
