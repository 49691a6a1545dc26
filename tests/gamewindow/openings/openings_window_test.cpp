/*
 * Exercises the openings list and the naming of games by opening on a real main form. A test opens
 * the form, picks a row in the dialog and queues the answer, then calls the menu handler, which
 * runs the dialog and plays the chosen line. Others enter moves or load a PGN and read the code
 * and name from the game information. The form hands out one dialog, so a row, search or order set
 * beforehand is still there when it runs. The global Settings record steers the lookup, so tests
 * set its flags after opening the form.
 */
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>

#include "game/core/eco_table.h"
#include "gamewindow/dialogs/openings_dlg.h"
#include "settings/qt/qt_text.h"
#include "settings/store/settings_record.h"
#include "window_fixture.h"

namespace {

using gamewindow::OpeningsDlg;
using gamewindow::TChessForm;
using gamewindow::TOpeningsDlg;
using settings::Settings;

class OpeningsTest : public WindowTest {
protected:
  TChessForm& Open() {
    TChessForm& form = MakeForm();
    form.show();
    Flush();
    Settings.FastRedo = true;
    return form;
  }
  // Chooses the row showing the opening with that exact name and code, and answers the
  // dialog with OK when it runs.
  void ChooseOnRun(TOpeningsDlg& dialog, int row) {
    // Both steps come before Opening1Click. The zero timer waits for the next pass of the event
    // loop, which is the dialog's own once it runs; a Flush in between could fire the accept too
    // early.
    dialog.SelectRow(row);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
  }
  // Walks the rows as displayed and maps each through LineOfRow to its table line, so the answer
  // holds only for the present sort order. The first match wins, and -1 means none, which callers
  // must rule out before selecting.
  int RowOf(TOpeningsDlg& dialog, const std::string& code, const std::string& name) {
    for (int row = 0; row < dialog.List.Count(); ++row) {
      const game::TEcoFields f = game::SplitEcoLine(dialog.List.Lines()[std::size_t(dialog.List.LineOfRow(row))]);
      if (f.Code == code && f.Name == name) return row;
    }
    return -1;
  }
  std::string Narration() { return Form().NarrateMemo->toPlainText().toStdString(); }
};

TEST_F(OpeningsTest, TheTableIsLoadedFromTheProgramDirectory) {
  TChessForm& form = Open();
  EXPECT_GT(OpeningsDlg(form).List.Count(), 3000);
  // The grid has one row more than the list: an empty one at the end, whose index is List.Count().
  EXPECT_EQ(OpeningsDlg(form).DrawGrid->model()->rowCount(), OpeningsDlg(form).List.Count() + 1);
}

TEST_F(OpeningsTest, TheChosenOpeningIsPlayedAndThePlayerModeComesBack) {
  TChessForm& form = Open();
  form.PlayerMode = gamewindow::pmPlayWhite;
  TOpeningsDlg& dialog = OpeningsDlg(form);
  const int row = RowOf(dialog, "C60", "Ruy Lopez");
  ASSERT_GE(row, 0);
  ChooseOnRun(dialog, row);
  form.Opening1Click();
  // LastPly is one past the last recorded ply, so the difference counts plies: e4 e5 Nf3 Nc6 Bb5
  // makes 5.
  EXPECT_EQ(form.LastPly - form.FirstPly, 5);
  EXPECT_EQ(form.Board.At(2, 5).Piece, 4); // the bishop on b5
  EXPECT_EQ(form.PlayerMode, gamewindow::pmPlayWhite);
}

TEST_F(OpeningsTest, APlayedOpeningIsNamedAfterItsLastMove) {
  TChessForm& form = Open();
  Settings.ShowECO = true;
  TOpeningsDlg& dialog = OpeningsDlg(form);
  const int row = RowOf(dialog, "B90", "Sicilian Defense: Najdorf Variation");
  ASSERT_GE(row, 0);
  // Overrides the value Open has set, so this line is entered with the other setting.
  Settings.FastRedo = false;
  ChooseOnRun(dialog, row);
  form.Opening1Click();
  // Five moves by each side; the FEN below therefore has White to move at move 6, with a halfmove
  // count of 0 after the pawn move a6.
  EXPECT_EQ(form.LastPly - form.FirstPly, 10);
  EXPECT_EQ(form.LayoutMemo->toPlainText().toStdString(),
            "FEN: rnbqkb1r/1p2pppp/p2p1n2/8/3NP3/2N5/PPP2PPP/R1BQKB1R w KQkq - 0 6");
  EXPECT_EQ(form.GameInfo()[game::giECO], "B90");
  EXPECT_NE(Narration().find("Najdorf"), std::string::npos) << Narration();
}

TEST_F(OpeningsTest, AnIllegalFirstMoveEntersNothingAndRestoresThePlayerMode) {
  TChessForm& form = Open();
  // With e4 played it is Black's turn, so the gambit's first move, d2d4, cannot be made.
  ASSERT_TRUE(Play("e2e4"));
  form.PlayerMode = gamewindow::pmPlayBlack;
  const int lastPly = form.LastPly;
  TOpeningsDlg& dialog = OpeningsDlg(form);
  const int row = RowOf(dialog, "D06", "Queen's Gambit");
  ASSERT_GE(row, 0);
  ChooseOnRun(dialog, row);
  form.Opening1Click();
  EXPECT_EQ(form.LastPly, lastPly);
  EXPECT_EQ(form.PlayerMode, gamewindow::pmPlayBlack);
  EXPECT_FALSE(presenter_.Requests.empty()); // the refused move was reported
}

TEST_F(OpeningsTest, TheEmptyLastRowChoosesNothing) {
  TChessForm& form = Open();
  TOpeningsDlg& dialog = OpeningsDlg(form);
  ChooseOnRun(dialog, dialog.List.Count());
  form.Opening1Click();
  EXPECT_EQ(form.LastPly, form.FirstPly);
  // An accepted dialog with no opening behind its row ends quietly, without a message.
  EXPECT_TRUE(presenter_.Requests.empty());
}

TEST_F(OpeningsTest, TheSearchTextAndOrderStayBetweenOpenings) {
  TChessForm& form = Open();
  TOpeningsDlg& dialog = OpeningsDlg(form);
  dialog.SortList(1);
  dialog.DrawGridKeyPress('S');
  dialog.DrawGridKeyPress('i');
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
  form.Opening1Click();
  // The same address shows that the dialog is kept, not rebuilt, even after it was cancelled.
  EXPECT_EQ(&OpeningsDlg(form), &dialog);
  EXPECT_EQ(dialog.List.SearchText(), "Si");
  EXPECT_EQ(dialog.List.SortColumn(), 1);
  const int line = dialog.SelectedLine();
  ASSERT_GE(line, 0);
  EXPECT_EQ(game::SplitEcoLine(dialog.List.Lines()[std::size_t(line)]).Name.substr(0, 2), "Si");
}

TEST_F(OpeningsTest, EachNewMoveLooksUpTheOpeningWhenShowEcoIsOn) {
  TChessForm& form = Open();
  Settings.ShowECO = true;
  ASSERT_TRUE(Play("e2e4"));
  ASSERT_TRUE(Play("c7c5"));
  EXPECT_EQ(form.GameInfo()[game::giECO], "B20");
  EXPECT_EQ(form.GameInfo()[game::giOpening], "Sicilian Defense");
  ASSERT_TRUE(Play("g1f3"));
  // The third ply moves the code on from B20, so the lookup is repeated for the longer line.
  EXPECT_EQ(form.GameInfo()[game::giECO], "B27");
}

TEST_F(OpeningsTest, ALongLineIsNamedByItsLongestKey) {
  TChessForm& form = Open();
  Settings.ShowECO = true;
  for (const char* move : {"e2e4", "c7c5", "g1f3", "d7d6", "d2d4", "c5d4", "f3d4", "g8f6", "b1c3", "a7a6"})
    ASSERT_TRUE(Play(move)) << move;
  // Each ply is written as its from and to squares followed by a space, the last one included: ten
  // plies give 50 characters.
  EXPECT_EQ(game::EcoGameText(form.MoveHistory, form.FirstPly, form.LastPly),
            "e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 ");
  EXPECT_EQ(form.GameInfo()[game::giECO], "B90");
  EXPECT_EQ(form.GameInfo()[game::giOpening], "Sicilian Defense: Najdorf Variation");
}

TEST_F(OpeningsTest, ALoadedGameIsNamedFromAllItsMoves) {
  TChessForm& form = Open();
  Settings.ShowECO = true;
  const std::string path = PathOf("najdorf.pgn");
  // The file has no ECO or opening tag, so the names checked below can only come from the moves.
  WriteText(path, "[Event \"Test\"]\n[White \"A\"]\n[Black \"B\"]\n[Result \"*\"]\n\n"
                  "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 *\n");
  ASSERT_TRUE(form.LoadGame(path));
  EXPECT_EQ(form.GameInfo()[game::giECO], "B90");
  EXPECT_EQ(form.GameInfo()[game::giOpening], "Sicilian Defense: Najdorf Variation");
}

TEST_F(OpeningsTest, WithShowEcoOffTheGameInformationKeepsItsValues) {
  TChessForm& form = Open();
  Settings.ShowECO = false;
  form.GameInfo()[game::giOpening] = "My own";
  ASSERT_TRUE(Play("e2e4"));
  EXPECT_EQ(form.GameInfo()[game::giOpening], "My own");
}

TEST_F(OpeningsTest, TheNarrationAndFenPanelsFollowThePosition) {
  TChessForm& form = Open();
  form.UpdateTurnStatus();
  EXPECT_EQ(Narration(), Message(2201));
  EXPECT_EQ(form.LayoutMemo->toPlainText().toStdString(),
            "FEN: rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  ASSERT_TRUE(Play("e2e4"));
  form.UpdateTurnStatus();
  // 39 is eight pawns at 1, four minor pieces at 3, two rooks at 5 and a queen at 9.
  EXPECT_NE(Narration().find("Material is level: each side has material worth 39."), std::string::npos) << Narration();
  EXPECT_NE(Narration().find("White may still castle on either side."), std::string::npos);
  // The double step leaves e3 as the en passant square although no black pawn could capture there;
  // the move number stays 1 until Black has moved.
  EXPECT_EQ(form.LayoutMemo->toPlainText().toStdString(),
            "FEN: rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
}

} // namespace
