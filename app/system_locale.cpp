/*
 * Asks Qt for the system locale on each call and replaces an empty separator with a comma.
 */
#include "system_locale.h"

#include <QLocale>

namespace tarvolin {

QString SystemDecimalSeparator() {
  const QLocale system = QLocale::system();
  if (system.language() == QLocale::C) return QStringLiteral(",");
  const QString point = system.decimalPoint();
  return point.isEmpty() ? QStringLiteral(",") : point;
}

}  // namespace tarvolin
