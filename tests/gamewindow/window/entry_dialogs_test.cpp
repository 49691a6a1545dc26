/*
 * Runs the promotion and move entry dialogs for real and operates them from inside. The Show calls
 * block while a dialog is up, so a zero timer is queued first; it fires once the dialog runs,
 * finds it as the active modal widget, and clicks or types. The call then returns and the test
 * checks its result together with the texts read meanwhile.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>

#include "engine/engine_records.h"
#include "gamewindow/dialogs/entry_dialogs.h"
#include "settings/qt/qt_text.h"

using namespace gamewindow;

namespace {

using EntryDialogs = WindowTest;

// What a dialog showed, taken while it runs; the button is then clicked.
struct Seen {
  std::string title, button, hint;
};

// Must be called before the dialog opens. The timer keeps a reference to seen, which therefore has
// to outlive the dialog call, and it copies the texts before the click closes the dialog.
void ClickWhenShown(const char* button, Seen& seen) {
  QTimer::singleShot(0, [button, &seen] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    seen.title = settings::FromQString(dialog->windowTitle());
    auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr);
    seen.button = settings::FromQString(b->text());
    seen.hint = settings::FromQString(b->toolTip());
    b->click();
  });
}

TEST_F(EntryDialogs, TheLanguageFileTextsAreOnTheDialogsMadePerUse) {
  // A language file whose texts differ from the dialogs' built-in ones.
  const std::string file = ProgramDir() + "English.lng";
  std::string language = ReadText(file);
  using Change = std::pair<std::string, std::string>;
  for (const auto& [from, to] : {Change{"PromoteDlg=Promotion", "PromoteDlg=Pawn reaches the last rank"},
                                 Change{"EnterMoveDlg.OKBtn=&OK", "EnterMoveDlg.OKBtn=&Take"}}) {
    const auto at = language.find(from);
    // replace would throw on npos; this stops first and names the entry that the language file
    // lacks.
    ASSERT_NE(at, std::string::npos) << from;
    language.replace(at, from.size(), to);
  }
  // The changed texts have to be on disk before the form is made.
  WriteText(file, language);
  TChessForm& f = MakeForm();

  Seen promotion;
  ClickWhenShown("RookBtn", promotion);
  EXPECT_EQ(ShowPromoteDlg(&f), ptRook);
  EXPECT_EQ(promotion.title, "Pawn reaches the last rank");
  EXPECT_EQ(promotion.button, "&Rook");
  EXPECT_EQ(promotion.hint, "Promote the pawn to a rook");

  Seen entry;
  ClickWhenShown("OKBtn", entry);
  std::string text;
  EXPECT_TRUE(ShowEnterMoveDlg(&f, {"Enter Move", "Your move:", 5700, 'e'}, text));
  EXPECT_EQ(text, "e");
  EXPECT_EQ(entry.title, "Enter Move"); // the caption of the use, not of the file
  EXPECT_EQ(entry.button, "&Take");
}

TEST_F(EntryDialogs, TheFirstCharacterStaysWhenTheNextKeysAreTyped) {
  TChessForm& f = MakeForm();
  QTimer::singleShot(0, [] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    ASSERT_NE(edit, nullptr);
    // QLineEdit inserts the text of a key event, so the unknown key code is enough. Were the
    // initial g selected, the first key would replace it and the result would be 1f3.
    for (const char c : std::string("1f3")) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
      QApplication::sendEvent(edit, &press);
    }
    dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
  });
  std::string text;
  EXPECT_TRUE(ShowEnterMoveDlg(&f, {"Enter Move", "Your move:", 5700, 'g'}, text));
  EXPECT_EQ(text, "g1f3");
}

} // namespace
