#include "reference_document.h"

#include <QFile>
#include <QTextBrowser>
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

QTextBrowser* MakeDocumentView(QWidget* parent, const QFont& defaultFont) {
  auto* view = new QTextBrowser(parent);
  view->setObjectName(QStringLiteral("rich_edit"));
  view->setReadOnly(true);
  view->setOpenLinks(false);
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view->document()->setDefaultFont(defaultFont);
  return view;
}

}  // namespace tarvolin
