/*
 * Drives the board settings dialog through the main window's own command and checks what reaches
 * the game and the engine. Each test gives Script a function that fills the controls and returns
 * the dialog result; SetBoardState1Click then runs it, so the script must be in place before the
 * click. After Accepted the values go to PositionInfo, FirstPly and the engine, unless the engine
 * refuses the position; after Rejected the game stays as it was.
 */
#include "dialog_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <chrono>

#include "gamewindow/dialogs/board_set_dlg.h"
#include "gamewindow/idle_driver.h"
#include "settings/language/language_file.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

using BoardSettings = DialogTest;

// Turns a move such as "e8g8" into files and ranks that both count from 1: e8 gives file 5, rank
// 8. The text is not checked, so it must hold four characters, a small file letter and a digit
// twice over. The record's other fields stay zero.
TMoveRecord Pattern(const char* move) {
  TMoveRecord m{};
  m.FromFile = uint8_t(move[0] - 'a' + 1);
  m.FromRank = uint8_t(move[1] - '0');
  m.ToFile = uint8_t(move[2] - 'a' + 1);
  m.ToRank = uint8_t(move[3] - '0');
  return m;
}

TEST_F(BoardSettings, CancelChangesNothing) {
  TChessForm& f = MakeForm();
  const TPositionInfo before = f.PositionInfo;
  const std::int16_t firstPly = f.FirstPly;
  Script<TBoardSetDlg>([](TBoardSetDlg& dlg) {
    dlg.WhiteKingBox->setChecked(false);
    dlg.FirstBlack->setChecked(true);
    dlg.FirstMoveEdit->setText(QStringLiteral("30"));
    dlg.StatusItems[2]->setChecked(true);
    return int(QDialog::Rejected);
  });
  f.SetBoardState1Click();
  EXPECT_EQ(runs_, 1);
  EXPECT_TRUE(SamePositionInfo(f.PositionInfo, before));
  EXPECT_EQ(f.FirstPly, firstPly);
  EXPECT_FALSE(f.GameOver);
}

TEST_F(BoardSettings, OkWritesTheStateAndRestartsTheGame) {
  TChessForm& f = MakeForm();
  Script<TBoardSetDlg>([](TBoardSetDlg& dlg) {
    EXPECT_TRUE(dlg.FirstWhite->isChecked());
    EXPECT_EQ(dlg.FirstMoveEdit->text().toStdString(), "1");
    EXPECT_EQ(dlg.FirstWhite->text().toStdString(), settings::GetMessageText(2001));
    dlg.WhiteQueenBox->setChecked(false);
    dlg.BlackKingBox->setChecked(false);
    dlg.BlackQueenBox->setChecked(false);
    dlg.FirstBlack->setChecked(true);
    dlg.FirstMoveEdit->setText(QStringLiteral("12"));
    // Text that is no number ends up as 0 half moves.
    dlg.FiftyMoveEdit->setText(QStringLiteral("x"));
    return int(QDialog::Accepted);
  });
  f.SetBoardState1Click();
  // Plies count from 0 for white's first move, so move 12 with black to play is (12 - 1) * 2 + 1 =
  // 23.
  EXPECT_EQ(f.FirstPly, 23);
  // Only the king side is left to white, which is stored as 2; black, with both boxes cleared, has
  // 0.
  EXPECT_EQ(f.PositionInfo.WhiteCastling, 2);
  EXPECT_EQ(f.PositionInfo.BlackCastling, 0);
  EXPECT_EQ(f.PositionInfo.HalfMoves, 0);
  EXPECT_EQ(f.SideToMove(), 1);
  EXPECT_FALSE(f.StandardStart);
  TPositionInfo engine{};
  EngineGetStartInfo(engine);
  EXPECT_EQ(engine.WhiteCastling, 2);
  EXPECT_EQ(engine.BlackCastling, 0);
  // The edits cannot take more than they may hold.
  EXPECT_EQ(f.BoardSetDlg->FirstMoveEdit->maxLength(), 3);
  EXPECT_EQ(f.BoardSetDlg->EnPassantEdit->maxLength(), 2);
}

TEST_F(BoardSettings, ResignedEndsTheGameAtOnce) {
  TChessForm& f = MakeForm();
  Script<TBoardSetDlg>([](TBoardSetDlg& dlg) {
    dlg.StatusItems[2]->setChecked(true);
    return int(QDialog::Accepted);
  });
  const std::size_t boxes = presenter_.Requests.size();
  f.SetBoardState1Click();
  EXPECT_EQ(f.PositionInfo.Status, msResign);
  EXPECT_TRUE(f.GameOver);
  EXPECT_GT(presenter_.Requests.size(), boxes);
  EXPECT_FALSE(f.StatusMessage.empty());
  // Opened again, the dialog shows the resignation.
  int shown = -1;
  Script<TBoardSetDlg>([&](TBoardSetDlg& dlg) {
    for (int i = 0; i < 3; ++i)
      if (dlg.StatusItems[i]->isChecked()) shown = i;
    return int(QDialog::Rejected);
  });
  f.SetBoardState1Click();
  EXPECT_EQ(shown, 2);
}

// A mated position shows as "Normal", and "Normal" on it reports the mate.
TEST_F(BoardSettings, MateShowsNormalAndIsReported) {
  TChessForm& f = MakeForm();
  // White is mated here by the queen on h4. The game-over flag and the message are then reset by
  // hand, so what the checks find afterwards must come from pressing OK.
  f.EnterFENPosition("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
  f.GameOver = false;
  f.PositionInfo.Status = msMate;
  f.StatusMessage.clear();
  bool normal = false;
  Script<TBoardSetDlg>([&](TBoardSetDlg& dlg) {
    normal = dlg.StatusItems[0]->isChecked();
    return int(QDialog::Accepted);
  });
  f.SetBoardState1Click();
  EXPECT_TRUE(normal);
  EXPECT_EQ(f.PositionInfo.Status, msMate);
  EXPECT_TRUE(f.GameOver);
  EXPECT_FALSE(f.StatusMessage.empty());
}

// The engine refuses an occupied en-passant square: the game goes on as it was, with
// its counters and its record.
TEST_F(BoardSettings, RefusedPositionKeepsTheGame) {
  TChessForm& f = MakeForm();
  const TPositionInfo before = f.PositionInfo;
  Script<TBoardSetDlg>([](TBoardSetDlg& dlg) {
    dlg.EnPassantEdit->setText(QStringLiteral("e2"));
    dlg.FirstMoveEdit->setText(QStringLiteral("5"));
    return int(QDialog::Accepted);
  });
  f.SetBoardState1Click();
  EXPECT_TRUE(presenter_.Showed(1009));
  EXPECT_EQ(f.FirstPly, 0);
  EXPECT_EQ(f.LastPly, 0);
  EXPECT_EQ(f.CurrentPly, -1);
  EXPECT_TRUE(SamePositionInfo(f.PositionInfo, before));
  EXPECT_TRUE(f.StandardStart);

  // A move played and copied as "1. e4" shows that the numbering still starts at move 1, not at
  // the 5 typed in.
  ASSERT_TRUE(Play("e2e4"));
  EXPECT_EQ(f.LastPly, 1);
  EXPECT_EQ(f.CurrentPly, 0);
  f.CopyGame1Click();
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("1. e4")))
      << QApplication::clipboard()->text().toStdString();
}

// From the board's set-up mode: the dialog states castling rights and the side to move,
// and the engine plays on from there.
TEST_F(BoardSettings, SetUpPositionIsPlayedOnByTheEngine) {
  TChessForm& f = MakeForm();
  auto& s = settings::Settings;
  s.SearchDepth = 1;
  s.TimeLimitType = 2;
  s.SecsPerTurn = 1;
  s.RefreshRate = 1;
  s.AllowThinkAhead = false;
  f.AnimationDelay = [](std::int32_t) {};
  // The text grants no castling rights, while kings and rooks stand on their home squares, so the
  // rights tested below can come only from the dialog.
  f.EnterFENPosition("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w - - 0 1");
  f.BoardSetupMode(false);
  ASSERT_EQ(f.GameState, gsSetup);
  EXPECT_TRUE(f.SetBoardState1->isEnabled());
  Script<TBoardSetDlg>([](TBoardSetDlg& dlg) {
    for (QCheckBox* b : {dlg.WhiteKingBox, dlg.WhiteQueenBox, dlg.BlackKingBox, dlg.BlackQueenBox})
      b->setChecked(true);
    dlg.FirstBlack->setChecked(true);
    dlg.FirstMoveEdit->setText(QStringLiteral("5"));
    return int(QDialog::Accepted);
  });
  f.SetBoardState1Click();
  EXPECT_EQ(f.FirstPly, 9);
  // Leaving set-up as the Board Setup command does.
  ASSERT_TRUE(f.SetupBoard());
  f.SetGameMode(gsStopped);
  f.UpdatePieces();
  EXPECT_EQ(f.FirstPly, 9);
  EXPECT_EQ(EngineSideToMove(), 1);
  // Both castling moves need black on turn and the rights just given; the squares between king and
  // rooks are empty.
  EXPECT_EQ(EngineTestMove(Pattern("e8g8")), 0);
  EXPECT_EQ(EngineTestMove(Pattern("e8c8")), 0);

  f.SetGamePlay(pmPlayWhite);
  const auto start = std::chrono::steady_clock::now();
  // The idle work is run by hand until the reply is recorded at ply 9. The 20 seconds keep a
  // search that never moves from hanging the test.
  while (f.CurrentPly < f.FirstPly && std::chrono::steady_clock::now() - start < std::chrono::seconds(20))
    f.Idle().RunOnce();
  ASSERT_EQ(f.CurrentPly, 9);
  TMoveRecord move{};
  f.GetPlyMove(9, move);
  // Black's men stand on ranks 7 and 8 and white's on 1 and 2, so the start rank tells who moved.
  EXPECT_GE(move.FromRank, 7); // black's move
  EXPECT_EQ(f.SideToMove(), 0);
}

} // namespace
