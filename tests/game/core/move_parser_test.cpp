/*
 * Feeds the move parser typed texts, texts from game files and texts produced by the notation
 * writer, and compares the squares it finds with the expected ones. A FEN goes through
 * LegalMovesOf to a list of legal moves, whose data pointer becomes the parser's Hints, so the
 * list must outlive the position. The parser fills a pattern record and may change the notation
 * handed to it; PatternText turns the record back into coordinates.
 */
#include "game/core/move_parser.h"

#include <gtest/gtest.h>

#include "game/core/move_hints.h"
#include "game/core/move_text.h"
#include "legal_moves.h"

using namespace game;

namespace {

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
const char* const kTwoKnights = "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1";
const char* const kKnightsOnG = "4k3/8/8/6N1/8/8/8/4K1N1 w - - 0 1";
// Queens on e4, h4 and h1 all capture on e1. The file singles out e4 and the rank singles out h1,
// while h4 shares its file with one and its rank with the other and needs the whole square.
const char* const kThreeQueens = "8/8/1k6/8/4Q2Q/K7/8/4r2Q w - - 0 1";
const char* const kPawnOrBishop = "4k3/8/8/8/8/2n5/1P6/4BK2 w - - 0 1";
// Without the pawn on b2, bxc3 can only be met by the bishop on e1, so a typed lower-case b falls
// back to the piece.
const char* const kBishopOnly = "4k3/8/8/8/8/2n5/8/4BK2 w - - 0 1";
const char* const kEnPassant = "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1";
const char* const kScholar = "r1bqkbnr/pppp1ppp/2n5/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 0 1";
const char* const kPromotion = "3r4/k3P3/8/7Q/8/8/8/3QK3 w - - 0 1";
const char* const kTwoPawnCaptures = "4k3/8/8/2p1p3/3P4/8/8/4K3 w - - 0 1";
const char* const kOnePawnCapture = "4k3/8/8/4p3/3P4/8/8/4K3 w - - 0 1";
const char* const kRookPawns = "4k3/8/8/8/7P/8/P7/4K3 w - - 0 1";
const char* const kBlackCastles = "r3k2r/8/8/8/8/8/8/4K3 b kq - 0 1";

struct ParseCase {
  const char* fen;
  const char* text;
  // Notation goes in and out: 1 is descriptive, 0 algebraic. P-K4 turns 0 into 1, e5 turns 1 into
  // 0, and a failed parse leaves the value alone.
  uint8_t notationBefore;
  const char* move; // "e2e4", "e7e8n" for a promotion; nullptr: the parse fails
  uint8_t notationAfter;
};

// The pattern as "e2e4", with the promotion piece's letter when the pattern is a
// promotion of the list.
std::string PatternText(const TMoveRecord& p, const std::vector<TMoveRecord>& list) {
  std::string text{char('a' + p.FromFile - 1), char('0' + p.FromRank), char('a' + p.ToFile - 1),
                   char('0' + p.ToRank)};
  for (const TMoveRecord& m : list)
    if (m.Special == mkPromotion && m.FromFile == p.FromFile && m.FromRank == p.FromRank &&
        m.ToFile == p.ToFile && m.ToRank == p.ToRank) {
      // Piece codes index the string from 1: code 5 gives n, so e7 to e8 with a knight becomes
      // e7e8n. The space fills code 0.
      text += " kqrbnp"[p.Piece];
      break;
    }
  return text;
}

// A text that fits several legal moves fails, as does one with a space inside, a promotion suffix
// on a move that does not promote, or a king or pawn as the new piece. A bare e8 promotes to a
// queen.
TEST(MoveParser, Table) {
  const ParseCase cases[] = {
      {kStart, "e4", 0, "e2e4", 0},
      {kStart, "e2e4", 0, "e2e4", 0},
      {kStart, "e2-e4", 0, "e2e4", 0},
      {kStart, "Nf3", 0, "g1f3", 0},
      {kStart, "Ng1-f3", 0, "g1f3", 0},
      {kStart, "g1f3", 0, "g1f3", 0},
      {kStart, "Nf3+", 0, "g1f3", 0},
      {kStart, "Nf3ch", 0, "g1f3", 0},
      {kStart, "Nf3 ch", 0, nullptr, 0},
      {kStart, "e4!?", 0, "e2e4", 0},
      {kStart, "Nf3=Q", 0, nullptr, 0},
      {kStart, "", 0, nullptr, 0},
      {kStart, "+!", 0, nullptr, 0},
      {kStart, "Ne4", 0, nullptr, 0},
      {kStart, "P-K4", 0, "e2e4", 1},
      {kStart, "N-KB3", 1, "g1f3", 1},
      {kStart, "P-QB4", 1, "c2c4", 1},
      {kAfterE4, "P-K4", 0, "e7e5", 1},
      {kAfterE4, "N-KB3", 1, "g8f6", 1},
      {kAfterE4, "e5", 1, "e7e5", 0},
      {kAfterE4, "Nc6", 1, "b8c6", 0},
      {kTwoKnights, "Nbd2", 0, "b1d2", 0},
      {kTwoKnights, "Nfd2", 0, "f3d2", 0},
      {kTwoKnights, "Nd2", 0, nullptr, 0},
      {kTwoKnights, "QN-Q2", 0, "b1d2", 1},
      {kTwoKnights, "KN-Q2", 1, "f3d2", 1},
      {kTwoKnights, "KKT-Q2", 1, "f3d2", 1},
      {kTwoKnights, "N-Q2", 1, nullptr, 1},
      {kKnightsOnG, "N1f3", 0, "g1f3", 0},
      {kKnightsOnG, "N5f3", 0, "g5f3", 0},
      {kKnightsOnG, "Ngf3", 0, nullptr, 0},
      {kThreeQueens, "Qh4xe1", 0, "h4e1", 0},
      {kThreeQueens, "Qexe1", 0, "e4e1", 0},
      {kThreeQueens, "Q1xe1", 0, "h1e1", 0},
      {kThreeQueens, "Qhxe1", 0, nullptr, 0},
      {kThreeQueens, "Q4xe1", 0, nullptr, 0},
      {kPawnOrBishop, "bxc3", 0, "b2c3", 0},
      {kBishopOnly, "bxc3", 0, "e1c3", 0},
      {kBishopOnly, "Bxc3", 0, "e1c3", 0},
      {kEnPassant, "exd6ep", 0, "e5d6", 0},
      {kEnPassant, "exd6e.p.", 0, "e5d6", 0},
      {kEnPassant, "exd6", 0, "e5d6", 0},
      {kEnPassant, "exd6 e.p.", 0, nullptr, 0},
      {kScholar, "Qxf7#", 0, "h5f7", 0},
      {kStart, "O-O-O+", 0, "e1c1", 0},
      {kStart, "o-o", 0, "e1g1", 0},
      {kBlackCastles, "0-0", 0, "e8g8", 0},
      {kBlackCastles, "0-0-0", 0, "e8c8", 0},
      {kPromotion, "e8=Q", 0, "e7e8q", 0},
      {kPromotion, "e8=N", 0, "e7e8n", 0},
      {kPromotion, "e8(R)", 0, "e7e8r", 0},
      {kPromotion, "e7-e8=B", 0, "e7e8b", 0},
      {kPromotion, "e8", 0, "e7e8q", 0},
      {kPromotion, "exd8=Q", 0, "e7d8q", 0},
      {kPromotion, "exd8=N+", 0, "e7d8n", 0},
      {kPromotion, "e7d8=R", 0, "e7d8r", 0},
      {kPromotion, "e8Q", 0, nullptr, 0},
      {kPromotion, "e8=X", 0, nullptr, 0},
      {kPromotion, "e8=K", 0, nullptr, 0},
      {kPromotion, "e8=P", 0, nullptr, 0},
      {kPromotion, "Qe8", 0, "h5e8", 0},
      {kPromotion, "Qe8=N", 0, nullptr, 0},
      {kPromotion, "Qxd8", 0, "d1d8", 0},
      {kPromotion, "P-K8=Q", 0, "e7e8q", 1},
      {kPromotion, "PxR=N", 1, "e7d8n", 1},
      {kTwoPawnCaptures, "PxP", 0, nullptr, 0},
      {kOnePawnCapture, "PxP", 0, "d4e5", 1},
      {kRookPawns, "RP-R4", 0, "a2a4", 1},
  };
  for (const ParseCase& c : cases) {
    const std::vector<TMoveRecord> list = LegalMovesOf(c.fen);
    TParsePosition position;
    position.Hints = list.data();
    // Only the side-to-move field of a FEN can read as b between two spaces. The side matters for
    // descriptive ranks, which count from the mover's own edge: P-K4 is e4 for White and e5 for
    // Black.
    position.SideToMove = std::string(c.fen).find(" b ") != std::string::npos ? Black : White;
    uint8_t notation = c.notationBefore;
    TMoveRecord pattern{};
    const bool ok = ParseMove(c.text, pattern, position, notation);
    EXPECT_EQ(ok, c.move != nullptr) << c.text << " in " << c.fen;
    if (ok && c.move != nullptr) {
      EXPECT_EQ(PatternText(pattern, list), c.move) << c.text;
    }
    EXPECT_EQ(notation, c.notationAfter) << c.text;
  }
}

// A game file's move is read only as what it says: where a typed move may be read
// leniently (a piece letter as a file, a square alone as any piece's move, standard
// notation as descriptive), a file's move is refused.
TEST(MoveParser, GameFileMovesAreNeverReadAsAnotherMove) {
  const char* const kAfterE4E5 = "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2";
  const char* const kKnightOnly = "4k3/8/8/8/8/8/8/K5N1 w - - 0 1";
  const char* const kDrop = "4k3/8/8/8/8/8/8/B3K3 w - - 0 1";
  // File reading is not simply the stricter one: it refuses the lenient rows but accepts e8Q and
  // e7e8r, promotions without an equals sign that fail when typed.
  const struct {
    const char* fen;
    const char* text;
    const char* typed; // as typed: the lenient reading, nullptr when it fails
    const char* file;  // from a game file
  } cases[] = {
      {kAfterE4E5, "Bb4", "b2b4", nullptr},
      {kAfterE4E5, "Bc4", "f1c4", "f1c4"},
      {kDrop, "P@e6", "a1f6", nullptr},
      {kKnightOnly, "e2", "g1e2", nullptr},
      {kBishopOnly, "bxc3", "e1c3", nullptr},
      {kPawnOrBishop, "bxc3", "b2c3", "b2c3"},
      {kStart, "P-K4", "e2e4", nullptr},
      {kStart, "E2-E4", "e2e4", "e2e4"},
      {kPromotion, "e8Q", nullptr, "e7e8q"},
      {kPromotion, "exd8N", nullptr, "e7d8n"},
      {kPromotion, "e7e8r", nullptr, "e7e8r"},
      {kPromotion, "e8=B", "e7e8b", "e7e8b"},
      {kPromotion, "Qe8", "h5e8", "h5e8"},
  };
  for (const auto& c : cases) {
    const std::vector<TMoveRecord> list = LegalMovesOf(c.fen);
    for (const bool file : {false, true}) {
      TParsePosition position;
      position.Hints = list.data();
      position.GameFile = file;
      // Set afresh for each reading: the typed P-K4 may switch it to descriptive, and that must
      // not carry over into the file reading that follows.
      uint8_t notation = kAlgebraicInput;
      TMoveRecord pattern{};
      const char* want = file ? c.file : c.typed;
      const bool ok = ParseMove(c.text, pattern, position, notation);
      EXPECT_EQ(ok, want != nullptr) << c.text << (file ? " from a file" : " typed");
      if (ok && want) {
        EXPECT_EQ(PatternText(pattern, list), want) << c.text << (file ? " from a file" : " typed");
      }
      if (file) {
        EXPECT_EQ(notation, kAlgebraicInput) << c.text;
      }
    }
  }
}

TEST(MoveParser, CustomLettersReachTheParser) {
  const std::vector<TMoveRecord> list = LegalMovesOf(kStart);
  settings::TSettings s;
  s.TextType = 1;
  s.ColorChars = {'W', 'Z'};
  // Indexed by piece code, with slot 0 unused: S at 5 is the knight, so Sf3 means g1f3. N belongs
  // to no piece in this set, and Nf3 fails.
  s.PieceChars = {0, 'K', 'D', 'T', 'L', 'S', 'B'};
  TParsePosition position;
  position.Hints = list.data();
  position.Letters = LettersOf(s);
  uint8_t notation = 0;
  TMoveRecord pattern{};
  ASSERT_TRUE(ParseMove("Sf3", pattern, position, notation));
  EXPECT_EQ(PatternText(pattern, list), "g1f3");
  ASSERT_TRUE(ParseMove("e4", pattern, position, notation));
  EXPECT_EQ(PatternText(pattern, list), "e2e4");
  EXPECT_FALSE(ParseMove("Nf3", pattern, position, notation));
}

TEST(MoveParser, Pieces) {
  const TLetters l;
  // The two-letter KT has to win over K, otherwise the result would be a king with TP left over.
  std::string text = "KTP";
  EXPECT_EQ(StripLeadingPiece(l, text), ptKnight);
  EXPECT_EQ(text, "P");
  text = "e4";
  EXPECT_EQ(StripLeadingPiece(l, text), 0);
  EXPECT_EQ(text, "e4");
  EXPECT_EQ(PieceOfText(l, "kt"), ptKnight);
  EXPECT_EQ(PieceOfText(l, "q"), ptQueen);
  EXPECT_EQ(PieceOfText(l, "QQ"), 0);
  text = "exd6Ep";
  EXPECT_TRUE(StripSuffix("EP", text));
  EXPECT_EQ(text, "exd6");
  EXPECT_FALSE(StripSuffix("EP", text));
  // Starting from 9 gives the expected 0 a meaning: a coordinate off the board is reported as 0,
  // not left as it was.
  uint8_t file = 9, rank = 9;
  ParseSquare("H8", file, rank);
  EXPECT_EQ(file, 8);
  EXPECT_EQ(rank, 8);
  ParseSquare("i1", file, rank);
  EXPECT_EQ(file, 0);
  ParseSquare("a9", file, rank);
  EXPECT_EQ(rank, 0);
}

TEST(MoveParser, DescriptiveSquares) {
  struct Case {
    const char* text;
    uint8_t side;
    uint8_t piece, file, rank;
    // How file is to be read. fileExact is that very file, or no file given when it is 0; fileSide
    // is the first file of a half, 1 for the queen side and 5 for the king side; filePair is the
    // queen-side file of a mirrored pair, so BP yields 3 for c or f.
    TFileMode mode;
  };
  // In the slash form, a K or Q before the piece settles the file after the slash: KR/R1 is h1
  // with file 8 and QR/N1 is b1 with file 2, while N/R3 has no such letter and stays a pair.
  const Case cases[] = {
      {"K4", White, 0, 5, 4, fileExact},       {"K4", Black, 0, 5, 5, fileExact},
      {"KB3", Black, 0, 6, 6, fileExact},      {"QKT5", White, 0, 2, 5, fileExact},
      {"P", White, ptPawn, 0, 0, fileExact},   {"QN", White, ptKnight, 1, 0, fileSide},
      {"KR", White, ptRook, 5, 0, fileSide},   {"RP", White, ptPawn, 1, 0, filePair},
      {"BP", White, ptPawn, 3, 0, filePair},   {"KTP", White, ptPawn, 2, 0, filePair},
      {"R4", White, 0, 1, 4, filePair},        {"B", White, ptBishop, 0, 0, fileExact},
      {"R/KB1", White, ptRook, 6, 1, fileExact}, {"KR/R1", White, ptRook, 8, 1, fileExact},
      {"QR/N1", White, ptRook, 2, 1, fileExact}, {"N/R3", White, ptKnight, 1, 3, filePair},
  };
  for (const Case& c : cases) {
    TParsePosition position;
    position.SideToMove = c.side;
    uint8_t piece = 9, file = 9, rank = 9;
    TFileMode mode = fileSide;
    ParseDescriptiveSquare(c.text, position, piece, file, rank, mode);
    EXPECT_EQ(piece, c.piece) << c.text;
    EXPECT_EQ(file, c.file) << c.text;
    EXPECT_EQ(rank, c.rank) << c.text;
    EXPECT_EQ(mode, c.mode) << c.text;
  }
}

// Every legal move written by the notation writer parses back to that move.
TEST(MoveParser, EveryWrittenMoveParsesBack) {
  // Some boards are chosen for ambiguity. Queens on a1, c1, a3 and c3 all reach b2, so the a1
  // queen shares a file with one and a rank with another and needs its full square; the eight
  // knights all reach d4.
  const char* const positions[] = {
      kStart,
      kAfterE4,
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
      "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R b KQkq - 0 1",
      "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
      "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 b kq - 0 1",
      "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N b - - 0 1",
      "n1n5/PPPk4/8/8/8/8/4Kppp/5N1N w - - 0 1",
      kPromotion,
      kThreeQueens,
      kEnPassant,
      "7k/8/8/8/8/Q1Q5/8/Q1Q4K w - - 0 1",
      "7k/8/2N1N3/1N3N2/8/1N3N2/2N1N3/K7 w - - 0 1",
      "R6R/8/8/8/8/8/8/R3K2k w Q - 0 1",
  };
  const TLetters letters;
  int checked = 0;
  for (const char* fen : positions) {
    const std::vector<TMoveRecord> list = LegalMovesOf(fen);
    ASSERT_GT(list.size(), 1u) << fen;
    TParsePosition position;
    position.Hints = list.data();
    position.SideToMove = std::string(fen).find(" b ") != std::string::npos ? Black : White;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
      TMoveRecord move = list[i];
      // Must come before MoveText: the short style writes only as much of the origin square as the
      // record asks for, and without this step two knights reaching one square would get the same
      // text.
      SetDisambiguation(move, list.data());
      // Style 3 is left out because it writes a promotion as bare squares: e7e8 does not say which
      // piece, so a knight could not be read back.
      for (int style = 0; style <= 2; ++style) {
        move.Status = style == 1 ? msCheck : msNormal;
        const std::string text = MoveText(letters, style, move, position.SideToMove);
        uint8_t notation = kAlgebraicInput;
        TMoveRecord pattern{};
        ASSERT_TRUE(ParseMove(text, pattern, position, notation)) << text << " in " << fen;
        EXPECT_EQ(pattern.Piece, move.Piece) << text;
        EXPECT_EQ(pattern.FromFile, move.FromFile) << text;
        EXPECT_EQ(pattern.FromRank, move.FromRank) << text;
        EXPECT_EQ(pattern.ToFile, move.ToFile) << text;
        EXPECT_EQ(pattern.ToRank, move.ToRank) << text;
        EXPECT_EQ(notation, kAlgebraicInput) << text;
        ++checked;
      }
    }
  }
  // Three texts are written per move, so this floor demands more than 200 moves and fails if the
  // lists turn out short.
  EXPECT_GT(checked, 600);
}

} // namespace
