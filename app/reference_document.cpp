/*
 * Finds an RTF document by number, reads it whole and fills a text widget or document from it.
 * Loading has two stages, first the bytes, then parsing and filling, and a failure in either comes
 * back as false or an empty optional. The reporting and the quiet path share readFile, which
 * returns the reason and leaves it to the caller to show or drop it. The folder is shared by the
 * whole process and is looked up anew for each path.
 */
#include "reference_document.h"

#include <QFile>
#include <QString>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <exception>
#include <string_view>

#include "application.h"
#include "rtf_document.h"
#include "rtf_text_document.h"

namespace tarvolin {
namespace {

struct DocumentName {
  int id;
  const char* title;
};

// The Russian title lines of the documents.
constexpr DocumentName kDocumentNames[] = {
    {100, "Шкала мозговых ком Глазго"},
    {200, "Шкала инсульта Национального института здоровья"},
    {300, "Шкала оценки органной недостаточности, связанной с сепсисом"},
    {400, "Оценка множественной органной дисфункции"},
    {500, "Новая упрощенная шкала оценки острых функциональных изменений"},
    {600, "Шкала оценки острых и хронических функциональных изменений"},
    {1000, "Список литературы"},
};

QString& documentFolder() {
  static QString folder = QStringLiteral(":/documents");
  return folder;
}

// "Не удалось открыть справку «title» (документ id): failure." and, on the
// second line, the technical cause.
void reportFailure(int id, const char* failure, const QString& cause) {
  // An id without a title is reported by number alone: 700 gives "справку (документ 700)" with no
  // quoted name.
  const QString title = DocumentTitle(id);
  const QString name = title.isEmpty() ? QString() : QStringLiteral(" «%1»").arg(title);
  // The last two texts go in through one arg call, so a "%4" inside the failure text would not be
  // taken for a place marker.
  ReportError(QStringLiteral("Не удалось открыть справку%1 (документ %2): %3.\nПричина: %4.")
                  .arg(name)
                  .arg(id)
                  .arg(QString::fromUtf8(failure), cause));
}

// The file's bytes, or what failed and why.
std::optional<QByteArray> readFile(int id, const char*& failure, QString& cause) {
  // The stream is released by its destructor on every way out.
  QFile stream(DocumentPath(id));
  // Absence is tested apart from opening so that it gets its own message. Each path that returns
  // nothing sets both failure and cause, which the caller relies on when reporting.
  if (!stream.exists()) {
    failure = "файл не найден";
    cause = QStringLiteral("нет файла «%1»").arg(stream.fileName());
    return std::nullopt;
  }
  if (!stream.open(QIODevice::ReadOnly)) {
    failure = "файл не удалось прочитать";
    cause = QStringLiteral("файл «%1» не открывается для чтения").arg(stream.fileName());
    return std::nullopt;
  }
  QByteArray data = stream.readAll();
  // On an error readAll returns whatever it had read so far, so only the stream's state tells a
  // cut-off file from a short one.
  if (stream.error() != QFileDevice::NoError) {
    failure = "файл не удалось прочитать";
    cause = QStringLiteral("ошибка чтения файла «%1»").arg(stream.fileName());
    return std::nullopt;
  }
  return data;
}

}  // namespace

QString DocumentTitle(int id) {
  for (const DocumentName& d : kDocumentNames)
    if (d.id == id) return QString::fromUtf8(d.title);
  return {};
}

void SetDocumentFolder(const QString& folder) { documentFolder() = folder; }

QString DocumentPath(int id) { return QStringLiteral("%1/%2.rtf").arg(documentFolder()).arg(id); }

std::optional<QByteArray> ReadDocumentFile(int id) {
  QString cause;
  const char* failure = nullptr;
  std::optional<QByteArray> data = readFile(id, failure, cause);
  if (!data) reportFailure(id, failure, cause);
  return data;
}

bool LoadDocumentData(int id, const QByteArray& data, QTextEdit& target) {
  target.clear();
  try {
    // The view borrows the bytes of data, which must stay alive and unchanged during the call.
    LoadRtfInto(target, std::string_view(data.constData(), static_cast<size_t>(data.size())));
  } catch (const RtfError& e) {
    // LoadRtfInto parses everything before it touches the edit, so the target is still empty from
    // the clear above.
    reportFailure(id, "файл повреждён", QString::fromUtf8(e.what()));
    return false;
  } catch (const std::exception& e) {
    target.clear();  // the parse succeeded; the fill may have stopped halfway
    reportFailure(id, "файл не удалось прочитать", QString::fromUtf8(e.what()));
    return false;
  }
  return true;
}

bool LoadDocument(int id, QTextEdit& target) {
  const std::optional<QByteArray> data = ReadDocumentFile(id);
  return data && LoadDocumentData(id, *data, target);
}

bool FillDocumentQuietly(int id, QTextDocument& target) {
  QString cause;
  const char* failure = nullptr;
  const std::optional<QByteArray> data = readFile(id, failure, cause);
  // A failed read leaves the target's old content in place, whereas a failed parse or fill below
  // clears it.
  if (!data) return false;
  try {
    FillTextDocument(
        ParseRtf(std::string_view(data->constData(), static_cast<size_t>(data->size()))), target);
  } catch (const std::exception&) {
    target.clear();
    return false;
  }
  return true;
}

QTextBrowser* MakeDocumentView(QWidget* parent, const QFont& defaultFont) {
  auto* view = new QTextBrowser(parent);
  view->setObjectName(QStringLiteral("rich_edit"));
  view->setReadOnly(true);
  view->setOpenLinks(false);
  // This comes after setReadOnly, which picks interaction flags of its own and would overwrite
  // these.
  view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A bar that is always shown keeps the text width constant, so lines do not rewrap when the
  // content outgrows the view.
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Used where the RTF names no font, since the fill then sets no family.
  view->document()->setDefaultFont(defaultFont);
  return view;
}

}  // namespace tarvolin
