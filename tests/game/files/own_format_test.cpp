/*
 * Tests the text format by writing a part of a game and comparing the lines or reading them back.
 * A board section goes through WriteBoardSection and then line by line through ReadBoardLine,
 * which builds up the board, the position info and the first ply. Moves are written from callbacks
 * that give the text and comment of a ply. Plies count from 0, so even ones are White's and ply /
 * 2 + 1 is the move number. The last tests cover section headers and the file dialogs' filters.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/files/own_format.h"

namespace {

// Files and ranks count from 1, so (4, 5) is d5. Piece 3 is written as R with the default letters.
// The kings and rooks stand on their home squares, which fits each set of castling rights in the
// table.
TBoard KingsAndRooks() {
  TBoard b{};
  auto put = [&](int f, int r, uint8_t piece, uint8_t colour) { b.At(f, r) = {piece, colour, 0, 0}; };
  put(5, 1, ptKing, White);
  put(1, 1, 3, White);
  put(8, 1, 3, White);
  put(5, 8, ptKing, Black);
  put(1, 8, 3, Black);
  put(8, 8, 3, Black);
  put(4, 5, ptPawn, Black);
  return b;
}

// The start position read back from the lines a writer made.
struct ReadBack {
  TBoard Board{};
  TPositionInfo Info{};
  int16_t FirstPly = 0;
  bool Ok = true;
};

// The caller gives the starting info because the section leaves out what is standard: with all
// four castling rights there is no Castling line, and the reader then keeps the rights it began
// with.
ReadBack ReadSection(const std::vector<std::string>& lines, TPositionInfo start) {
  ReadBack r;
  r.Info = start;
  EXPECT_EQ(lines.at(0), "[Board]");
  for (std::size_t i = 1; i < lines.size(); ++i)
    r.Ok = game::ReadBoardLine(lines[i], game::TLetters{}, r.Board, r.Info, r.FirstPly) && r.Ok;
  return r;
}

// Compares piece and colour only. The colour of an empty square is ignored, since no line is
// written for it and it may differ.
bool SameBoards(const TBoard& a, const TBoard& b) {
  for (int f = 1; f <= 8; ++f)
    for (int r = 1; r <= 8; ++r)
      if (a.At(f, r).Piece != b.At(f, r).Piece ||
          (a.At(f, r).Piece && a.At(f, r).Colour != b.At(f, r).Colour))
        return false;
  return true;
}

struct StartCase {
  const char* Name;
  uint8_t White, Black;
  // Ply 22 is White's move 12 and is written as FirstMove alone. Ply 59 is Black's move 30 and
  // needs the Player line as well.
  int FirstPly;
  uint8_t EpFile, EpRank;
  int16_t HalfMoves;
  std::vector<std::string> KeyLines; // the lines before the pieces
};

class BoardSection : public ::testing::TestWithParam<StartCase> {};

TEST_P(BoardSection, WritesAndReadsBackTheStartPosition) {
  const StartCase& c = GetParam();
  TPositionInfo info{};
  info.WhiteCastling = c.White;
  info.BlackCastling = c.Black;
  info.EnPassantFile = c.EpFile;
  info.EnPassantRank = c.EpRank;
  info.HalfMoves = c.HalfMoves;
  game::GameTextStore store;
  game::WriteBoardSection(store, KingsAndRooks(), info, c.FirstPly, game::TLetters{});
  const auto& lines = store.Lines();
  // Without this stop, a section that is too short would make the loop below index past the end.
  ASSERT_GE(lines.size(), 1 + c.KeyLines.size());
  for (std::size_t i = 0; i < c.KeyLines.size(); ++i) EXPECT_EQ(lines[1 + i], c.KeyLines[i]) << c.Name;
  // The first piece right after the expected key lines proves that no further key line was
  // written.
  EXPECT_EQ(lines[1 + c.KeyLines.size()], "WR a1") << c.Name;

  // The reader starts from the standard rights, as a loaded game does.
  TPositionInfo standard{};
  // The rights have to start out full: only then does "no rights" show that "Castling: -" takes
  // them away.
  standard.WhiteCastling = standard.BlackCastling = csKingSide | csQueenSide;
  const ReadBack r = ReadSection(lines, standard);
  EXPECT_TRUE(r.Ok);
  EXPECT_TRUE(SameBoards(r.Board, KingsAndRooks())) << c.Name;
  EXPECT_EQ(r.Info.WhiteCastling, c.White) << c.Name;
  EXPECT_EQ(r.Info.BlackCastling, c.Black) << c.Name;
  EXPECT_EQ(r.Info.EnPassantFile, c.EpFile);
  EXPECT_EQ(r.Info.EnPassantRank, c.EpRank);
  EXPECT_EQ(r.Info.HalfMoves, c.HalfMoves);
  EXPECT_EQ(r.FirstPly, c.FirstPly) << c.Name;
}

constexpr uint8_t kBoth = csKingSide | csQueenSide;

INSTANTIATE_TEST_SUITE_P(
    Table, BoardSection,
    ::testing::Values(StartCase{"no rights", 0, 0, 0, 0, 0, 0, {"Castling: -"}},
                      StartCase{"all four", kBoth, kBoth, 0, 0, 0, 0, {}},
                      StartCase{"some", csQueenSide, csKingSide, 0, 0, 0, 0, {"Castling: WQ BK"}},
                      StartCase{"black at move 1", kBoth, kBoth, 1, 0, 0, 0, {"Player: Black"}},
                      StartCase{"white at move 12", kBoth, kBoth, 22, 0, 0, 0, {"FirstMove: 12"}},
                      StartCase{"black at move 30, en passant, clock", 0, kBoth, 59, 5, 3, 7,
                                {"FirstMove: 30", "Player: Black", "Castling: BK BQ", "EnPassant: e3",
                                 "FiftyMove: 7"}}));

TEST(BoardSection, PieceLinesInSquareOrderAndBadLines) {
  const auto lines = game::PieceLines(KingsAndRooks(), game::TLetters{});
  // The squares go rank by rank from a1 to h8, so all of rank 1 comes before d5.
  EXPECT_EQ(lines, (std::vector<std::string>{"WR a1", "WK e1", "WR h1", "BP d5", "BR a8", "BK e8", "BR h8"}));
  TBoard b{};
  TPositionInfo info{};
  int16_t ply = 0;
  // Colour, piece letter and square are read in either case.
  EXPECT_TRUE(game::ReadBoardLine("bq H8", game::TLetters{}, b, info, ply));
  EXPECT_EQ(b.At(8, 8).Piece, 2);
  EXPECT_EQ(b.At(8, 8).Colour, Black);
  // In turn: an unknown piece letter, a rank and a file off the board, two piece letters, a word
  // too many, no square, and an unknown key.
  for (const char* bad : {"WX e1", "WK e9", "WK i1", "WKK e1", "WK e1 x", "WK", "Hello: there"})
    EXPECT_FALSE(game::ReadBoardLine(bad, game::TLetters{}, b, info, ply)) << bad;
}

TEST(BoardSection, FirstMoveOutsideThePlyRangeIsRefused) {
  TBoard b{};
  TPositionInfo info{};
  struct Case {
    const char* Line;
    bool Ok;
    int16_t Ply;
  };
  // Move n starts at ply 2 * (n - 1), so 16000 gives 31998. 16001 would give 32000, which is
  // refused although an int16_t could hold it. Zero and negative numbers are refused too, while
  // "x" is accepted and leaves the ply at 0.
  for (const Case& c : {Case{"FirstMove: 16000", true, 31998}, Case{"FirstMove: 16001", false, 0},
                        Case{"FirstMove: 40000", false, 0}, Case{"FirstMove: 0", false, 0},
                        Case{"FirstMove: -3", false, 0}, Case{"FirstMove: x", true, 0},
                        Case{"firstmove: 2", true, 2}}) {
    // The ply starts afresh for each line because FirstMove adds to what is already there.
    int16_t ply = 0;
    EXPECT_EQ(game::ReadBoardLine(c.Line, game::TLetters{}, b, info, ply), c.Ok) << c.Line;
    EXPECT_EQ(ply, c.Ply) << c.Line;
  }
}

TEST(BoardSection, FirstMoveLinesThatAddUpPastThePlyRangeAreRefused) {
  TBoard b{};
  TPositionInfo info{};
  int16_t ply = 0;
  EXPECT_TRUE(game::ReadBoardLine("FirstMove: 16000", game::TLetters{}, b, info, ply));
  EXPECT_TRUE(game::ReadBoardLine("Player: Black", game::TLetters{}, b, info, ply));
  // 31998 from the first line and 1 for Black.
  EXPECT_EQ(ply, 31999);
  EXPECT_FALSE(game::ReadBoardLine("FirstMove: 16000", game::TLetters{}, b, info, ply));
  // Even 2 more plies would give 32001, so a small number is refused as well once the sum is too
  // large.
  EXPECT_FALSE(game::ReadBoardLine("FirstMove: 2", game::TLetters{}, b, info, ply));
  EXPECT_TRUE(game::ReadBoardLine("Player: Black", game::TLetters{}, b, info, ply));
  EXPECT_EQ(ply, 31999) << "the counters keep their range";
  ply = 0;
  EXPECT_TRUE(game::ReadBoardLine("FirstMove: 8000", game::TLetters{}, b, info, ply));
  EXPECT_TRUE(game::ReadBoardLine("FirstMove: 8001", game::TLetters{}, b, info, ply));
  // 15998 and 16000 add up to 31998, which is still in range, so a repeated line is not wrong in
  // itself.
  EXPECT_EQ(ply, 31998);
}

TEST(MoveLines, NumbersTurnsAndComments) {
  EXPECT_EQ(game::MoveNumberPrefix(0), "1.   ");
  // White's number fills 5 columns. Black's fills 14, the same 5 and the 9 of White's missing
  // move, so that Black's moves stand below each other.
  EXPECT_EQ(game::MoveNumberPrefix(1), "1...          ");
  // From move 1000 on a blank still parts the number from the move.
  EXPECT_EQ(game::MoveNumberPrefix(2000), "1001. ");
  EXPECT_EQ(game::MoveNumberPrefix(1998), "1000. ");
  EXPECT_EQ(game::MoveNumberPrefix(998), "500. ");
  EXPECT_EQ(game::MoveNumberPrefix(19999), "10000...      ");
  EXPECT_EQ(game::MoveNumberPrefix(1999999), "1000000...    ");

  struct Turn {
    const char* Word;
    int LastPly;
    bool Expected;
  };
  // White's number may have one dot or none, Black's needs three. The number must be that of the
  // ply's own move, without a leading zero.
  for (const Turn& t : {Turn{"1.", 0, true}, Turn{"1", 0, true}, Turn{"1...", 0, false}, Turn{"1...", 1, true},
                        Turn{"1.", 1, false}, Turn{"2.", 2, true}, Turn{"3.", 2, false}, Turn{"e4", 0, false},
                        Turn{"01.", 0, false}})
    EXPECT_EQ(game::TurnIsPly(t.Word, t.LastPly), t.Expected) << t.Word << " " << t.LastPly;

  // The move texts are padded to 9 characters, as the columns expect. Blanks at the end of a line
  // are gone in the result.
  const std::map<int, std::string> moves{{1, "e7-e5    "}, {2, "Ng1-f3   "}, {3, "Nb8-c6   "}, {4, "Bf1-b5   "}};
  const std::map<int, std::string> comments{{2, "Site: nowhere"}, {4, "1. a move number"}};
  game::GameTextStore store;
  // The end ply is not written: 1 to 5 gives plies 1 to 4. moves.at would throw if another ply
  // were asked for.
  game::WriteMoveLines(
      store, 1, 5, [&](int ply) { return moves.at(ply); },
      [&](int ply) -> const std::string* {
        // A null pointer means no comment. Otherwise the pointer leads into the map, which
        // outlives the call.
        auto it = comments.find(ply);
        return it == comments.end() ? nullptr : &it->second;
      });
  // A comment ends the line, so Black's reply after it starts a new one with "2...". The word
  // COMMENT in front keeps texts such as "Site: nowhere" or "1. a move number" from looking like a
  // key or a move line.
  EXPECT_EQ(store.Lines(), (std::vector<std::string>{"1...          e7-e5", "2.   Ng1-f3", "COMMENT Site: nowhere",
                                                     "2...          Nb8-c6", "3.   Bf1-b5",
                                                     "COMMENT 1. a move number"}));

  // A promotion with check fills its column: the next move still follows a blank.
  game::GameTextStore promotion;
  game::WriteMoveLines(
      promotion, 70, 72, [](int ply) { return ply == 70 ? std::string(" d7-d8=Q+") : std::string("Rh8xd8   "); },
      [](int) -> const std::string* { return nullptr; });
  EXPECT_EQ(promotion.Lines(), (std::vector<std::string>{"36.   d7-d8=Q+ Rh8xd8"}));
}

TEST(OwnSections, RecognisedOnTrimmedUpperCasedLines) {
  using game::TOwnSection;
  EXPECT_EQ(game::OwnSectionOf("[moves]"), TOwnSection::Moves);
  EXPECT_EQ(game::OwnSectionOf("[Demo]"), TOwnSection::Demo);
  EXPECT_EQ(game::OwnSectionOf("[White to play]"), TOwnSection::WhiteToPlay);
  EXPECT_EQ(game::OwnSectionOf("[EndGame]"), TOwnSection::OtherBracket);
  // The whole line must be the header: with text after the bracket it is no longer the moves
  // section.
  EXPECT_EQ(game::OwnSectionOf("[Moves] x"), TOwnSection::OtherBracket);
  EXPECT_EQ(game::OwnSectionOf("Moves"), TOwnSection::None);
  EXPECT_TRUE(game::IsIndentedLine("        1. e4"));
  EXPECT_FALSE(game::IsIndentedLine("1. e4"));
}

TEST(FileDialogs, FilterIndexAndDefaultExtension) {
  const std::string open =
      "Vintor Chess files (*.CHS)|*.CHS|EPD files (*.EPD)|*.EPD|FEN files (*.FEN)|*.FEN|Vardel files "
      "(*.VRD)|*.VRD|Portable Game files (*.PGN)|*.PGN|All files (*.*)|*.*";
  struct Case {
    const char* Ext;
    int Index;
  };
  // The index counts pairs of name and pattern from 1. An extension without a pair of its own gets
  // 6, the entry for all files.
  for (const Case& c : {Case{".CHS", 1}, Case{".epd", 2}, Case{".FEN", 3}, Case{".VRD", 4}, Case{".PGN", 5},
                        Case{".XYZ", 6}, Case{"", 6}})
    EXPECT_EQ(game::FilterIndexOfExt(open, c.Ext), c.Index) << c.Ext;
  // With no entry for all files the result is one past the list, here 2 for a single type.
  EXPECT_EQ(game::FilterIndexOfExt("A (*.A)|*.A", ".B"), 2);
  EXPECT_EQ(game::DefaultExtension(".VRD"), "VRD");
  EXPECT_EQ(game::DefaultExtension("PGN"), "PGN");
  EXPECT_EQ(game::DefaultExtension(""), "");
  EXPECT_EQ(game::DialogFilterNames(open).size(), 6u);
  EXPECT_EQ(game::DialogFilterNames(open)[3], "Vardel files (*.VRD)");
}

// Save As adds the extension of the chosen type to a name typed without one.
TEST(FileDialogs, NameTakesTheChosenTypesExtension) {
  // An extension already typed wins over the chosen type, and a dot in a directory does not count
  // as one. The added extension keeps the case of the filter. "*.*" and a filter without a pattern
  // add nothing.
  const struct {
    const char* name;
    const char* filter;
    const char* saved;
  } cases[] = {
      {"/home/u/game", "Vardel files (*.VRD)", "/home/u/game.VRD"},
      {"/home/u/game", "PGN files (*.pgn)", "/home/u/game.pgn"},
      {"/home/u/game.pgn", "Vardel files (*.VRD)", "/home/u/game.pgn"},
      {"/home/u.dir/game", "Vardel files (*.VRD)", "/home/u.dir/game.VRD"},
      {"/home/u/game", "All files (*.*)", "/home/u/game"},
      {"/home/u/game", "No pattern", "/home/u/game"},
  };
  for (const auto& c : cases) EXPECT_EQ(game::NameWithFilterExtension(c.name, c.filter), c.saved) << c.name << " " << c.filter;
}

} // namespace
