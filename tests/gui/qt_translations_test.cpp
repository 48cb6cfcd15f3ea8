// Qt's own texts, such as the context menus of the text and spin fields, are
// in Russian after the program's start-up. The expected texts are read from
// Qt's Russian translation file itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include "decimal_spin_edit.h"
#include "text_entry.h"

namespace {

class QtTranslationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(russian_.load(QStringLiteral("qtbase_ru"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }
  // The Russian text of a Qt source text, from the file.
  QString russian(const char* context, const char* source) const {
    const QString t = russian_.translate(context, source);
    EXPECT_FALSE(t.isEmpty()) << context << " " << source;
    return t;
  }
  static QStringList texts(const QMenu& menu) {
    QStringList out;
    for (const QAction* a : menu.actions()) {
      if (!a->isSeparator()) out << a->text().section(QLatin1Char('\t'), 0, 0);
    }
    return out;
  }

  QTranslator russian_;
};

TEST_F(QtTranslationsTest, TextFieldContextMenuIsRussian) {
  QLineEdit edit;
  edit.setText(QStringLiteral("7,35"));
  edit.selectAll();
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  const QStringList shown = texts(*menu);
  for (const char* source : {"&Undo", "Cu&t", "&Copy", "&Paste", "Select All"}) {
    EXPECT_TRUE(shown.contains(russian("QLineEdit", source)))
        << source << ": " << shown.join(", ").toStdString();
  }
  EXPECT_EQ(russian("QLineEdit", "&Copy"), QString::fromUtf8("&Копировать"));
}

TEST_F(QtTranslationsTest, SpinFieldContextMenuIsRussian) {
  tarvolin::DecimalSpinEdit field;
  field.setValue(5);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  QStringList shown;
  ASSERT_TRUE(text_entry::withContextMenu(&field, [&](QMenu& menu) { shown = texts(menu); }));
  EXPECT_TRUE(shown.contains(russian("QAbstractSpinBox", "&Step up")))
      << shown.join(", ").toStdString();
  EXPECT_TRUE(shown.contains(russian("QAbstractSpinBox", "Step &down")));
  EXPECT_TRUE(shown.contains(russian("QLineEdit", "&Paste")));
}

}  // namespace
