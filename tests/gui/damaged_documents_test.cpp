// A document that is missing, unreadable or not a whole RTF document is
// reported in Russian through the real buttons, and nothing is shown: no
// viewer, no About window, the asking page as it was. The documents are
// read from damaged copies of the built-in ones.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>

#include "main_window_fixture.h"
#include "reference_document.h"
#include "unit_about.h"
#include "unit_rules.h"

namespace {

QByteArray builtIn(int id) {
  QFile f(QStringLiteral(":/documents/%1.rtf").arg(id));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Damage {
  const char* name;
  // Writes the damaged document `id` into `folder` (or nothing: missing).
  std::function<void(const QDir& folder, int id)> make;
  const char* failure;  // the end of the first line
  const char* cause;    // a part of the second line
};

void write(const QDir& folder, int id, const QByteArray& bytes) {
  QFile f(folder.filePath(QStringLiteral("%1.rtf").arg(id)));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

const char* const kDamaged = "файл повреждён";
const char* const kCutShort = "документ обрывается внутри незакрытой группы";

const Damage kDamages[] = {
    {"missing", [](const QDir&, int) {}, "файл не найден", "нет файла"},
    {"a folder in its place",
     [](const QDir& d, int id) { d.mkdir(QStringLiteral("%1.rtf").arg(id)); },
     "файл не удалось прочитать", "не открывается для чтения"},
    {"empty", [](const QDir& d, int id) { write(d, id, {}); }, kDamaged, "документ пуст"},
    {"cut to 10 bytes", [](const QDir& d, int id) { write(d, id, builtIn(id).left(10)); }, kDamaged,
     kCutShort},
    {"cut to half",
     [](const QDir& d, int id) {
       const QByteArray rtf = builtIn(id);
       write(d, id, rtf.left(rtf.size() / 2));
     },
     kDamaged, kCutShort},
    {"cut before its last brace",
     [](const QDir& d, int id) {
       const QByteArray rtf = builtIn(id);
       write(d, id, rtf.left(rtf.lastIndexOf('}')));
     },
     kDamaged, kCutShort},
    {"no header", [](const QDir& d, int id) { write(d, id, builtIn(id).mid(1)); }, kDamaged,
     "нет заголовка RTF"},
    {"nested too deep",
     [](const QDir& d, int id) {
       write(d, id, "{\\rtf1 " + QByteArray(300, '{') + "a" + QByteArray(300, '}') + "}");
     },
     kDamaged, "группы вложены глубже 256 уровней"},
};

class DamagedDocumentTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }
  void TearDown() override {
    tarvolin::SetDocumentFolder(QStringLiteral(":/documents"));
    MainWindowTest::TearDown();
  }
  // A fresh folder of damaged documents for one case.
  QDir damaged(const Damage& d, int id) {
    const QString path = folder_.filePath(QString::number(++cases_));
    QDir().mkpath(path);
    QDir dir(path);
    d.make(dir, id);
    tarvolin::SetDocumentFolder(path);
    errors_.clear();
    return dir;
  }
  static QString message(const char* title, int id, const char* failure) {
    return QStringLiteral("Не удалось открыть справку «%1» (документ %2): %3.")
        .arg(QString::fromUtf8(title))
        .arg(id)
        .arg(QString::fromUtf8(failure));
  }
  void expectReported(const QString& firstLine, const char* cause) {
    ASSERT_EQ(errors_.size(), 1) << errors_.join("\n---\n").toStdString();
    const QStringList lines = errors_[0].split(QChar('\n'));
    ASSERT_EQ(lines.size(), 2) << errors_[0].toStdString();
    EXPECT_EQ(lines[0], firstLine);
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Причина: "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].contains(QString::fromUtf8(cause))) << lines[1].toStdString();
  }

  QTemporaryDir folder_;
  int cases_ = 0;
};

TEST_F(DamagedDocumentTest, InformationButtonReportsTheDamageAndShowsNoViewer) {
  openGcs();
  ASSERT_EQ(frm_main->PageIndex(), 1);
  find<QComboBox>("gcs_cmb_01")->setCurrentIndex(1);
  const QString result = text("gcs_label_res");
  const QString points = text("gsc_panel_03");
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    damaged(d, 100);
    click("gsc_btn_rules");
    expectReported(message("Шкала мозговых ком Глазго", 100, d.failure), d.cause);
    EXPECT_FALSE(frm_rules->isVisible());
    EXPECT_EQ(frm_main->PageIndex(), 1);
    EXPECT_EQ(find<QComboBox>("gcs_cmb_01")->currentIndex(), 1);
    EXPECT_EQ(text("gsc_panel_03"), points);
    EXPECT_EQ(text("gcs_label_res"), result);
  }
}

// The viewer reads its documents ahead once the main window has painted;
// that reading says nothing, and the opening still reports the damage.
TEST_F(DamagedDocumentTest, DocumentsReadAheadQuietlyAndTheOpeningReports) {
  const Damage& d = kDamages[0];
  damaged(d, 100);  // the folder holds this damaged copy and nothing else
  DestroyApplicationWindows();
  tarvolin::OpenMainWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frm_main));
  ASSERT_TRUE(WaitUntil([] { return frm_rules->DocumentsPrepared(); }));
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  openGcs();
  click("gsc_btn_rules");
  expectReported(message("Шкала мозговых ком Глазго", 100, d.failure), d.cause);
  EXPECT_FALSE(frm_rules->isVisible());
}

// Each scale names its own document in the message.
TEST_F(DamagedDocumentTest, EachScaleNamesItsDocument) {
  struct Scale {
    void (Tfrm_main::*handler)();
    int id;
    const char* title;
  };
  const Scale scales[] = {
      {&Tfrm_main::nihss_btn_rulesClick, 200, "Шкала инсульта Национального института здоровья"},
      {&Tfrm_main::sofa_btn_rulesClick, 300,
       "Шкала оценки органной недостаточности, связанной с сепсисом"},
      {&Tfrm_main::mods_btn_rulesClick, 400, "Оценка множественной органной дисфункции"},
      {&Tfrm_main::saps_btn_rulesClick, 500,
       "Новая упрощенная шкала оценки острых функциональных изменений"},
      {&Tfrm_main::apacheII_btn_rulesClick, 600,
       "Шкала оценки острых и хронических функциональных изменений"},
  };
  const Damage& cutToHalf = kDamages[4];
  for (const Scale& s : scales) {
    SCOPED_TRACE(s.id);
    damaged(cutToHalf, s.id);
    (frm_main->*s.handler)();
    expectReported(message(s.title, s.id, kDamaged), kCutShort);
    EXPECT_FALSE(frm_rules->isVisible());
  }
}

TEST_F(DamagedDocumentTest, AboutReportsADamagedBibliographyAndStaysClosed) {
  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    damaged(d, 1000);
    click("main_about");
    expectReported(message("Список литературы", 1000, d.failure), d.cause);
    EXPECT_FALSE(frm_about->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// Damage inside a whole document is read with a best effort: a stray
// control word and a bad hex escape do not stop the viewer.
TEST_F(DamagedDocumentTest, DamageInsideAWholeDocumentStillShowsIt) {
  openGcs();
  const Damage inside{"damaged inside",
                      [](const QDir& d, int id) {
                        QByteArray rtf = builtIn(id);
                        const qsizetype middle = rtf.indexOf("\\par", rtf.size() / 2);
                        rtf.insert(middle, "\\zzunknownword7 \\'zq");
                        write(d, id, rtf);
                      },
                      "", ""};
  damaged(inside, 100);
  click("gsc_btn_rules");
  EXPECT_TRUE(errors_.isEmpty()) << errors_.join("\n").toStdString();
  EXPECT_TRUE(frm_rules->isVisible());
  EXPECT_TRUE(frm_rules->rich_edit->toPlainText().contains(QStringLiteral("Интерпретация")));
}

}  // namespace
