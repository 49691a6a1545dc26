// The variation window: the first window puts the game on the clipboard and starts a
// second copy with the ply and a smaller board as separate arguments; the second copy,
// run here in-process with the same arguments, shows that ply and saves nothing.
#include "command_fixture.h"

#include <QApplication>
#include <QAction>
#include <QClipboard>
#include <QToolButton>

#include <filesystem>

#include "platform/process.h"
#include "settings/language/language_file.h"
#include "settings/store/settings_record.h"

using namespace gamewindow;

namespace {

TEST_F(CommandTest, VariationWindowContinuesAtTheShownPly) {
  TChessForm& form = TwoPlayerGame({"e2e4", "e7e5", "g1f3", "b8c6"});
  settings::Settings.SquareSize = 36;
  form.GotoMove(2, false); // two plies on the board
  ASSERT_EQ(form.CurrentPly, 1);
  form.VariationButton->click();
  ASSERT_EQ(starts_, 1);
  EXPECT_EQ(startedProgram_, platform::ProgramFileName());
  EXPECT_EQ(startedArgs_, (std::vector<std::string>{"/V2", "/B28"}));
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("Nc6")));

  DestroyForm(); // the first window saves its settings as it closes
  std::filesystem::remove(ProgramDir() + "Default.ini");
  TChessForm& child = MakeForm(startedArgs_);
  child.show();
  Flush();
  EXPECT_EQ(RunMode, rmVariation);
  EXPECT_EQ(child.StartPly, 2);
  EXPECT_EQ(child.CurrentPly, 1);
  EXPECT_EQ(child.LastPly, 4);
  EXPECT_EQ(settings::Settings.SquareSize, 28);
  EXPECT_NE(PieceAt("e5"), nullptr);
  EXPECT_EQ(PieceAt("f3"), nullptr);
  EXPECT_TRUE(child.windowTitle().contains(QString::fromStdString(settings::GetMessageText(2022))));
  // A move tried in the variation window is saved nowhere.
  EXPECT_TRUE(Play("g1f3"));
  DestroyForm();
  EXPECT_FALSE(std::filesystem::exists(ProgramDir() + "Default.ini"));
}

// The game goes over in PGN with English letters and comes back whole, whatever letters
// both windows show.
TEST_F(CommandTest, VariationWindowTakesTheGameWithCustomPieceLetters) {
  settings::Settings.TextType = 1;
  settings::Settings.PieceChars = {' ', 'K', 'D', 'T', 'L', 'S', 'B'};
  TChessForm& form = TwoPlayerGame({"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6"});
  form.GotoMove(6, false);
  form.VariationButton->click();
  ASSERT_EQ(starts_, 1);
  const QString handedOver = QApplication::clipboard()->text();
  EXPECT_TRUE(handedOver.contains(QStringLiteral("2. Nf3 Nc6 3. Bc4 Nf6"))) << handedOver.toStdString();

  DestroyForm();
  TChessForm& child = MakeForm(startedArgs_);
  settings::Settings.TextType = 1;
  settings::Settings.PieceChars = {' ', 'K', 'D', 'T', 'L', 'S', 'B'};
  child.show();
  Flush();
  EXPECT_EQ(child.LastPly, 6);
  EXPECT_EQ(child.CurrentPly, 5);
  EXPECT_NE(PieceAt("c4"), nullptr);
  EXPECT_NE(PieceAt("f6"), nullptr);
  EXPECT_EQ(PieceAt("f1"), nullptr);
}

TEST_F(CommandTest, VariationAtTheStartPassesPlyZero) {
  TChessForm& form = Open();
  settings::Settings.SquareSize = 60;
  form.Variation1->trigger();
  ASSERT_EQ(starts_, 1);
  EXPECT_EQ(startedArgs_, (std::vector<std::string>{"/V0", "/B40"}));
  DestroyForm();
  TChessForm& child = MakeForm(startedArgs_);
  child.show();
  Flush();
  EXPECT_EQ(child.CurrentPly, -1);
  EXPECT_NE(PieceAt("e2"), nullptr);
  TBoard board{};
  EngineGetBoard(board);
  EXPECT_TRUE(SameBoard(board, child.StandardBoard));
}

} // namespace
