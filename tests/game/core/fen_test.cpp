/*
 * Checks that positions survive the way from text to board and back, in FEN and in EPD lines. Most
 * tests parse a text, compare the fields, then write the position again and compare the strings.
 * Plies count from 0 with white on even ones. The start writer takes the ply about to be played,
 * the current writer the last ply played, so the same position needs arguments that differ by one.
 */
#include "game/core/fen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

using namespace game;

namespace {

const std::string kStartFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

TEST(Fen, StandardStartRoundTrip) {
  const TLetters l;
  TFenPosition p;
  ASSERT_TRUE(FENBoard(kStartFen, l, p));
  EXPECT_EQ(p.FirstPly, 0);
  // Both castling bits, king side and queen side.
  EXPECT_EQ(p.Info.WhiteCastling, 3);
  EXPECT_EQ(p.Info.BlackCastling, 3);
  EXPECT_EQ(p.Board.At(5, 1).Piece, ptKing);
  EXPECT_EQ(p.Board.At(5, 1).Colour, White);
  EXPECT_EQ(p.Board.At(4, 8).Piece, ptQueen);
  EXPECT_EQ(p.Board.At(4, 8).Colour, Black);
  EXPECT_EQ(BoardStartFEN(p.Board, p.Info, p.FirstPly, l), kStartFen);
  // Last ply -1 means that nothing has been played, so ply 0 comes next, as in the line above.
  EXPECT_EQ(BoardCurrentFEN(p.Board, p.Info, -1, l), kStartFen);
}

TEST(Fen, AfterE4) {
  const TLetters l;
  TFenPosition p;
  ASSERT_TRUE(FENBoard(kStartFen, l, p));
  p.Board.At(5, 4) = p.Board.At(5, 2);
  p.Board.At(5, 2) = TBoardCell{};
  // The square the pawn passed over, e3, not the one it stands on.
  p.Info.EnPassantFile = 5;
  p.Info.EnPassantRank = 3;
  EXPECT_EQ(BoardCurrentFEN(p.Board, p.Info, 0, l),
            "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  // After ply 1 white is to move again and the move number rises to 2. Only the part behind the
  // placement is compared.
  const std::string second = BoardCurrentFEN(p.Board, p.Info, 1, l);
  EXPECT_EQ(second.substr(second.find(' ')), " w KQkq e3 0 2");
}

TEST(Fen, MalformedPlacementAndFields) {
  const TLetters l;
  TFenPosition p;
  // "4/" pads the rank; letters that are no pieces leave a square empty.
  ASSERT_TRUE(FENBoard("k3/8/8/8/8/8/8/4xK2", l, p));
  EXPECT_EQ(p.Board.At(1, 8).Piece, ptKing);
  EXPECT_EQ(p.Board.At(1, 7).Piece, 0);
  // In "4xK2" the x uses up e1 and leaves it empty, so the king lands on f1.
  EXPECT_EQ(p.Board.At(5, 1).Piece, 0);
  EXPECT_EQ(p.Board.At(6, 1).Piece, ptKing);
  EXPECT_EQ(p.FirstPly, 0); // a missing side is white
  EXPECT_EQ(p.Info.HalfMoves, 0);
  // Nothing is placed beyond h1.
  ASSERT_TRUE(FENBoard("8/8/8/8/8/8/8/7KQQQ b - e9 x y", l, p));
  EXPECT_EQ(p.Board.At(8, 1).Piece, ptKing);
  int pieces = 0;
  for (int f = 1; f <= 8; ++f)
    for (int r = 1; r <= 8; ++r) pieces += p.Board.At(f, r).Piece != 0;
  EXPECT_EQ(pieces, 1);
  EXPECT_EQ(p.FirstPly, 1);
  // Rank 9 does not exist, so "e9" counts as no en passant square.
  EXPECT_EQ(p.Info.EnPassantFile, 0);
  std::string rest = "8/8/8/8/8/8/8/8 w Kq e6 12 5";
  // Reads the first four fields and cuts them off the string, leaving the rest to the caller.
  FEN4Board(rest, l, p);
  EXPECT_EQ(rest, "12 5");
  EXPECT_EQ(p.Info.WhiteCastling, csKingSide);
  EXPECT_EQ(p.Info.BlackCastling, csQueenSide);
  EXPECT_EQ(p.Info.EnPassantFile, 5);
  EXPECT_EQ(p.Info.EnPassantRank, 6);
}

// The first ply is 2 * (number - 1), plus 1 for black: "b" with 30 gives 59, "w" with 16000 gives
// 31998. A refused number leaves just the side's 0 or 1. Unreadable numbers count as move 1, and a
// half-move clock out of range becomes 0 without a refusal.
TEST(Fen, MoveNumbersOutsideThePlyRangeAreRefused) {
  const TLetters l;
  struct Case {
    const char* tail;
    bool ok;
    int16_t firstPly;
    int16_t halfMoves;
  };
  const Case cases[] = {
      {"w - - 0 1", true, 0, 0},         {"b - - 7 30", true, 59, 7},
      {"w - - 0 16000", true, 31998, 0}, {"w - - 0 16001", false, 0, 0},
      {"b - - 0 40000", false, 1, 0},    {"w - - 0 0", false, 0, 0},
      {"w - - 0 -3", false, 0, 0},       {"w - - x y", true, 0, 0},
      {"w - - 99999 2", true, 2, 0},     {"b - - -4", true, 1, 0},
  };
  for (const Case& c : cases) {
    TFenPosition p;
    EXPECT_EQ(FENBoard(std::string("4k3/8/8/8/8/8/8/4K3 ") + c.tail, l, p), c.ok) << c.tail;
    EXPECT_EQ(p.FirstPly, c.firstPly) << c.tail;
    EXPECT_EQ(p.Info.HalfMoves, c.halfMoves) << c.tail;
  }
}

TEST(Fen, CustomLettersReadBackWhatIsWritten) {
  struct Case {
    std::array<char, 2> colours;
    // Indexed by piece type, king to pawn; entry 0 is unused.
    std::array<char, 7> pieces;
  };
  const Case cases[] = {
      {{'W', 'S'}, {0, 'K', 'D', 'T', 'L', 'S', 'B'}}, // German
      {{'B', 'N'}, {0, 'R', 'D', 'T', 'F', 'C', 'P'}}, // French: white is B
      {{'W', 'B'}, {0, 'K', 'Q', 'R', 'B', 'N', 'P'}},
  };
  for (const Case& c : cases) {
    settings::TSettings s;
    s.TextType = 1;
    s.ColorChars = c.colours;
    s.PieceChars = c.pieces;
    const TLetters custom = LettersOf(s);
    TFenPosition start;
    ASSERT_TRUE(FENBoard(kStartFen, TLetters{}, start));
    for (int side = 0; side < 2; ++side) {
      const std::string fen = BoardStartFEN(start.Board, start.Info, side, custom);
      // The side is written in lower case: 'S' becomes 's'.
      EXPECT_EQ(fen.substr(fen.find(' ') + 1, 1), std::string(1, char(c.colours[side] | 0x20))) << fen;
      TFenPosition back;
      ASSERT_TRUE(FENBoard(fen, custom, back)) << fen;
      EXPECT_EQ(back.FirstPly, side) << fen;
      // Compares whole cells, including the bytes besides piece and colour, so the reader must
      // leave those as they were in the start board.
      EXPECT_EQ(std::memcmp(&back.Board, &start.Board, sizeof(TBoard)), 0) << fen;
      EXPECT_EQ(BoardStartFEN(back.Board, back.Info, back.FirstPly, custom), fen);
    }
  }
}

TEST(Epd, OperationsAndTrailingEvent) {
  const TLetters l;
  TFenPosition p;
  TEpdFields f;
  // Text after the last semicolon is taken as the event.
  ASSERT_TRUE(EPDBoard("4k3/8/8/8/8/8/8/4K3 b - - hmvc 12; fmvn 30; c0 text; Casual Game", l, p, f));
  EXPECT_EQ(p.Info.HalfMoves, 12);
  EXPECT_EQ(p.FirstPly, 59);
  EXPECT_EQ(f.Comment, "text");
  EXPECT_EQ(f.Event, "Casual Game");
  EXPECT_FALSE(f.Opening.has_value());
  // Names of operations are read in either case, quotes are stripped and the unknown "id" is
  // skipped. The records are used again, so the event of the line before must be cleared.
  ASSERT_TRUE(EPDBoard("4k3/8/8/8/8/8/8/4K3 w - - FMVN 30; V0 \"Ruy Lopez\"; Eco C60; id x;", l, p, f));
  EXPECT_EQ(p.FirstPly, 58);
  EXPECT_EQ(f.Opening.value_or(""), "Ruy Lopez");
  EXPECT_EQ(f.Eco.value_or(""), "C60");
  EXPECT_EQ(f.Event, "");
  // Move 99999 lies beyond the ply range; the refusal leaves the ply at 0, not at the 58 read
  // before.
  EXPECT_FALSE(EPDBoard("4k3/8/8/8/8/8/8/4K3 w - - fmvn 99999;", l, p, f));
  EXPECT_EQ(p.FirstPly, 0);
}

TEST(Epd, WrittenLineReadsBack) {
  const TLetters l;
  TFenPosition p;
  ASSERT_TRUE(FENBoard("r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 7 20", l, p));
  TEpdExtras extras;
  extras.Comment = "a; b \"quoted\"\r\nnext line";
  extras.Eco = "C60";
  extras.Opening = "Ruy; Lopez";
  extras.Event = "Club; Open";
  extras.LastStatus = msResign;
  // Ply 37 was the last played, so 38 is next: white to move, number 38 / 2 + 1 = 20.
  const std::string line = BoardEPD(p.Board, p.Info, 37, l, extras);
  // Double quotes become single ones, and the line break becomes two spaces. A semicolon may stay
  // inside quotes, but in the unquoted event it would end an operation, so it becomes a space.
  EXPECT_EQ(line, "r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 c0 \"a; b 'quoted'  next line\"; eco C60; fmvn 20; "
                  "hmvc 7; resign; v0 \"Ruy; Lopez\"; Club  Open");
  TFenPosition back;
  TEpdFields f;
  ASSERT_TRUE(EPDBoard(line, l, back, f));
  EXPECT_EQ(f.Comment, "a; b 'quoted'  next line");
  EXPECT_EQ(f.Opening.value_or(""), "Ruy; Lopez");
  EXPECT_EQ(f.Eco.value_or(""), "C60");
  EXPECT_EQ(f.Event, "Club  Open");
  EXPECT_EQ(back.FirstPly, 38);
  EXPECT_EQ(back.Info.HalfMoves, 7);
  // Both sides use the same ply, so only board, castling and en passant can make a difference.
  EXPECT_EQ(BoardFEN4(back.Board, back.Info, 0, l), BoardFEN4(p.Board, p.Info, 0, l));

  // Nothing beyond 255 characters, and no operation cut in half.
  extras.Comment = std::string(200, 'c');
  extras.Opening = std::string(150, 'o');
  extras.Event = std::string(100, 'e');
  // The comment is cut to 80 characters, which with the shorter operations makes 156. The opening
  // would bring that to 313 and the event to 257, so both are left out whole.
  const std::string longLine = BoardEPD(p.Board, p.Info, 38, l, extras);
  EXPECT_LE(longLine.size(), 255u);
  EXPECT_EQ(longLine.back(), ';');
  EXPECT_NE(longLine.find(" c0 \"" + std::string(80, 'c') + "\";"), std::string::npos);
  EXPECT_EQ(longLine.find("v0"), std::string::npos);
}

TEST(Fen, FiftyRandomPositionsRoundTrip) {
  // A fixed seed gives the same positions in each run, so a failure can be repeated.
  std::mt19937 random(20261221);
  const TLetters l;
  for (int i = 0; i < 50; ++i) {
    TBoard board{};
    for (int f = 1; f <= 8; ++f)
      for (int r = 1; r <= 8; ++r)
        if (random() % 3 == 0) board.At(f, r) = TBoardCell{uint8_t(1 + random() % 6), uint8_t(random() % 2), 0, 0};
    TPositionInfo info{};
    info.WhiteCastling = uint8_t(random() % 4);
    info.BlackCastling = uint8_t(random() % 4);
    // Ranges from -1, nothing played yet, to 398.
    const int ply = int(random() % 400) - 1;
    if (random() % 2) {
      info.EnPassantFile = uint8_t(1 + random() % 8);
      // An odd next ply means black to move, so white's pawn has just passed rank 3; otherwise it
      // is rank 6.
      info.EnPassantRank = ((ply + 1) % 2) ? 3 : 6;
    }
    info.HalfMoves = int16_t(random() % 100);
    const std::string fen = BoardCurrentFEN(board, info, ply, l);
    TFenPosition back;
    ASSERT_TRUE(FENBoard(fen, l, back)) << fen;
    EXPECT_EQ(std::memcmp(&back.Board, &board, sizeof(TBoard)), 0) << fen;
    EXPECT_EQ(back.Info.WhiteCastling, info.WhiteCastling);
    EXPECT_EQ(back.Info.BlackCastling, info.BlackCastling);
    EXPECT_EQ(back.Info.EnPassantFile, info.EnPassantFile);
    EXPECT_EQ(back.Info.EnPassantRank, info.EnPassantRank);
    EXPECT_EQ(back.Info.HalfMoves, info.HalfMoves);
    // The first ply of the game set up from it is the ply after the written one.
    EXPECT_EQ(back.FirstPly, ply + 1) << fen;
    EXPECT_EQ(BoardCurrentFEN(back.Board, back.Info, back.FirstPly - 1, l), fen);
  }
}

TEST(Fen, PositionListItems) {
  // Numbers start at 1, and an empty entry keeps its number.
  EXPECT_EQ(PositionListItems({"a", "", "c"}), (std::vector<std::string>{"1. a", "2. ", "3. c"}));
}

} // namespace
