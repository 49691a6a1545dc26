#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_texts.h"
#include "game/core/fen.h"
#include "game/core/narration.h"
#include "legal_moves.h"

namespace {

using game::TNarrationLine;

struct Position {
  game::TFenPosition fen;
  std::vector<TMoveRecord> mover, opponent;
};

Position Of(const std::string& fenText) {
  Position p;
  EXPECT_TRUE(game::FENBoard(fenText, game::TLetters{}, p.fen)) << fenText;
  p.mover = LegalMovesOf(fenText);
  p.opponent = LegalMovesOf(fenText, true);
  return p;
}

game::TNarrationInput InputOf(const Position& p) {
  game::TNarrationInput in;
  in.Board = &p.fen.Board;
  in.MoverHints = p.mover.data();
  in.OpponentHints = p.opponent.data();
  in.Position = p.fen.Info;
  in.SideToMove = p.fen.FirstPly & 1;
  in.CurrentPly = 5;
  return in;
}

std::vector<int> Messages(const std::vector<TNarrationLine>& lines) {
  std::vector<int> numbers;
  for (const TNarrationLine& line : lines) numbers.push_back(line.Message);
  return numbers;
}

// A list of n plain moves to a1, a square outside the centre.
std::vector<TMoveRecord> Moves(int n, int toFile = 1, int toRank = 1) {
  std::vector<TMoveRecord> list(std::size_t(n) + 1);
  for (int i = 0; i < n; ++i) {
    list[std::size_t(i)].Piece = 3;
    list[std::size_t(i)].FromFile = 8;
    list[std::size_t(i)].FromRank = 8;
    list[std::size_t(i)].ToFile = uint8_t(toFile);
    list[std::size_t(i)].ToRank = uint8_t(toRank);
  }
  return list;
}

const FakeTexts kTexts;

TEST(Narration, AtTheStandardStartOnlyTheOpeningSentence) {
  const Position p = Of("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  game::TNarrationInput in = InputOf(p);
  in.StandardStart = true;
  in.CurrentPly = -1;
  EXPECT_EQ(Messages(game::NarrateLines(in, kTexts)), (std::vector<int>{game::kMsgNarrateStart}));
}

TEST(Narration, AfterTheEndOnlyTheOpeningLineAndTheGameOverSentence) {
  const Position p = Of("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
  game::TNarrationInput in = InputOf(p);
  in.GameOver = true;
  in.ShowEco = true;
  in.OpeningName = "Fool's Mate";
  const auto lines = game::NarrateLines(in, kTexts);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].Literal, "Fool's Mate.");
  EXPECT_EQ(lines[1].Message, 0);
  EXPECT_EQ(lines[2].Message, game::kMsgNarrateGameOver);
}

TEST(Narration, AGameWithoutAnOpeningNameHasNoOpeningLine) {
  const Position p = Of("rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3");
  game::TNarrationInput in = InputOf(p);
  in.GameOver = true;
  in.ShowEco = true;
  EXPECT_EQ(Messages(game::NarrateLines(in, kTexts)), (std::vector<int>{game::kMsgNarrateGameOver}));
}

TEST(Narration, AdvantageWordsChangeAtForty) {
  EXPECT_EQ(game::AdvantageWordMessage(1), 2101);
  EXPECT_EQ(game::AdvantageWordMessage(39), 2139);
  EXPECT_EQ(game::AdvantageWordMessage(40), 2140);
  EXPECT_EQ(game::AdvantageWordMessage(78), 2140);
}

TEST(Narration, MaterialAheadNamesTheLeaderTheDifferenceAndTheWord) {
  // White has an extra rook.
  const Position p = Of("4k3/pppp4/8/8/8/8/PPPP4/R3K3 w - - 0 1");
  const auto lines = game::NarrateLines(InputOf(p), kTexts);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0].Message, game::kMsgMaterialAhead);
  const std::vector<settings::FormatArg> expected{settings::TextArg("White"), settings::IntArg(5),
                                                  settings::TextArg("Black"), settings::TextArg("#2105")};
  EXPECT_EQ(lines[0].Args, expected);
}

TEST(Narration, MobilityWithinTwoIsBalancedAndBeyondNamesTheMobileSideFirst) {
  struct Case {
    int white, black, message;
    int first;
  };
  for (const Case c : {Case{20, 22, game::kMsgMobilityBalanced, 20}, Case{20, 23, game::kMsgMobilityAhead, 23},
                       Case{23, 20, game::kMsgMobilityAhead, 23}}) {
    const auto white = Moves(c.white), black = Moves(c.black);
    const TBoard board{};
    game::TNarrationInput in;
    in.Board = &board;
    in.MoverHints = white.data();
    in.OpponentHints = black.data();
    const auto lines = game::NarrateLines(in, kTexts);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2].Message, c.message) << c.white << " " << c.black;
    EXPECT_EQ(lines[2].Args[1], settings::FormatArg(std::int64_t(c.first)));
  }
}

// Plain moves to the squares named ("a1", "d4", ...), closed by an empty record.
std::vector<TMoveRecord> MovesTo(std::initializer_list<const char*> squares) {
  std::vector<TMoveRecord> list;
  for (const char* square : squares) list.push_back(Moves(1, square[0] - 'a' + 1, square[1] - '0')[0]);
  list.push_back(TMoveRecord{});
  return list;
}

TEST(Narration, SquareControlDifferingByTwoAndCentreByTwo) {
  // White reaches a1 b1 c1 d4 (4 squares, centre 2 + 2 for two moves to d4), black a1
  // and d4 (2 squares, centre 2).
  const auto white = MovesTo({"a1", "b1", "c1", "d4", "d4"});
  const auto black = MovesTo({"a1", "a1", "d4", "h1", "h1"});
  const TBoard board{};
  game::TNarrationInput in;
  in.Board = &board;
  in.MoverHints = white.data();
  in.OpponentHints = black.data();
  const game::TNarrationCounts counts = game::CountNarration(in);
  EXPECT_EQ(counts.Control[0], 4);
  EXPECT_EQ(counts.Control[1], 3);
  EXPECT_EQ(counts.Centre[0], 4);
  EXPECT_EQ(counts.Centre[1], 2);
  const auto balanced = Messages(game::NarrateLines(in, kTexts));
  EXPECT_NE(std::find(balanced.begin(), balanced.end(), game::kMsgControlBalanced), balanced.end());
  EXPECT_NE(std::find(balanced.begin(), balanced.end(), game::kMsgCentreBalanced), balanced.end());
  // One more square for white makes a difference of 2.
  const auto wider = MovesTo({"a1", "b1", "c1", "d4", "d4", "g1"});
  in.MoverHints = wider.data();
  const auto ahead = Messages(game::NarrateLines(in, kTexts));
  EXPECT_NE(std::find(ahead.begin(), ahead.end(), game::kMsgControlAhead), ahead.end());
}

TEST(Narration, CentreCountsPiecesAndMovesWithTheInnerSquaresDouble) {
  // The standard start after 1.e4: the pawn on e4 counts 2, its moves and the knights'
  // moves to the centre squares count too.
  const Position p = Of("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
  const game::TNarrationCounts counts = game::CountNarration(InputOf(p));
  EXPECT_EQ(counts.Material[0], 39);
  EXPECT_EQ(counts.Material[1], 39);
  EXPECT_EQ(counts.Mobility[1], 20); // black to move
  // Black's moves into c3-f6: c6 c5 d6 e6 f6 f5 Nc6 Nf6 (1 each), d5 and e5 (2 each);
  // no black piece stands there.
  EXPECT_EQ(counts.Centre[1], 12);
  // White: the pawn on e4 (2); moves c3 c4 d3 f3 f4 Nc3 Nf3 Bd3 Bc4 Qf3 (1 each), d4
  // and e5 (2 each).
  EXPECT_EQ(counts.Centre[0], 16);
}

TEST(Narration, CastlingRightsOfEachColour) {
  // White with only the queen-side right, black with both.
  const Position p = Of("r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w Qkq - 0 1");
  const auto lines = game::NarrateLines(InputOf(p), kTexts);
  const auto numbers = Messages(lines);
  const auto at = std::find(numbers.begin(), numbers.end(), game::kMsgCastleQueen);
  ASSERT_NE(at, numbers.end());
  EXPECT_EQ(*(at - 1), 0);
  EXPECT_EQ(*(at + 1), game::kMsgCastleBoth);
  EXPECT_EQ(lines[std::size_t(at - numbers.begin())].Args[0], settings::TextArg("White"));
  EXPECT_EQ(lines[std::size_t(at - numbers.begin()) + 1].Args[0], settings::TextArg("Black"));
}

TEST(Narration, AnEnPassantCaptureNamesTheSideAndTheSquare) {
  const Position p = Of("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2");
  const auto lines = game::NarrateLines(InputOf(p), kTexts);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().Message, game::kMsgEnPassantOn);
  const std::vector<settings::FormatArg> expected{settings::TextArg("White"), settings::TextArg("d6")};
  EXPECT_EQ(lines.back().Args, expected);
}

} // namespace
