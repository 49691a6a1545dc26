/*
 * Checks the decisions that follow from the game's state and player mode: whether the computer is
 * to move, how strong it plays, which message labels the mode and whether the board is turned. It
 * also checks what a start position must satisfy before it is accepted. The functions get all
 * their input as arguments, so the cases do not depend on one another or on a window.
 */
#include <gtest/gtest.h>

#include "gamewindow/core/game_modes.h"

using namespace gamewindow;

namespace {

// The last five states expect false for mode and side pairs that give true while playing, so there
// the state alone rules the computer out. Analysing and hints follow the mode as playing does.
TEST(ComputersTurn, ByStateModeAndSide) {
  struct Case {
    TGameState state;
    TPlayerMode mode;
    int side;
    bool expected;
  } cases[] = {
      {gsPlaying, pmAutoPlay, White, true},    {gsPlaying, pmAutoPlay, Black, true},
      {gsPlaying, pmPlayWhite, White, false},  {gsPlaying, pmPlayWhite, Black, true},
      {gsPlaying, pmPlayBlack, White, true},   {gsPlaying, pmPlayBlack, Black, false},
      {gsPlaying, pmTwoPlayer, White, false},  {gsPlaying, pmTwoPlayer, Black, false},
      {gsPlaying, pmNone, White, false},       {gsAnalyse, pmAutoPlay, White, true},
      {gsHint, pmPlayWhite, Black, true},      {gsStopped, pmAutoPlay, White, false},
      {gsSetup, pmAutoPlay, White, false},     {gsReplay, pmAutoPlay, White, false},
      {gsSilent, pmPlayBlack, White, false},   {gsQuietReplay, pmPlayWhite, Black, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ComputersTurn(c.state, c.mode, c.side), c.expected)
        << int(c.state) << " " << int(c.mode) << " " << c.side;
}

// The expected book depth is twice the resulting search depth, and 0 unless both flags are set.
// The depth is clamped before it is doubled: 99 becomes 23 and gives 46, while -3 becomes 0.
// Analysing takes 23 whatever depth is set and uses no book.
TEST(Strength, DepthAndOpeningLibrary) {
  struct Case {
    TGameState state;
    int depth;
    bool useLib, standard;
    int expectDepth, expectBook;
  } cases[] = {
      {gsPlaying, 4, true, true, 4, 8},   {gsPlaying, 4, false, true, 4, 0},
      {gsPlaying, 4, true, false, 4, 0},  {gsAnalyse, 4, true, true, 23, 0},
      {gsStopped, 10, true, true, 10, 20}, {gsPlaying, 99, true, true, 23, 46},
      {gsPlaying, -3, true, true, 0, 0},
  };
  for (const Case& c : cases) {
    const TStrength s = StrengthFor(c.state, c.depth, c.useLib, c.standard);
    EXPECT_EQ(s.Depth, c.expectDepth) << int(c.state) << " " << c.depth;
    EXPECT_EQ(s.BookDepth, c.expectBook) << int(c.state) << " " << c.depth;
  }
}

TBoard EmptyBoard() { return TBoard{}; }

TEST(StartPosition, EnPassantAndHalfMoveChecks) {
  TBoard whitePawnE4 = EmptyBoard();
  // At takes the file first and then the rank, both counted from 1, so e4 is (5, 4).
  whitePawnE4.At(5, 4) = {ptPawn, White, 0, 0};
  TBoard blackPawnD5 = EmptyBoard();
  blackPawnD5.At(4, 5) = {ptPawn, Black, 0, 0};
  TBoard blackPawnE4 = EmptyBoard();
  blackPawnE4.At(5, 4) = {ptPawn, Black, 0, 0};
  TBoard whiteKnightE4 = EmptyBoard();
  whiteKnightE4.At(5, 4) = {ptKnight, White, 0, 0};
  struct Case {
    const char* what;
    const TBoard* board;
    uint8_t file, rank;
    int16_t halfMoves;
    // An even first ply means white is to move, an odd one black. The en passant square lies
    // behind the pawn that has just advanced two squares: e3 needs a white pawn on e4 and black to
    // move.
    int firstPly;
    int expected;
  } cases[] = {
      {"no square", &whitePawnE4, 0, 0, 0, 0, 0},
      {"e3, black to move, white pawn e4", &whitePawnE4, 5, 3, 0, 1, 0},
      {"e3 with white to move", &whitePawnE4, 5, 3, 0, 0, kMsgBadEnPassant},
      {"e3 with a black pawn on e4", &blackPawnE4, 5, 3, 0, 1, kMsgBadEnPassant},
      {"e3 with a knight on e4", &whiteKnightE4, 5, 3, 0, 1, kMsgBadEnPassant},
      {"d6, white to move, black pawn d5", &blackPawnD5, 4, 6, 0, 2, 0},
      {"d6 with black to move", &blackPawnD5, 4, 6, 0, 3, kMsgBadEnPassant},
      {"rank 4", &whitePawnE4, 5, 4, 0, 1, kMsgBadEnPassant},
      {"file only", &whitePawnE4, 5, 0, 0, 1, kMsgBadEnPassant},
      {"file 9", &whitePawnE4, 9, 3, 0, 1, kMsgBadEnPassant},
      {"half moves equal to the first ply", &whitePawnE4, 0, 0, 7, 7, 0},
      {"half moves above the first ply", &whitePawnE4, 0, 0, 8, 7, kMsgBadHalfMoves},
      {"both wrong: en passant first", &whitePawnE4, 5, 3, 9, 0, kMsgBadEnPassant},
  };
  for (const Case& c : cases) {
    TPositionInfo info{};
    info.EnPassantFile = c.file;
    info.EnPassantRank = c.rank;
    info.HalfMoves = c.halfMoves;
    EXPECT_EQ(CheckStartPosition(*c.board, info, c.firstPly), c.expected) << c.what;
  }
}

// A finished game overrides both state and mode. Otherwise analysing and stopped have labels of
// their own, while playing and hints take the label of the mode; 0 means there is none.
TEST(ModeLabel, StatesModesAndGameOver) {
  EXPECT_EQ(ModeLabelMessage(gsSilent, pmNone, false), 2061);
  EXPECT_EQ(ModeLabelMessage(gsAnalyse, pmAutoPlay, false), 2066);
  EXPECT_EQ(ModeLabelMessage(gsStopped, pmTwoPlayer, false), 2065);
  EXPECT_EQ(ModeLabelMessage(gsPlaying, pmAutoPlay, false), 2081);
  EXPECT_EQ(ModeLabelMessage(gsHint, pmTwoPlayer, false), 2084);
  EXPECT_EQ(ModeLabelMessage(gsPlaying, pmNone, false), 0);
  EXPECT_EQ(ModeLabelMessage(gsPlaying, pmPlayWhite, true), 2067);
}

TEST(PlayerModes, UserStartAndBoardTurn) {
  EXPECT_EQ(PlayerModeForUserStart(0), pmPlayWhite);
  EXPECT_EQ(PlayerModeForUserStart(1), pmPlayBlack);
  EXPECT_EQ(PlayerModeForUserStart(12), pmPlayWhite);
  // For pmPlayBlack the answer is the opposite of the flag, for pmPlayWhite it equals the flag;
  // the other two modes checked ask for no turn.
  EXPECT_TRUE(BoardTurnsFor(pmPlayBlack, false));
  EXPECT_FALSE(BoardTurnsFor(pmPlayBlack, true));
  EXPECT_TRUE(BoardTurnsFor(pmPlayWhite, true));
  EXPECT_FALSE(BoardTurnsFor(pmPlayWhite, false));
  EXPECT_FALSE(BoardTurnsFor(pmTwoPlayer, true));
  EXPECT_FALSE(BoardTurnsFor(pmAutoPlay, false));
}

} // namespace
