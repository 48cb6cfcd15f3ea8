#pragma once
#include <QString>
namespace tarvolin {
// The decimal separator of the user's locale; the C/POSIX locale counts as
// no locale support and gives the comma of the Russian setting.
QString SystemDecimalSeparator();
}  // namespace tarvolin
