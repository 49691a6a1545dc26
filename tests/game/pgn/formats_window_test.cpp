// The main window's readers and writers of PGN, FEN, EPD and the older formats, with the
// real engine on an offscreen display.
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <filesystem>
#include <fstream>

#include "game/core/game_text_store.h"
#include "game/core/move_text.h"
#include "game/files/game_info.h"
#include "gamewindow/gamefiles/game_select.h"
#include "game/pgn/pgn_game_list.h"
#include "settings/store/settings_record.h"
#include "pgn_replay.h"
#include "window_fixture.h"

namespace fs = std::filesystem;
using gamewindow::TChessForm;
using Lines = std::vector<std::string>;

namespace {

class FormatsWindow : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    gamewindow::KeepLibrary() = false;
    gamewindow::GameSelector() = [this](QWidget*, const Lines& items, bool& keep) {
      offered = items;
      keep = keepChoice;
      if (choices.empty()) return choice;
      const int next = choices.front();
      choices.erase(choices.begin());
      return next;
    };
  }
  void TearDown() override {
    gamewindow::GameSelector() = nullptr;
    WindowTest::TearDown();
  }
  std::string File(const std::string& name) const { return Root() + "/" + name; }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream out(File(name), std::ios::binary);
    out << text;
  }
  Lines ReadLines(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return game::SplitTextLines(text);
  }
  int Boxes(const std::string& text) const {
    int n = 0;
    for (const auto& r : presenter_.Requests) n += r.text == text;
    return n;
  }
  Lines MovesOf(TChessForm& f) {
    Lines moves;
    for (int ply = f.FirstPly; ply < f.LastPly; ++ply) moves.push_back(f.PlyMoveText(0, ply));
    return moves;
  }

  Lines offered;
  int choice = 0;
  std::vector<int> choices;  // taken one by one before choice, when the list is shown again
  bool keepChoice = false;
};

TEST_F(FormatsWindow, PgnSavedAndLoadedBack) {
  TChessForm& f = MakeForm();
  f.GameInfo()[game::giWhite] = "Anna \"A\"";
  for (const char* m : {"e2e4", "e7e5", "g1f3"}) ASSERT_TRUE(Play(m));
  f.CommentMemo->setPlainText("develops"); // the shown ply's comment, stored by the save
  ASSERT_TRUE(f.SaveGame(File("game.pgn")));
  const Lines lines = ReadLines("game.pgn");
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[4], "[White \"Anna \\\"A\\\"\"]");
  EXPECT_EQ(lines[6], "[Result \"*\"]");
  EXPECT_EQ(lines[8], "1. e4 e5 2. Nf3 {develops} *");

  TChessForm& g = MakeForm();
  ASSERT_TRUE(g.LoadGame(File("game.pgn")));
  EXPECT_EQ(MovesOf(g), (Lines{"e4", "e5", "Nf3"}));
  EXPECT_EQ(g.GameInfo()[game::giWhite], "Anna \"A\"");
  g.StoreComment(); // the shown ply's comment lives in the panel
  // Plies count from 0, so ply 2 is White's second move, Nf3.
  ASSERT_NE(g.PlyComment(2), nullptr);
  EXPECT_EQ(*g.PlyComment(2), "develops");
  EXPECT_FALSE(g.Modified);
  EXPECT_EQ(g.GameState, gamewindow::gsStopped);
  EXPECT_TRUE(presenter_.Requests.empty());
}

TEST_F(FormatsWindow, EverySharedGameLoadsThroughTheWindow) {
  for (const auto& entry : fs::directory_iterator(fs::path(VP_PGN_FIXTURES_DIR))) {
    if (entry.path().extension() != ".pgn") continue;
    game::GameTextStore store;
    ASSERT_TRUE(store.OpenGameText(entry.path().string()));
    const int games = int(game::PGNGameList(store.Lines()).size());
    for (int i = 0; i < games; ++i) {
      const ReplayedGame expected = ReplayPGN(store.Lines(), i);
      TChessForm& f = MakeForm();
      choice = i;
      presenter_.Requests.clear();
      ASSERT_TRUE(f.LoadPGN(entry.path().string()));
      EXPECT_EQ(f.MoveHistory.Count(), expected.History.Count()) << entry.path() << " game " << i + 1;
      EXPECT_EQ(f.FirstPly, expected.FirstPly) << "game " << i + 1;
      // The mate and the last comment are announced; no move may be refused.
      for (const auto& r : presenter_.Requests)
        if (r.type == settings::mtError) ADD_FAILURE() << "game " << i + 1 << ": " << r.text;
    }
  }
}

// Every shared game (promotions with check, set-up positions, comments on the last move
// among them), with custom piece letters on: loaded, saved as PGN and in the own format,
// loaded again with the same moves, tags and comments.
TEST_F(FormatsWindow, SharedGamesRoundTripWithCustomLetters) {
  game::GameTextStore store;
  ASSERT_TRUE(store.OpenGameText((fs::path(VP_PGN_FIXTURES_DIR) / "club-games.pgn").string()));
  const int games = int(game::PGNGameList(store.Lines()).size());
  ASSERT_GT(games, 0);
  auto customLetters = [] {
    settings::Settings.TextType = 1;
    settings::Settings.PieceChars = {' ', 'K', 'D', 'T', 'L', 'S', 'B'};
  };
  auto snapshot = [](TChessForm& f) {
    // The shown ply's comment lives in the panel.
    f.StoreComment();
    f.ShowPlyComment();
    Lines s;
    for (int ply = f.FirstPly; ply < f.LastPly; ++ply) {
      s.push_back(f.PlyMoveText(0, ply));
      if (const std::string* c = f.PlyComment(ply)) s.push_back("{" + *c + "}");
    }
    for (const std::string& v : f.GameInfo()) s.push_back(v);
    return s;
  };
  for (int i = 0; i < games; ++i) {
    TChessForm& f = MakeForm();
    customLetters();
    choice = i;
    ASSERT_TRUE(f.LoadPGN((fs::path(VP_PGN_FIXTURES_DIR) / "club-games.pgn").string()));
    const Lines first = snapshot(f);
    fs::remove(File("again.pgn"));
    ASSERT_TRUE(f.SaveGame(File("again.pgn")));
    ASSERT_TRUE(f.SaveGame(File("again.vrd")));
    for (const char* name : {"again.pgn", "again.vrd"}) {
      TChessForm& g = MakeForm();
      customLetters();
      choice = 0;
      presenter_.Requests.clear();
      ASSERT_TRUE(g.LoadGame(File(name)));
      const Lines again = snapshot(g);
      EXPECT_EQ(again.size(), first.size()) << name << " game " << i + 1;
      for (std::size_t k = 0; k < std::min(again.size(), first.size()); ++k)
        if (again[k] != first[k]) {
          ADD_FAILURE() << name << " game " << i + 1 << " item " << k << ": " << again[k] << " against " << first[k];
          break;
        }
      for (const auto& r : presenter_.Requests)
        if (r.type == settings::mtError) ADD_FAILURE() << name << " game " << i + 1 << ": " << r.text;
    }
  }
  settings::Settings.TextType = 0;
  settings::Settings.PieceChars = {' ', 'K', 'Q', 'R', 'B', 'N', 'P'};
}

// What the window shows of a position: both sides' moves, the board with its highlights
// and the position info.
std::string ListsText(const game::TPositionLists& lists) {
  std::string text;
  auto number = [&](int n) { text += std::to_string(n) + ' '; };
  for (const game::THintList* hints : {&lists.Mover, &lists.Opponent}) {
    for (const TMoveRecord& m : *hints) {
      for (int n : {m.Piece, m.FromFile, m.FromRank, m.ToFile, m.ToRank, m.Captures, m.Captured, m.Special,
                    m.ExtraFromFile, m.ExtraFromRank, m.ExtraToFile, m.ExtraToRank})
        number(n);
      if (m.Piece == 0) break;
    }
    text += "| ";
  }
  for (const auto& column : lists.Board.Cells)
    for (const TBoardCell& cell : column)
      for (int n : {cell.Piece, cell.Colour, cell.Highlight}) number(n);
  const TPositionInfo& i = lists.Info;
  for (int n : {int(i.WhiteCastling), int(i.BlackCastling), int(i.EnPassantFile), int(i.EnPassantRank), int(i.Status),
                int(i.HalfMoves), int(i.MateIn)})
    number(n);
  return text;
}

// Castling both ways, en passant, a knight named by its file, captures and a check.
const char kVariedGame[] =
    "[Event \"V\"]\r\n\r\n1. e4 Nf6 2. e5 d5 3. exd6 Nc6 4. Nf3 Bg4 5. Be2 e5 6. O-O Qxd6 7. d3 O-O-O 8. Nbd2 Qd7\r\n"
    "9. Re1 Bc5 10. Nxe5 Nxe5 11. Bxg4 Nfxg4 12. Qxg4 Qxg4 13. Nf3 Nxf3+ 14. Kh1 Qh3 *\r\n";

// A game loaded silently lists at its first ply what a game loaded move by move lists
// there, and the same at its last ply once its moves are made again silently.
TEST_F(FormatsWindow, SilentLoadListsWhatAMoveByMoveLoadLists) {
  Write("varied.pgn", kVariedGame);
  const std::string shared = (fs::path(VP_PGN_FIXTURES_DIR) / "club-games.pgn").string();
  game::GameTextStore store;
  ASSERT_TRUE(store.OpenGameText(shared));
  std::vector<std::pair<std::string, int>> games{{File("varied.pgn"), 0}};
  for (int i = 0; i < int(game::PGNGameList(store.Lines()).size()); ++i) games.emplace_back(shared, i);
  for (const auto& [file, index] : games) {
    const std::string name = file + " game " + std::to_string(index + 1);
    choice = index;
    TChessForm& shown = MakeForm();
    settings::Settings.OpenToEnd = true;
    settings::Settings.FastOpen = true;
    settings::Settings.FastUndo = true;
    ASSERT_TRUE(shown.LoadPGN(file)) << name;
    ASSERT_GT(shown.LastPly, shown.FirstPly) << name;
    const std::string atEnd = ListsText(shown.Lists);
    const Lines moves = MovesOf(shown);
    shown.GotoMove(shown.FirstPly, false);
    ASSERT_EQ(shown.CurrentPly, shown.FirstPly - 1) << name;
    const std::string atStart = ListsText(shown.Lists);

    TChessForm& silent = MakeForm();
    settings::Settings.OpenToEnd = false;
    ASSERT_TRUE(silent.LoadPGN(file)) << name;
    ASSERT_EQ(silent.CurrentPly, silent.FirstPly - 1) << name;
    EXPECT_EQ(ListsText(silent.Lists), atStart) << name;
    // A game shown to its end is over at its last move, so its closing result is no ply.
    const Lines silentMoves = MovesOf(silent);
    ASSERT_GE(silentMoves.size(), moves.size()) << name;
    EXPECT_EQ(Lines(silentMoves.begin(), silentMoves.begin() + std::ptrdiff_t(moves.size())), moves) << name;
    silent.GotoMove(silent.LastPly, true);
    ASSERT_EQ(silent.CurrentPly, silent.LastPly - 1) << name;
    EXPECT_EQ(ListsText(silent.Lists), atEnd) << name;
    EXPECT_FALSE(silent.Modified) << name;
  }
}

TEST_F(FormatsWindow, ClipboardCopyAndPaste) {
  TChessForm& f = MakeForm();
  for (const char* m : {"d2d4", "d7d5"}) ASSERT_TRUE(Play(m));
  // An empty file name stands for the clipboard, in saving here and in loading below.
  ASSERT_TRUE(f.SavePGN(""));
  const std::string text = QApplication::clipboard()->text().toStdString();
  EXPECT_NE(text.find("1. d4 d5 *"), std::string::npos) << text;
  TChessForm& g = MakeForm();
  ASSERT_TRUE(g.LoadPGN(""));
  EXPECT_EQ(MovesOf(g), (Lines{"d4", "d5"}));
  EXPECT_EQ(g.GameName, "");
}

const char kThreeGames[] =
    "[Event \"One\"]\r\n[Site \"A\"]\r\n\r\n1. e4 e5 *\r\n\r\n"
    "[Event \"Two\"]\r\n[Site \"B\"]\r\n[White \"W\"]\r\n\r\n1. d4 d5 2. c4 *\r\n\r\n"
    "[Event \"Three\"]\r\n\r\n1. c4 *\r\n";

TEST_F(FormatsWindow, ChoosingTheSecondGameOfThree) {
  Write("three.pgn", kThreeGames);
  TChessForm& f = MakeForm();
  // Choice 1 is the second game, though the offered lines are numbered from 1.
  choice = 1;
  ASSERT_TRUE(f.LoadGame(File("three.pgn")));
  // A game without a site gets no "at" part, and one without players no names.
  EXPECT_EQ(offered, (Lines{"1. One at A", "2. Two at B; W", "3. Three"}));
  EXPECT_EQ(MovesOf(f), (Lines{"d4", "d5", "c4"}));
  EXPECT_EQ(f.GameInfo()[game::giEvent], "Two");
  EXPECT_EQ(f.GameInfo()[game::giWhite], "W");
  EXPECT_TRUE(f.GameText.Lines().empty()); // not kept
}

TEST_F(FormatsWindow, KeptLibraryIsNotReadAgain) {
  Write("three.pgn", kThreeGames);
  TChessForm& f = MakeForm();
  // Keeping the library makes the store hold on to the lines and the file name, which the second
  // load relies on.
  keepChoice = true;
  choice = 2;
  ASSERT_TRUE(f.LoadGame(File("three.pgn")));
  EXPECT_EQ(MovesOf(f), (Lines{"c4"}));
  EXPECT_EQ(f.GameText.FileName(), File("three.pgn"));
  fs::remove(File("three.pgn")); // a second load takes the lines the store kept
  choice = 0;
  ASSERT_TRUE(f.LoadPGN(File("three.pgn")));
  EXPECT_EQ(MovesOf(f), (Lines{"e4", "e5"}));
}

TEST_F(FormatsWindow, CancelledSelectionLoadsNothing) {
  Write("three.pgn", kThreeGames);
  TChessForm& f = MakeForm();
  ASSERT_TRUE(Play("e2e4"));
  choice = -1;
  // Cancelling counts as success, not as a failed load, and the game already on the board stays.
  EXPECT_TRUE(f.LoadPGN(File("three.pgn")));
  EXPECT_EQ(MovesOf(f), (Lines{"e4"}));
}

TEST_F(FormatsWindow, TabsBetweenTokensReadEveryMove) {
  Write("tabs.pgn", "[Event\t\"Tabs\"]\r\n[White\t\"Anna\"]\r\n\r\n"
                    "1.\te4\te5\t2.\tNf3\t{develops}\tNc6\r\n3.\tBb5\ta6\t*\r\n");
  TChessForm& f = MakeForm();
  ASSERT_TRUE(f.LoadGame(File("tabs.pgn")));
  EXPECT_EQ(MovesOf(f), (Lines{"e4", "e5", "Nf3", "Nc6", "Bb5", "a6"}));
  EXPECT_EQ(f.GameInfo()[game::giEvent], "Tabs");
  EXPECT_EQ(f.GameInfo()[game::giWhite], "Anna");
  ASSERT_NE(f.PlyComment(2), nullptr);
  EXPECT_EQ(*f.PlyComment(2), "develops");
  EXPECT_TRUE(presenter_.Requests.empty());
}

const char* const kVariantGames =
    "[Event \"One\"]\r\n\r\n1. e4 e5 *\r\n\r\n"
    "[Event \"Fischer\"]\r\n[Variant \"Chess960\"]\r\n[SetUp \"1\"]\r\n"
    "[FEN \"nrbkqbrn/pppppppp/8/8/8/8/PPPPPPPP/NRBKQBRN w GBgb - 0 1\"]\r\n\r\n1. d4 d5 *\r\n\r\n"
    "[Event \"Three\"]\r\n[Variant \"Standard\"]\r\n\r\n1. c4 *\r\n\r\n"
    "[Event \"Four\"]\r\n[Variant \"CHESS\"]\r\n\r\n1. Nf3 *\r\n\r\n"
    "[Event \"Five\"]\r\n[Variant \"\"]\r\n\r\n1. g3 *\r\n\r\n"
    "[Event \"Six\"]\r\n[Variant \"crazyhouse\"]\r\n\r\n1. e4 d5 *\r\n";

// A variant game is refused by name and leaves the game on the board; the file's other
// games, standard chess under any of its spellings, still load.
TEST_F(FormatsWindow, ChessVariantsAreRefusedByName) {
  Write("variants.pgn", kVariantGames);
  TChessForm& f = MakeForm();
  ASSERT_TRUE(Play("e2e4"));
  // Refused, the list comes back; cancelling it keeps the game on the board.
  choices = {1, 5, -1};
  EXPECT_TRUE(f.LoadPGN(File("variants.pgn")));
  EXPECT_EQ(MovesOf(f), (Lines{"e4"}));
  EXPECT_TRUE(choices.empty());
  EXPECT_TRUE(presenter_.Showed(1071, "Chess960"));
  EXPECT_TRUE(presenter_.Showed(1071, "crazyhouse"));
  EXPECT_EQ(presenter_.Requests.size(), 2u);
  // A standard game chosen after a refusal loads.
  choices = {1, 3};
  EXPECT_TRUE(f.LoadPGN(File("variants.pgn")));
  EXPECT_EQ(MovesOf(f), (Lines{"Nf3"}));
  EXPECT_EQ(presenter_.Requests.size(), 3u);
  presenter_.Requests.clear();
  const struct {
    int game;
    Lines moves;
  } standard[] = {{0, {"e4", "e5"}}, {2, {"c4"}}, {3, {"Nf3"}}, {4, {"g3"}}};
  for (const auto& c : standard) {
    choice = c.game;
    EXPECT_TRUE(f.LoadPGN(File("variants.pgn")));
    EXPECT_EQ(MovesOf(f), c.moves) << c.game;
  }
  EXPECT_EQ(offered.size(), 6u);
  EXPECT_TRUE(presenter_.Requests.empty());
}

// The moves before an unclosed comment or variation stay; the box names the line where
// it opened, and the shortened game is no copy of its file.
TEST_F(FormatsWindow, UnclosedCommentOrVariationIsTold) {
  const struct {
    const char* text;
    int message;
    const char* mark;
    Lines moves;
  } cases[] = {
      {"[Event \"C\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6\r\n3. Bb5 {a note\r\nthat never ends 3... a6 4. Ba4 *\r\n", 1072,
       "{ (line 4 of the game file)", {"e4", "e5", "Nf3", "Nc6", "Bb5"}},
      {"[Event \"V\"]\r\n\r\n1. e4 e5 (1... c5\r\n2. Nf3) 2. Nf3 (2. f4 exf4\r\n3. Nf3 *\r\n", 1073,
       "( (line 4 of the game file)", {"e4", "e5", "Nf3"}},
  };
  for (const auto& c : cases) {
    presenter_.Requests.clear();
    Write("open.pgn", c.text);
    TChessForm& f = MakeForm();
    ASSERT_TRUE(f.LoadGame(File("open.pgn")));
    EXPECT_EQ(MovesOf(f), c.moves) << c.mark;
    EXPECT_TRUE(presenter_.Showed(c.message, c.mark)) << c.mark;
    EXPECT_EQ(presenter_.Requests.size(), 1u) << c.mark;
    EXPECT_EQ(f.GameName, "") << c.mark;
  }
}

TEST_F(FormatsWindow, SetUpGameAndResultTokens) {
  Write("setup.pgn",
        "[Event \"S\"]\r\n[SetUp \"1\"]\r\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]\r\n\r\n"
        "40... Kd7 41. e4 Ke6 1-0\r\n");
  TChessForm& f = MakeForm();
  ASSERT_TRUE(f.LoadGame(File("setup.pgn")));
  // Black's move 40 is ply (40 - 1) * 2 + 1 = 79.
  EXPECT_EQ(f.FirstPly, 79);
  EXPECT_EQ(MovesOf(f), (Lines{"Kd7", "e4", "Ke6"}));
  // 1-0 after black's move closes the moves; it is no move to enter.
  for (const auto& r : presenter_.Requests) EXPECT_EQ(r.text.find("1-0"), std::string::npos) << r.text;
  // Saved again, the result read stays with the game and the start position with its FEN.
  ASSERT_TRUE(f.SavePGN(File("again.pgn")));
  const Lines lines = ReadLines("again.pgn");
  // The moves end without mate or resignation, so this result can come only from the token that
  // was read.
  EXPECT_EQ(lines[6], "[Result \"1-0\"]");
  EXPECT_EQ(lines[7], "[SetUp \"1\"]");
  EXPECT_EQ(lines[8], "[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 40\"]");
  // SetUp and FEN take two more lines after the seven tags, which moves the blank line to 9 and
  // the moves to 10.
  EXPECT_EQ(lines[10], "40... Kd7 41. e4 Ke6 1-0");
}

TEST_F(FormatsWindow, ResignationAndDrawTokensBecomePliesAndAreWrittenBack) {
  // A win for the side that has just moved means the side to move resigned, which is a ply of its
  // own. After 1. e4 the token 1-0 is Black's resignation; after 1. e4 e5 the token 0-1 is
  // White's. A draw is a ply whoever is to move.
  struct Case {
    const char* moves;
    const char* result;
    int lastStatus;
  } cases[] = {{"1. e4 1-0", "1-0", msResign}, {"1. e4 e5 0-1", "0-1", msResign},
               {"1. e4 e5 1/2-1/2", "1/2-1/2", msDrawAgreed}};
  for (const Case& c : cases) {
    Write("end.pgn", std::string("[Event \"E\"]\r\n\r\n") + c.moves + "\r\n");
    TChessForm& f = MakeForm();
    ASSERT_TRUE(f.LoadGame(File("end.pgn"))) << c.moves;
    ASSERT_GT(f.MoveHistory.Count(), 0);
    EXPECT_EQ(f.MoveHistory[f.MoveHistory.Count() - 1].Move.Status, c.lastStatus) << c.moves;
    // The name is used again in the next round; removing the file makes sure the lines read below
    // come from this case.
    fs::remove(File("again.pgn"));
    ASSERT_TRUE(f.SavePGN(File("again.pgn")));
    const Lines lines = ReadLines("again.pgn");
    EXPECT_EQ(lines[6], std::string("[Result \"") + c.result + "\"]");
    EXPECT_EQ(lines[8], c.moves);
  }
}

TEST_F(FormatsWindow, MateEndsWithItsResultWhateverPlyIsShown) {
  TChessForm& f = MakeForm();
  for (const char* m : {"f2f3", "e7e5", "g2g4", "d8h4"}) ASSERT_TRUE(Play(m));
  // The undo leaves the third ply on show while the mating move stays in the history. The save
  // must write the whole history and take the result from its end.
  ASSERT_TRUE(f.UndoMove());
  ASSERT_TRUE(f.SavePGN(File("mate.pgn")));
  const Lines lines = ReadLines("mate.pgn");
  EXPECT_EQ(lines[6], "[Result \"0-1\"]");
  EXPECT_EQ(lines[8], "1. f3 e5 2. g4 Qh4# 0-1");
}

TEST_F(FormatsWindow, FenSavedAppendedAndLoaded) {
  TChessForm& f = MakeForm();
  ASSERT_TRUE(f.SaveFEN(File("pos.fen")));
  ASSERT_TRUE(Play("e2e4"));
  // The file exists by now, so the save asks what to do. The answer has to be queued before the
  // call.
  presenter_.Answers = {settings::mrAbort}; // Append
  ASSERT_TRUE(f.SaveFEN(File("pos.fen")));
  const Lines lines = ReadLines("pos.fen");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  // After e2-e4 the square e3 is written as the en passant target, although no black pawn stands
  // ready to capture.
  EXPECT_EQ(lines[1], "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");

  TChessForm& g = MakeForm();
  choice = 1;
  ASSERT_TRUE(g.LoadGame(File("pos.fen")));
  EXPECT_EQ(offered, (Lines{"1. " + lines[0], "2. " + lines[1]}));
  // Black to move in move 1 is ply 1.
  EXPECT_EQ(g.FirstPly, 1);
  EXPECT_EQ(g.BoardCurrentFEN(), lines[1]);
  EXPECT_FALSE(g.Modified);
}

TEST_F(FormatsWindow, EpdOfOneLineLoadsWithoutTheList) {
  // The semicolon inside the quotes belongs to the comment and must not end the c0 operation. The
  // closing words carry no operation code and become the event.
  Write("one.epd", "4k3/8/8/8/8/8/4P3/4K3 w - - hmvc 12; fmvn 30; c0 \"a; quoted\"; v0 \"Endgame\"; Club Final\r\n");
  TChessForm& f = MakeForm();
  ASSERT_TRUE(f.LoadGame(File("one.epd")));
  // With a single position there is nothing to choose, so the selector is not called.
  EXPECT_TRUE(offered.empty());
  // White to move in move 30 gives ply (30 - 1) * 2 = 58.
  EXPECT_EQ(f.FirstPly, 58);
  EXPECT_EQ(f.GameInfo()[game::giEvent], "Club Final");
  EXPECT_EQ(f.GameInfo()[game::giOpening], "Endgame");
  EXPECT_EQ(f.CommentMemo->toPlainText().toStdString(), "a; quoted");
  ASSERT_TRUE(f.SaveEPD(File("back.epd")));
  const Lines lines = ReadLines("back.epd");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("c0 \"a; quoted\";"), std::string::npos) << lines[0];
}

TEST_F(FormatsWindow, TypedFenPosition) {
  TChessForm& f = MakeForm();
  f.EnterFENPosition("4k3/8/8/8/8/8/4P3/4K3 b - - 3 12");
  // Black to move in move 12 gives ply (12 - 1) * 2 + 1 = 23.
  EXPECT_EQ(f.FirstPly, 23);
  EXPECT_EQ(f.BoardCurrentFEN(), "4k3/8/8/8/8/8/4P3/4K3 b - - 3 12");
  // Empty text brings back the normal start position.
  f.EnterFENPosition("");
  EXPECT_EQ(f.BoardCurrentFEN(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
}

// Builds a file with a 145-byte header and 13-byte records: the five move bytes and eight bytes of
// padding. The records are written as given, so tests can pass values that are out of range.
std::string BinaryGame(const std::vector<std::array<unsigned char, 5>>& records) {
  std::string file = "Tolvane!";
  file.resize(145, '\0');
  for (const auto& r : records) {
    file.append(reinterpret_cast<const char*>(r.data()), 5);
    file.append(8, '\0');
  }
  return file;
}

TEST_F(FormatsWindow, BinaryGameReplaysAndRefusesBadRecords) {
  // 1. e4 (from rank not given), an illegal e2e4 again, a corrupt record, 1... e5.
  Write("old.vrd", BinaryGame({{6, 5, 0, 5, 4}, {6, 5, 2, 5, 4}, {6, 5, 2, 200, 4}, {6, 5, 7, 5, 5}}) + "abc");
  TChessForm& f = MakeForm();
  // Refused records make the load report false, yet the good ones are played. The three bytes at
  // the end are too short for a record and raise no message.
  EXPECT_FALSE(f.LoadGame(File("old.vrd")));
  EXPECT_EQ(MovesOf(f), (Lines{"e4", "e5"}));
  EXPECT_EQ(Boxes(Message(1007)), 2);
  EXPECT_FALSE(f.Modified);
}

TEST_F(FormatsWindow, VintorPosition) {
  Write("pos.chs", "BLACK TO PLAY\r\nwk e1\r\nbk e8\r\nwr a1\r\nxx\r\n");
  TChessForm& f = MakeForm();
  // The line "xx" is bad: it is reported once and makes the result false, while the rest of the
  // position is still set up.
  EXPECT_FALSE(f.LoadGame(File("pos.chs")));
  EXPECT_EQ(Boxes(Message(1006)), 1);
  EXPECT_EQ(f.FirstPly, 1);
  EXPECT_EQ(f.Board.At(1, 1).Piece, ptRook);
  EXPECT_EQ(f.GameState, gamewindow::gsStopped);
  EXPECT_FALSE(f.Modified);
}

TEST_F(FormatsWindow, OwnFormatCarriesTheChosenSettingsGroups) {
  TChessForm& f = MakeForm();
  settings::Settings.StoreAudio = true;
  settings::Settings.AudioType = 1;
  ASSERT_TRUE(Play("e2e4"));
  ASSERT_TRUE(f.SaveGame(File("game.vrd")));
  const Lines lines = ReadLines("game.vrd");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "AudioType: 1"), lines.end());
  // The setting is changed after the save, so finding 1 again proves that it came from the file.
  settings::Settings.AudioType = 3;
  settings::GameSettingsLoaded = false;
  TChessForm& g = MakeForm();
  ASSERT_TRUE(g.LoadGame(File("game.vrd")));
  EXPECT_TRUE(settings::GameSettingsLoaded);
  EXPECT_EQ(settings::Settings.AudioType, 1);
  // The settings are global, so the switch is turned off again for the tests that follow.
  settings::Settings.StoreAudio = false;
}

} // namespace

// Counts the paintings of a widget and the winner each showed.
class PaintWatch : public QObject {
public:
  PaintWatch(QWidget* widget, const TChessForm& form) : form_(form) { widget->installEventFilter(this); }
  std::vector<int> Winners;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) Winners.push_back(form_.Winner);
    return false;
  }

private:
  const TChessForm& form_;
};

// The move list's cell after a game's last move shows its result, which depends on the
// winner. A game loaded to Black's mate with its list painted before the mate is
// reported (the window handles events while it replays) is painted again with Black the
// winner.
TEST_F(FormatsWindow, TheMoveListShowsTheWinnerOnceTheMateIsReported) {
  choice = 0; // Black mates with 50... Qdh1#
  TChessForm& f = MakeForm();
  settings::Settings.OpenToEnd = true;
  f.show();
  ASSERT_TRUE(f.LoadPGN((fs::path(VP_PGN_FIXTURES_DIR) / "club-games.pgn").string()));
  // The state of the window between the last move's display and its report.
  f.Winner = White;
  f.GameOver = false;
  f.LastStatus = msNormal;
  f.GameState = gamewindow::gsQuietReplay;
  PaintWatch watch(f.DrawGrid->viewport(), f);
  f.DrawGrid->viewport()->update();
  QApplication::processEvents();
  ASSERT_FALSE(watch.Winners.empty());
  watch.Winners.clear();
  f.ReportGameState(1);
  QApplication::processEvents();
  ASSERT_EQ(f.Winner, Black);
  EXPECT_EQ(f.PlyMoveText(game::nsStandard, f.FirstPly + f.MoveHistory.Count()), "0-1");
  ASSERT_FALSE(watch.Winners.empty());
  EXPECT_EQ(watch.Winners.back(), Black);
}
