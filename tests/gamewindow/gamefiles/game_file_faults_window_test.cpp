// Game files from elsewhere and from ourselves through the main window: what the reader
// refuses and how, custom piece letters, results that live only in the window, the names
// a save gives, UTF-8 texts, and long games.
#include "window_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "game/core/game_text_store.h"
#include "game/core/move_text.h"
#include "gamewindow/gamefiles/game_select.h"
#include "gamewindow/gamefiles/info_dialog.h"
#include "settings/store/settings_record.h"

namespace {

using gamewindow::TChessForm;
using settings::Settings;
using Lines = std::vector<std::string>;

class GameFileFaults : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    gamewindow::KeepLibrary() = false;
    gamewindow::GameSelector() = [this](QWidget*, const Lines& items, bool&) {
      offered = items;
      return choice;
    };
  }
  void TearDown() override {
    gamewindow::GameSelector() = nullptr;
    Settings.TextType = 0;
    Settings.PieceChars = {' ', 'K', 'Q', 'R', 'B', 'N', 'P'};
    WindowTest::TearDown();
  }
  Lines MovesOf(TChessForm& f) {
    Lines moves;
    for (int ply = f.FirstPly; ply < f.LastPly; ++ply) moves.push_back(f.PlyMoveText(game::nsLong, ply));
    return moves;
  }
  Lines FileLines(const std::string& path) const { return game::SplitTextLines(ReadText(path)); }
  bool ShowedText(const std::string& part) const {
    for (const auto& r : presenter_.Requests)
      if (r.text.find(part) != std::string::npos) return true;
    return false;
  }
  Lines offered;
  int choice = 0;
};

// A move that names no legal move stops the game there, with a message that names the
// move and its line; the game on the board is then no longer tied to the file, so a
// save cannot cut the file short.
TEST_F(GameFileFaults, UnreadableMoveStopsTheGameAndUntiesTheFile) {
  const struct {
    const char* text;
    Lines moves;
    const char* message;
  } cases[] = {
      {"[Event \"x\"]\n\n1. e4 e5\n2. Bb4 Nc6 *\n", {"e2-e4", "e7-e5"}, "Bb4 (line 4 of the game file)"},
      {"[Event \"x\"]\n\n1. e4 e5 2. P@e6 *\n", {"e2-e4", "e7-e5"}, "P@e6 (line 3 of the game file)"},
  };
  for (const auto& c : cases) {
    const std::string path = PathOf("cut.pgn");
    WriteText(path, c.text);
    TChessForm& f = MakeForm();
    presenter_.Requests.clear();
    f.LoadGame(path);
    EXPECT_EQ(MovesOf(f), c.moves) << c.text;
    EXPECT_TRUE(presenter_.Showed(1014, c.message)) << c.text;
    EXPECT_EQ(f.GameName, "") << c.text;
    EXPECT_EQ(ReadText(path), c.text);
  }
}

// PGN is written with the English letters and read with them, whatever letters the
// settings show; the own format is written and read with the settings' letters.
TEST_F(GameFileFaults, CustomPieceLettersRoundTrip) {
  auto customLetters = [] {
    Settings.TextType = 1;
    Settings.PieceChars = {' ', 'K', 'D', 'T', 'L', 'S', 'B'};
  };
  TChessForm& f = MakeForm();
  customLetters();
  // Typed moves take the settings' letters.
  PlayMoves({"e2-e4", "e7-e5", "Lf1-c4", "Sg8-f6", "Sg1-f3", "Sb8-c6", "O-O"});
  const Lines played = MovesOf(f);
  ASSERT_EQ(played.size(), 7u);
  ASSERT_TRUE(f.SaveGame(PathOf("letters.pgn")));
  ASSERT_TRUE(f.SaveGame(PathOf("letters.vrd")));
  const Lines pgn = FileLines(PathOf("letters.pgn"));
  EXPECT_NE(std::find(pgn.begin(), pgn.end(), "1. e4 e5 2. Bc4 Nf6 3. Nf3 Nc6 4. O-O *"), pgn.end());
  for (const char* name : {"letters.pgn", "letters.vrd"}) {
    TChessForm& g = MakeForm();
    customLetters();
    presenter_.Requests.clear();
    ASSERT_TRUE(g.LoadGame(PathOf(name))) << name;
    EXPECT_EQ(MovesOf(g), played) << name;
    EXPECT_TRUE(presenter_.Requests.empty()) << name;
  }
}

// A game lost on time is saved with the result the window announced.
TEST_F(GameFileFaults, GameLostOnTimeKeepsItsResult) {
  TChessForm& f = MakeForm();
  Settings.TimeLimitType = 1;
  Settings.MinsPerGame = 1;
  Settings.UserLimit = 2;
  ASSERT_TRUE(Play("e2e4"));
  f.WhiteClockFace->setFullTime(120000);
  f.ReportGameState(3);
  ASSERT_TRUE(f.GameOver);
  ASSERT_TRUE(f.SaveGame(PathOf("time.pgn")));
  Settings.TimeLimitType = 0;
  const Lines lines = FileLines(PathOf("time.pgn"));
  EXPECT_EQ(lines[6], "[Result \"0-1\"]");
  EXPECT_EQ(lines[8], "1. e4 0-1");
  // Written without the modified mark, though the game's end stopped the status refresh.
  EXPECT_EQ(f.windowTitle().toStdString().find('*'), std::string::npos) << f.windowTitle().toStdString();
}

// A save that fails names nothing after the file that was never written.
TEST_F(GameFileFaults, FailedSaveKeepsTheNames) {
  TChessForm& f = MakeForm();
  ASSERT_TRUE(Play("e2e4"));
  ASSERT_TRUE(f.SaveGame(PathOf("first.pgn")));
  const QString caption = f.windowTitle();
  const std::vector<std::string> recent(f.RecentGames.begin(), f.RecentGames.end());
  ASSERT_TRUE(Play("e7e5"));
  for (const char* name : {"missing/game.pgn", "missing/game.vrd", "missing/game.fen"}) {
    EXPECT_FALSE(f.SaveGame(PathOf(name))) << name;
    EXPECT_EQ(f.GameName, PathOf("first.pgn")) << name;
    EXPECT_EQ(std::vector<std::string>(f.RecentGames.begin(), f.RecentGames.end()), recent) << name;
    EXPECT_TRUE(f.Modified) << name;
  }
  ASSERT_TRUE(f.SaveGame(PathOf("second.vrd")));
  EXPECT_EQ(f.GameName, PathOf("second.vrd"));
  EXPECT_NE(f.windowTitle(), caption);
}

// Texts of a UTF-8 file are shown as UTF-8, and their bytes are written back unchanged.
TEST_F(GameFileFaults, Utf8TextsShownAndKept) {
  const std::string text =
      "[Event \"Z\xC3\xBCrich\"]\n[White \"M\xC3\xBCller, J\xC3\xB6rg\"]\n[Black \"Dvo\xC5\x99\xC3\xA1k\"]\n\n"
      "{Gr\xC3\xBC\xC3\x9F" "e} 1. e4 e5 *\n";
  WriteText(PathOf("utf8.pgn"), text);
  TChessForm& f = MakeForm();
  ASSERT_TRUE(f.LoadGame(PathOf("utf8.pgn")));
  EXPECT_EQ(f.WhiteLabel->text(), QString::fromUtf8("White: M\u00fcller, J\u00f6rg"));
  EXPECT_EQ(f.BlackLabel->text(), QString::fromUtf8("Black: Dvo\u0159\u00e1k"));
  EXPECT_EQ(f.MoveHistory.InitialComment, "Gr\xC3\xBC\xC3\x9F" "e");
  f.SetCommentText(f.MoveHistory.InitialComment);
  EXPECT_EQ(f.CommentMemo->toPlainText(), QString::fromUtf8("Gr\u00fc\u00dfe"));
  EXPECT_EQ(f.GetCommentText(), "Gr\xC3\xBC\xC3\x9F" "e");
  presenter_.Requests.clear();
  f.CommentMessageBox(false);
  ASSERT_EQ(presenter_.Requests.size(), 1u);
  EXPECT_EQ(presenter_.Requests[0].text, "Gr\xFC\xDF" "e"); // boxes take Windows-1252
  f.CommentMemo->clear();
  ASSERT_TRUE(f.SaveGame(PathOf("again.pgn")));
  const std::string again = ReadText(PathOf("again.pgn"));
  for (const char* part : {"[Event \"Z\xC3\xBCrich\"]", "[White \"M\xC3\xBCller, J\xC3\xB6rg\"]",
                           "[Black \"Dvo\xC5\x99\xC3\xA1k\"]", "{Gr\xC3\xBC\xC3\x9F" "e}"})
    EXPECT_NE(again.find(part), std::string::npos) << part;
  // An edit in the information dialog keeps the text UTF-8.
  gamewindow::TInfoDlg* dialog = gamewindow::InfoDlg;
  ASSERT_NE(dialog, nullptr);
  dialog->FormShow();
  EXPECT_EQ(dialog->Edits[game::giWhite]->text(), QString::fromUtf8("M\u00fcller, J\u00f6rg"));
  dialog->Edits[game::giWhite]->setText(QString::fromUtf8("M\u00fcller, Jan"));
  dialog->Edits[game::giWhite]->setModified(true);
  dialog->FormHide(QDialog::Accepted);
  EXPECT_EQ(f.GameInfo()[game::giWhite], "M\xC3\xBCller, Jan");
}

// From move 1000 on, the own format still parts the move number from the move.
TEST_F(GameFileFaults, OwnFormatPastMoveOneThousand) {
  WriteText(PathOf("long.vrd"),
            "[Vardel Game]\r\n[Board]\r\nFirstMove: 999\r\nWK e1\r\nWN g1\r\nBK e8\r\nBN g8\r\n[Moves]\r\n"
            "999.  Ng1-f3 Ng8-f6\r\n1000. Nf3-g1 Nf6-g8\r\n1001. Ng1-f3\r\n[EndGame]\r\n");
  TChessForm& f = MakeForm();
  ASSERT_TRUE(f.LoadGame(PathOf("long.vrd")));
  ASSERT_EQ(MovesOf(f).size(), 5u);
  ASSERT_TRUE(f.SaveGame(PathOf("again.vrd")));
  TChessForm& g = MakeForm();
  ASSERT_TRUE(g.LoadGame(PathOf("again.vrd")));
  EXPECT_EQ(MovesOf(g), (Lines{"Ng1-f3", "Ng8-f6", "Nf3-g1", "Nf6-g8", "Ng1-f3"}));
  EXPECT_EQ(g.FirstPly, 1996);
}

} // namespace
