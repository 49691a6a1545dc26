/*
 * Checks the main window's game information: the player names and defaults it fills in, and what
 * the information dialog hands back. The dialog tests queue a zero-delay timer before
 * GameInfo1Click, because that call blocks while the dialog is open; the timer then edits the
 * fields and clicks a button from inside the dialog's event loop. Fields are addressed through the
 * shared InfoDlg pointer by the same indexes as the game record, and the labels are read to see
 * that the window followed.
 */
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "gamewindow/gamefiles/info_dialog.h"
#include "gamewindow/core/window_rules.h"
#include "settings/qt/language_objects.h"
#include "settings/qt/qt_text.h"

namespace {

using FormTest = WindowTest;

using gamewindow::InfoDlg;
using gamewindow::TChessForm;

std::string Text(QLabel* label) { return settings::FromQString(label->text()); }

TEST_F(FormTest, NewGameNamesByPlayerMode) {
  struct Case {
    gamewindow::TPlayerMode Mode;
    const char* White;
    const char* Black;
  };
  const std::string title = gamewindow::kApplicationTitle;
  for (const Case& c : {Case{gamewindow::pmAutoPlay, "White: Vardel Prame 16", "Black: Vardel Prame 16"},
                        Case{gamewindow::pmPlayWhite, "White: ?", "Black: Vardel Prame 16"},
                        Case{gamewindow::pmPlayBlack, "White: Vardel Prame 16", "Black: ?"}}) {
    TChessForm& f = MakeForm();
    // Cleared first so that the names checked below come from the player mode and not from an
    // earlier fill.
    f.ClearGameInfo();
    f.PlayerMode = c.Mode;
    f.InitGameInfo();
    EXPECT_EQ(Text(f.WhiteLabel), c.White);
    EXPECT_EQ(Text(f.BlackLabel), c.Black);
    EXPECT_EQ(f.GameInfo()[game::giEvent], "Casual Game");
    // Just the length is checked, since the date depends on the day of the run: 2026.12.21 has 10
    // characters.
    EXPECT_EQ(f.GameInfo()[game::giDate].size(), 10u);
  }
}

TEST_F(FormTest, DialogCancelKeepsAndOkTakesTheEditedFields) {
  TChessForm& f = MakeForm();
  f.GameInfo()[game::giWhite] = std::string(120, 'w'); // longer than any field's limit
  f.GameInfo()[game::giRound] = std::string(100, 'r'); // longer than the round field's
  f.ShowPlayerNames();
  ASSERT_NE(InfoDlg, nullptr);
  EXPECT_EQ(InfoDlg->objectName(), "InfoDlg");
  EXPECT_EQ(InfoDlg->property("HelpContext").toInt(), 5200);
  for (const char* name : {"EventEdit", "EventDateEdit", "WhiteCtryEdit", "EventLabel", "OKBtn", "CancelBtn",
                           "HelpBtn"})
    EXPECT_NE(settings::FindComponent(InfoDlg, name), nullptr) << name;

  // Cancel: nothing changes.
  QTimer::singleShot(0, [] {
    InfoDlg->Edits[game::giBlack]->setText("Changed");
    // QLineEdit::setText resets the modified flag, so the flag must be set after the text for the
    // edit to count as the user's.
    InfoDlg->Edits[game::giBlack]->setModified(true);
    InfoDlg->CancelBtn->click();
  });
  f.GameInfo1Click();
  EXPECT_EQ(f.GameInfo()[game::giBlack], "");
  // With no name the label is the bare colour, without a colon.
  EXPECT_EQ(Text(f.BlackLabel), "Black");

  // OK: the edited field is taken, the untouched long values stay whole, the untouched
  // date field counts as empty.
  QTimer::singleShot(0, [] {
    InfoDlg->Edits[game::giBlack]->setText("Bea");
    InfoDlg->Edits[game::giBlack]->setModified(true);
    InfoDlg->Edits[game::giEventDate]->setText("");
    InfoDlg->Edits[game::giEventDate]->setModified(true);
    InfoDlg->OKBtn->click();
  });
  f.GameInfo1Click();
  EXPECT_EQ(f.GameInfo()[game::giBlack], "Bea");
  // An edit with a length limit holds a shortened copy, so writing untouched edits back would cut
  // these 120 and 100 characters.
  EXPECT_EQ(f.GameInfo()[game::giWhite], std::string(120, 'w'));
  EXPECT_EQ(f.GameInfo()[game::giRound], std::string(100, 'r'));
  EXPECT_EQ(f.GameInfo()[game::giEventDate], "");
  EXPECT_EQ(Text(f.BlackLabel), "Black: Bea");
  EXPECT_EQ(Text(f.WhiteLabel), "White: " + std::string(120, 'w'));
}

TEST_F(FormTest, EmptyMaskedDateAndTimeGetTheDefaults) {
  TChessForm& f = MakeForm();
  QTimer::singleShot(0, [] {
    InfoDlg->Edits[game::giDate]->setModified(true); // touched, nothing typed: ".."
    InfoDlg->Edits[game::giTime]->setModified(true);
    InfoDlg->OKBtn->click();
  });
  f.GameInfo1Click();
  // The mask's bare separators must be stored as an empty string; kept as "..", they would look
  // like a date and InitGameInfo below could not tell that one is missing.
  EXPECT_EQ(f.GameInfo()[game::giDate], "");
  EXPECT_EQ(f.GameInfo()[game::giTime], "");
  f.InitGameInfo();
  EXPECT_EQ(f.GameInfo()[game::giDate].size(), 10u);
  // Eight characters, as in 12:34:56.
  EXPECT_EQ(f.GameInfo()[game::giTime].size(), 8u);
}

TEST_F(FormTest, NewGameRecordEmptiesTheInformation) {
  TChessForm& f = MakeForm();
  f.GameInfo()[game::giSite] = "Here";
  f.RestartGame(0);
  EXPECT_EQ(f.GameInfo()[game::giSite], "");
}

} // namespace
