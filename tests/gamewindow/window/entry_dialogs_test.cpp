#include "window_fixture.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <utility>
#include <vector>

#include "engine/engine_records.h"
#include "gamewindow/dialogs/entry_dialogs.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"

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

namespace {

// The four choices show the pieces of the current set in the promoting side's colour:
// each picture is its cell of the set's sheet, with the sheet's blue left transparent.
TEST_F(EntryDialogs, PromotionButtonsShowThePiecesOfTheSet) {
  for (const char* fen : {"k7/4P3/8/8/8/8/8/K7 w - - 0 1", "k7/8/8/8/8/8/4p3/K7 b - - 0 1"}) {
    TChessForm& f = MakeForm();
    f.EnterFENPosition(fen);
    const int colour = f.SideToMove();
    SCOPED_TRACE(colour);
    const settings::TPieceMetrics m = settings::Settings.PieceMetrics;
    const QImage sheet = f.PieceBitmap;
    ASSERT_FALSE(sheet.isNull());
    std::vector<QImage> pictures;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      for (const char* name : {"QueenBtn", "RookBtn", "BishopBtn", "KnightBtn"}) {
        auto* b = dialog->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        EXPECT_FALSE(b->icon().isNull()) << name;
        EXPECT_EQ(b->iconSize(), QSize(m.PieceCellWidth, m.PieceCellHeight)) << name;
        EXPECT_GE(b->width(), m.PieceCellWidth) << name;
        EXPECT_GE(b->height(), m.PieceCellHeight) << name;
        pictures.push_back(b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32));
      }
      dialog->findChild<QPushButton*>(QStringLiteral("KnightBtn"))->click();
    });
    EXPECT_EQ(ShowPromoteDlg(&f), ptKnight);
    ASSERT_EQ(pictures.size(), 4u);
    const int pieces[] = {ptQueen, ptRook, ptBishop, ptKnight};
    for (int i = 0; i < 4; ++i) {
      // Frames run king, queen, rook, bishop, knight, pawn from the right; white on top.
      const int left = (6 - pieces[i]) * m.PieceCellWidth, top = colour * m.PieceCellHeight;
      const QImage& p = pictures[std::size_t(i)];
      ASSERT_EQ(p.size(), QSize(m.PieceCellWidth, m.PieceCellHeight));
      int opaque = 0, mismatches = 0;
      for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
          const QRgb cell = sheet.pixel(left + x, top + y), shown = p.pixel(x, y);
          const bool blue = (cell & 0xFFFFFF) == 0x0000FF;
          if (blue ? qAlpha(shown) != 0 : (qAlpha(shown) != 255 || (shown & 0xFFFFFF) != (cell & 0xFFFFFF)))
            ++mismatches;
          if (!blue) ++opaque;
        }
      EXPECT_EQ(mismatches, 0) << i;
      EXPECT_GT(opaque, 0) << i;
    }
  }
}

} // namespace
