#include "reference_document.h"

#include <QFile>
#include <QTextEdit>
#include <stdexcept>
#include <string>

#include "rtf_text_document.h"

namespace tarvolin {

void LoadDocument(int id, QTextEdit& target) {
  // The stream is released by its destructor, also when loading throws.
  QFile stream(QStringLiteral(":/documents/%1.rtf").arg(id));
  if (!stream.open(QIODevice::ReadOnly))
    throw std::runtime_error("Справочный документ " + std::to_string(id) + " не найден.");
  const QByteArray data = stream.readAll();
  if (data.isEmpty())
    throw std::runtime_error("Справочный документ " + std::to_string(id) +
                             " не удалось прочитать.");
  target.clear();
  LoadRtfInto(target, std::string_view(data.constData(), static_cast<size_t>(data.size())));
  target.moveCursor(QTextCursor::Start);
  target.ensureCursorVisible();
}

}  // namespace tarvolin
