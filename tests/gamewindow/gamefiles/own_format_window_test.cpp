/*
 * Saves games from the main window in its own text format, loads them back and compares the two,
 * then feeds the loader hand-written, damaged, missing and unreadable files. The round trip takes
 * a snapshot, saves, wipes the window, loads and takes a second snapshot, so what matches can have
 * come only from the file. The later tests cover the prompts and failures around saving. Message
 * boxes are answered from presenter_.Answers and kept in presenter_.Requests, which is why some
 * tests clear the requests before they count.
 */
#include "window_fixture.h"

#include <QPlainTextEdit>

#include <csignal>
#include <map>
#include <sys/resource.h>

#include "game/core/move_text.h"
#include "settings/store/settings_record.h"

namespace {

using FormTest = WindowTest;

using gamewindow::TChessForm;
using settings::Settings;

// Kings, rooks in their corners and a pawn each: every castling right is possible.
TBoard CastlingBoard() {
  // Files and ranks count from 1, so (5, 1) is e1 and (8, 8) is h8.
  TBoard b{};
  auto put = [&](int f, int r, uint8_t piece, uint8_t colour) { b.At(f, r) = {piece, colour, 0, 0}; };
  put(5, 1, ptKing, White);
  put(1, 1, 3, White);
  put(8, 1, 3, White);
  put(1, 2, ptPawn, White);
  put(5, 8, ptKing, Black);
  put(1, 8, 3, Black);
  put(8, 8, 3, Black);
  put(8, 7, ptPawn, Black);
  return b;
}

// What a saved and reloaded game must keep.
struct GameSnapshot {
  // LastPly is one past the last move: five moves from the standard start give FirstPly 0 and
  // LastPly 5.
  int16_t FirstPly = 0, LastPly = 0;
  std::vector<std::string> Moves;
  std::map<int, std::string> Comments; // -1: before the first move
  game::TGameInfo Info;
  TBoard StartBoard{};
  TPositionInfo StartInfo{};
};

// Copies what it reads, so the result stays as it was when the form is restarted or loads another
// game. The start position is asked of the engine and not of the form, so a load must have set up
// the engine as well.
GameSnapshot Snapshot(TChessForm& f) {
  GameSnapshot s;
  s.FirstPly = f.FirstPly;
  s.LastPly = f.LastPly;
  for (int ply = f.FirstPly; ply < f.LastPly; ++ply) {
    s.Moves.push_back(f.PlyMoveText(game::nsLong, ply));
    // An empty comment is left out, so a ply with an empty comment and a ply with none compare as
    // equal.
    if (const std::string* c = f.PlyComment(ply); c && !c->empty()) s.Comments[ply] = *c;
  }
  if (!f.MoveHistory.InitialComment.empty()) s.Comments[-1] = f.MoveHistory.InitialComment;
  s.Info = f.GameInfo();
  EngineGetStartBoard(s.StartBoard);
  EngineGetStartInfo(s.StartInfo);
  return s;
}

// Colour is compared just where a piece stands, since on an empty square it has no meaning. The
// other fields of a square are not compared.
void ExpectSameBoard(const TBoard& a, const TBoard& b) {
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      EXPECT_EQ(a.At(file, rank).Piece, b.At(file, rank).Piece) << file << rank;
      if (a.At(file, rank).Piece) {
        EXPECT_EQ(a.At(file, rank).Colour, b.At(file, rank).Colour) << file << rank;
      }
    }
}

// FirstPly and the two castling values count only when SetUp is true; otherwise the game begins
// from the standard position at ply 0.
struct RoundTripCase {
  const char* Name;
  bool SetUp;
  int16_t FirstPly;
  uint8_t WhiteCastling, BlackCastling;
  std::vector<std::string> Moves;
  std::map<int, std::string> Comments;         // as stored before saving
  std::map<int, std::string> ExpectedComments; // as read back (line breaks become blanks)
  bool OpenToEnd, FastOpen;
};

class OwnFormatRoundTrip : public FormTest, public ::testing::WithParamInterface<RoundTripCase> {};

// Runs once per row of the table below.
TEST_P(OwnFormatRoundTrip, SavedAndReloadedGameIsTheSame) {
  const RoundTripCase& c = GetParam();
  TChessForm& f = MakeForm();
  Settings.OpenToEnd = c.OpenToEnd;
  Settings.FastOpen = c.FastOpen;
  if (c.SetUp) {
    // The first ply is set before the board: InitAndRedrawGame must keep it, as the assertion
    // after it checks. An odd first ply means that Black moves first.
    f.RestartGame(c.FirstPly);
    TBoard board = CastlingBoard();
    TPositionInfo info{};
    info.WhiteCastling = c.WhiteCastling;
    info.BlackCastling = c.BlackCastling;
    f.Board = board;
    f.PositionInfo = info;
    f.InitAndRedrawGame(&board, &info);
    ASSERT_EQ(f.FirstPly, c.FirstPly);
  }
  PlayMoves(c.Moves);
  for (const auto& [ply, text] : c.Comments) {
    if (ply < 0)
      f.MoveHistory.InitialComment = text;
    else
      f.MoveHistory.StoreComment(f.FirstPly, ply, text);
  }
  // Quotes and an ampersand are characters that a careless writer or a label could change, so they
  // must come back exactly.
  f.GameInfo()[game::giEvent] = "Club \"Night\"";
  f.GameInfo()[game::giWhite] = "Anna & Bo";
  f.GameInfo()[game::giBlackELO] = "2100";
  f.GameInfo()[game::giDate] = "2026.12.21";
  GameSnapshot before = Snapshot(f);
  // The file cannot keep line breaks inside a comment, so the comparison uses the text expected
  // after reading and not the text stored above.
  before.Comments = c.ExpectedComments;

  const std::string path = PathOf("game.vrd");
  ASSERT_TRUE(f.SaveGame(path));
  EXPECT_FALSE(f.Modified);
  // The header has 13 characters and CR LF adds two, which makes 15.
  EXPECT_EQ(ReadText(path).substr(0, 15), "[Vardel Game]\r\n");

  // Wipes the name, the moves and the start position. Without this, a load that did nothing would
  // still leave the saved game in the window and pass.
  f.SetGameName("");
  f.RestartGame(0);
  f.InitAndRedrawGame(nullptr, nullptr);
  ASSERT_TRUE(f.LoadGame(path));
  EXPECT_FALSE(f.Modified);
  EXPECT_EQ(f.GameState, gamewindow::gsStopped);
  // CurrentPly is the last move shown on the board. With five moves from ply 0 it is 4 when opened
  // to the end, and -1, before the first move, when taken back to the start.
  EXPECT_EQ(f.CurrentPly, c.OpenToEnd ? f.LastPly - 1 : f.FirstPly - 1);
  f.StoreComment(); // the shown ply's comment back into the history
  const GameSnapshot after = Snapshot(f);
  EXPECT_EQ(after.FirstPly, before.FirstPly);
  EXPECT_EQ(after.LastPly, before.LastPly);
  EXPECT_EQ(after.Moves, before.Moves);
  EXPECT_EQ(after.Comments, before.Comments);
  EXPECT_EQ(after.Info, before.Info);
  ExpectSameBoard(after.StartBoard, before.StartBoard);
  EXPECT_EQ(after.StartInfo.WhiteCastling, before.StartInfo.WhiteCastling);
  EXPECT_EQ(after.StartInfo.BlackCastling, before.StartInfo.BlackCastling);
  EXPECT_EQ(f.GameName, path);
  EXPECT_EQ(f.GameExt, ".VRD");
  // Other kinds of box may appear, as a visible replay can show comments; an error box fails the
  // test.
  for (const auto& r : presenter_.Requests) EXPECT_NE(r.type, settings::mtError) << "box: " << r.text;
}

constexpr uint8_t kBoth = csKingSide | csQueenSide;
// 161 characters, so at 71 to a line it needs at least three lines. Reading must join them with
// single blanks to give the same string.
const std::string kLong =
    "A long remark that needs more than one line of the file, with words enough to wrap twice over the "
    "seventy-one columns that each comment line may hold in the file";

// In the row with look-alike comments, each CR LF comes back as two blanks, and "Site:", "White:"
// and "2. Nf3" must stay text and not turn into information or moves. The row with all four rights
// castles on both sides of the board, which works only if the rights reached the engine.
INSTANTIATE_TEST_SUITE_P(
    Table, OwnFormatRoundTrip,
    ::testing::Values(
        RoundTripCase{"standard start",
                      false, 0, 0, 0,
                      {"e2-e4", "e7-e5", "Ng1-f3", "Nb8-c6", "Bf1-b5"},
                      {{-1, "Before the first move"}, {0, "King's pawn"}, {2, kLong}},
                      {{-1, "Before the first move"}, {0, "King's pawn"}, {2, kLong}},
                      false, false},
        RoundTripCase{"open to end, quietly",
                      false, 0, 0, 0,
                      {"d2-d4", "d7-d5", "c2-c4"},
                      {{1, "Solid"}},
                      {{1, "Solid"}},
                      true, true},
        RoundTripCase{"open to end, visibly",
                      false, 0, 0, 0,
                      {"d2-d4", "Ng8-f6"},
                      {{0, "Queen's pawn"}},
                      {{0, "Queen's pawn"}},
                      true, false},
        RoundTripCase{"comments that look like moves and keys",
                      false, 0, 0, 0,
                      {"e2-e4", "c7-c5", "Ng1-f3"},
                      {{0, "Site: nowhere\r\nWhite: somebody\r\n2. Nf3 is a move number"}, {1, "Event: x"}},
                      {{0, "Site: nowhere  White: somebody  2. Nf3 is a move number"}, {1, "Event: x"}},
                      false, false},
        RoundTripCase{"set-up, no castling rights", true, 0, 0, 0, {"a2-a3", "h7-h6"}, {}, {}, false, false},
        RoundTripCase{"set-up, all four rights", true, 0, kBoth, kBoth, {"O-O", "O-O-O"}, {}, {}, false, false},
        RoundTripCase{"set-up, black at move 1", true, 1, csKingSide, 0, {"h7-h5", "a2-a4"}, {{1, "x"}}, {{1, "x"}},
                      true, true},
        RoundTripCase{"no moves", false, 0, 0, 0, {}, {}, {}, false, false}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores here, and names must differ within
      // the suite. "set-up, no castling rights" becomes set_up__no_castling_rights, so two rows
      // that differ only in punctuation would clash.
      std::string name;
      for (const char* p = info.param.Name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

// Ply 1 is Black's half of move 1. The player line alone says so, and a first move of 1 needs no
// line of its own.
TEST_F(FormTest, BlackToMoveWritesThePlayerLineAndNoFirstMove) {
  TChessForm& f = MakeForm();
  f.RestartGame(1);
  TBoard board = CastlingBoard();
  TPositionInfo info{};
  f.Board = board;
  f.PositionInfo = info;
  f.InitAndRedrawGame(&board, &info);
  const std::string path = PathOf("black.vrd");
  ASSERT_TRUE(f.SaveGame(path));
  const std::string text = ReadText(path);
  // Matched as one string, so the order of the lines is checked too. The position info is zeroed,
  // hence the dash for castling.
  EXPECT_NE(text.find("\r\n[Board]\r\nPlayer: Black\r\nCastling: -\r\nWR a1\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("FirstMove"), std::string::npos);
}

TEST_F(FormTest, HandWrittenFilesInOtherSpellings) {
  TChessForm& f = MakeForm();
  Settings.OpenToEnd = true;
  Settings.FastOpen = true;
  // Leading blank lines, the header in another case, CR line ends, an older file's
  // indented comment continuation that begins with a move number.
  const std::string path = PathOf("old.vrd");
  WriteText(path,
            "\r\n\r\n[VARDEL game]\rsite: Here\rWHITE: Ann\r[moves]\r1.   e2-e4    e7-e5\rCOMMENT Both "
            "pawns\r        2. d4 would be\r        Site: there\r2.   Ng1-f3\r[EndGame]\r");
  ASSERT_TRUE(f.LoadGame(path));
  // Three moves: "2. d4 would be" belongs to the comment, although it begins like a move line.
  EXPECT_EQ(f.LastPly, 3);
  EXPECT_EQ(f.GameInfo()[game::giSite], "Here");
  EXPECT_EQ(f.GameInfo()[game::giWhite], "Ann");
  // The comment follows the line with both first moves, so it belongs to the later one, ply 1. Its
  // indented lines are joined with one blank each, and "Site: there" does not replace the site
  // read above.
  const std::string* comment = f.PlyComment(1);
  ASSERT_NE(comment, nullptr);
  EXPECT_EQ(*comment, "Both pawns 2. d4 would be Site: there");
}

TEST_F(FormTest, DemoMarkerReplaysVisiblyWhateverTheSettingsSay) {
  TChessForm& f = MakeForm();
  Settings.OpenToEnd = false;
  const std::string path = PathOf("demo.vrd");
  WriteText(path, "[Vardel Game]\r\n[Moves]\r\n[DEMO]\r\n1.   e2-e4    e7-e5\r\nCOMMENT Shown\r\n[EndGame]\r\n");
  ASSERT_TRUE(f.LoadGame(path));
  EXPECT_EQ(f.LastPly, 2);
  EXPECT_EQ(f.CurrentPly, 1); // not taken back to the start
  bool shown = false;
  // The comment appears in a message box during the replay, which shows that the moves were not
  // played silently.
  for (const auto& r : presenter_.Requests) shown = shown || r.text == "Shown";
  EXPECT_TRUE(shown);
}

// Move 40000 would begin at ply 2 * (40000 - 1) = 79998, beyond the 32767 that a 16-bit ply can
// hold. It must be refused as a bad line and not wrapped round.
TEST_F(FormTest, BadPositionLinesAndFirstMoveBeyondThePlyRange) {
  TChessForm& f = MakeForm();
  const std::string path = PathOf("bad.vrd");
  WriteText(path, "[Vardel Game]\r\n[Board]\r\nFirstMove: 40000\r\nWK e1\r\nWX e2\r\nBK e8\r\n[EndGame]\r\n");
  EXPECT_FALSE(f.LoadGame(path));
  int bad = 0;
  for (const auto& r : presenter_.Requests) bad += r.text == settings::FormatMessageText(1006, "");
  // One for the FirstMove line and one for "WX e2", as X names no piece. Both kings are good
  // lines.
  EXPECT_EQ(bad, 2);
  EXPECT_EQ(f.FirstPly, 0);
  EXPECT_FALSE(f.Modified);
}

// Both position readers stop at 20 boxes for 3000 bad lines; otherwise the user would have to
// close thousands of them.
TEST_F(FormTest, ACorruptFileRaisesAFewBoxesNotOnePerLine) {
  TChessForm& f = MakeForm();
  const auto badLineBoxes = [this] {
    int n = 0;
    for (const auto& r : presenter_.Requests) n += r.text == settings::FormatMessageText(1006, "");
    return n;
  };
  std::string board = "[Vardel Game]\r\n[Board]\r\n";
  for (int i = 0; i < 3000; ++i) board += "WX e2\r\n";
  const std::string path = PathOf("corrupt.vrd");
  WriteText(path, board + "[EndGame]\r\n");
  EXPECT_FALSE(f.LoadGame(path));
  EXPECT_EQ(badLineBoxes(), 20);
  // Cleared so that the second count starts from zero and covers the other reader alone.
  presenter_.Requests.clear();
  std::string position = "WHITE TO PLAY\r\n";
  for (int i = 0; i < 3000; ++i) position += "WX E2\r\n";
  const std::string text = PathOf("corrupt.pos");
  WriteText(text, position);
  f.LoadVintorChess(text);
  EXPECT_EQ(badLineBoxes(), 20);
}

TEST_F(FormTest, MissingUnknownAndUnreadableFiles) {
  TChessForm& f = MakeForm();
  EXPECT_FALSE(f.LoadGame(PathOf("none.vrd")));
  EXPECT_TRUE(presenter_.Showed(1017, PathOf("none.vrd")));
  WriteText(PathOf("x.txt"), "hello");
  EXPECT_FALSE(f.LoadGame(PathOf("x.txt")));
  EXPECT_TRUE(presenter_.Showed(1005));
  // A file that exists and cannot be read (as any user).
  presenter_.Requests.clear();
  // On Linux this file can be opened by its own process, but reading at offset 0 fails because
  // nothing is mapped there. That holds for root too, where taking away read permission would not
  // stop the read.
  EXPECT_FALSE(f.LoadGame("/proc/self/mem"));
  // Exactly one box: the failed read must not also be reported as a missing file or an unknown
  // format.
  EXPECT_EQ(presenter_.Requests.size(), 1u);
  EXPECT_TRUE(presenter_.Showed(1025, "/proc/self/mem"));
}

TEST_F(FormTest, AnIniFileBecomesTheSettingsFile) {
  TChessForm& f = MakeForm();
  const std::string ini = PathOf("other.ini");
  WriteText(ini, "[Board]\r\nMoveDelay=7\r\n");
  // False because no game was loaded, although the settings did change.
  EXPECT_FALSE(f.LoadGame(ini));
  EXPECT_EQ(settings::SettingsFileName, ini);
  EXPECT_EQ(Settings.MoveDelay, 7);
  EXPECT_TRUE(f.GameName.empty());
}

TEST_F(FormTest, ReplacePromptOnlyForAnotherExistingFile) {
  TChessForm& f = MakeForm();
  PlayMoves({"e2-e4"});
  const std::string mine = PathOf("mine.vrd"), other = PathOf("other.vrd");
  ASSERT_TRUE(f.SaveGame(mine));
  // Saving again under the game's own name replaces the file without asking.
  ASSERT_TRUE(f.SaveGame(mine));
  EXPECT_TRUE(presenter_.Requests.empty());
  WriteText(other, "keep me");
  PlayMoves({"e7-e5"});
  // Answers the one prompt that follows. The list is then used up, so the second save gets the
  // default answer.
  presenter_.Answers = {settings::mrCancel};
  EXPECT_FALSE(f.SaveGame(other));
  EXPECT_TRUE(presenter_.Showed(1018, other));
  EXPECT_EQ(ReadText(other), "keep me");
  EXPECT_TRUE(f.Modified);
  EXPECT_EQ(f.GameName, mine);
  ASSERT_TRUE(f.SaveGame(other)); // OK this time
  EXPECT_EQ(f.GameName, other);
  EXPECT_FALSE(f.Modified);
}

// A save that breaks off must leave the earlier file whole, so the new text may not be written
// straight over it.
TEST_F(FormTest, FailedWriteKeepsTheOldFileAndTheGameModified) {
  TChessForm& f = MakeForm();
  const std::string path = PathOf("game.vrd");
  PlayMoves({"e2-e4"});
  ASSERT_TRUE(f.SaveGame(path));
  const std::string old = ReadText(path);
  PlayMoves({"e7-e5"});
  // Adds 400 characters, far more than the 100 bytes allowed below.
  for (int i = 0; i < 40; ++i) f.GameInfo()[game::giAnnotator] += "long text ";
  // A file-size limit stops the write half-way, for any user.
  std::signal(SIGXFSZ, SIG_IGN);
  // The default action of SIGXFSZ ends the process. With the signal ignored, the write fails with
  // an error that the save can report.
  rlimit saved;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  // Only the soft limit is lowered, so the process may raise it again without privileges.
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later: a failed assertion here would leave the test with the
  // limit still in force for the whole process.
  const bool written = f.SaveGame(path);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(written);
  EXPECT_TRUE(f.Modified);
  EXPECT_EQ(ReadText(path), old);
  ASSERT_FALSE(presenter_.Requests.empty());
  EXPECT_EQ(presenter_.Requests.back().type, settings::mtError);
}

TEST_F(FormTest, AppendingToAnUnreadableFileWritesNothing) {
  TChessForm& f = MakeForm();
  PlayMoves({"e2-e4"});
  f.SetGameName(PathOf("mine.pgn"));
  presenter_.Answers = {settings::mrAbort}; // Append
  // Two boxes in turn: the question, answered with Append, then the read error. Going on after
  // that error would lose the games already in the file, so the name and the modified mark stay
  // too.
  EXPECT_FALSE(f.FileAppendReplaceOrNew("/proc/self/mem"));
  EXPECT_TRUE(presenter_.Showed(1019, "/proc/self/mem"));
  EXPECT_TRUE(presenter_.Showed(1025, "/proc/self/mem"));
  EXPECT_EQ(f.GameName, PathOf("mine.pgn"));
  EXPECT_TRUE(f.Modified);

  // Append to a readable file keeps its lines; Replace empties the store; Cancel stops.
  const std::string games = PathOf("games.pgn");
  WriteText(games, "[Event \"One\"]\r\n\r\n1. e4 *\r\n");
  presenter_.Answers = {settings::mrAbort};
  ASSERT_TRUE(f.FileAppendReplaceOrNew(games));
  // The event line, the blank line and the move line.
  EXPECT_EQ(f.GameText.Lines().size(), 3u);
  EXPECT_EQ(f.GameText.FileName(), games);
  presenter_.Answers = {settings::mrRetry};
  ASSERT_TRUE(f.FileAppendReplaceOrNew(games));
  EXPECT_TRUE(f.GameText.Lines().empty());
  presenter_.Answers = {settings::mrCancel};
  EXPECT_FALSE(f.FileAppendReplaceOrNew(games));
}

} // namespace
