/*
 * Checks the rules behind the window's commands: undo and redo targets, play modes, the arguments
 * for a variation, web addresses and pasted text. Each test passes plain values to free functions
 * and compares the results with literals, so the tests share no changing state and can run in any
 * order. Where a table drives a test, a failing row is identified by its label or by the address
 * itself.
 */
#include <gtest/gtest.h>

#include "gamewindow/core/command_rules.h"

using namespace gamewindow;

namespace {

// The counters stand in the order first ply, one past the last ply, current ply. When nothing is
// shown the current ply is one below the first: -1 for a game that starts at 0, and 0 for one that
// starts at 1. An empty optional means the command has no target.
struct PlyCase {
  const char* what;
  TPlyCounters plies;
  bool againstComputer;
  std::optional<int> undo1, redo1, undo2, redo2;
};

// GotoMove(ply) shows the position before ply, so CurrentPly becomes ply - 1.
const PlyCase kPlyCases[] = {
    {"start, nothing played", {0, 0, -1}, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"start with moves to redo", {0, 4, -1}, true, std::nullopt, 2, std::nullopt, 2},
    {"one ply against the computer", {0, 1, 0}, true, 0, std::nullopt, 0, std::nullopt},
    {"two plies against the computer", {0, 2, 1}, true, 0, std::nullopt, 0, std::nullopt},
    {"two plies, two players", {0, 2, 1}, false, 1, std::nullopt, 0, std::nullopt},
    {"middle against the computer", {0, 6, 2}, true, 1, 5, 1, 5},
    {"middle, two players", {0, 6, 2}, false, 2, 4, 1, 5},
    {"one ply left to redo against the computer", {0, 4, 2}, true, 1, 4, 1, 4},
    {"at the end", {0, 4, 3}, true, 2, std::nullopt, 2, std::nullopt},
    {"black moves first, first ply shown", {1, 3, 1}, true, 1, 3, 1, 3},
    {"black moves first, nothing shown", {1, 3, 0}, true, std::nullopt, 3, std::nullopt, 3},
    {"black moves first, two players", {1, 5, 2}, false, 2, 4, 1, 5},
};

// In {0, 6, 2} one undo against the computer gives 1, a step of two plies that leaves the same
// side to move; with two players it gives 2, a single ply. Targets stop at the ends of the game:
// {0, 1, 0} undoes to 0 and {0, 4, 2} redoes to 4. Undo2Target and Redo2Target take no opponent,
// as they step two plies in both kinds of game.
TEST(CommandRulesTest, UndoAndRedoPlies) {
  for (const PlyCase& c : kPlyCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Undo1Target(c.plies, c.againstComputer), c.undo1);
    EXPECT_EQ(Redo1Target(c.plies, c.againstComputer), c.redo1);
    EXPECT_EQ(Undo2Target(c.plies), c.undo2);
    EXPECT_EQ(Redo2Target(c.plies), c.redo2);
  }
}

TEST(CommandRulesTest, OnlyARunningGameAgainstTheComputerStepsTwoPlies) {
  EXPECT_TRUE(PlaysAgainstComputer(pmPlayWhite, gsPlaying));
  EXPECT_TRUE(PlaysAgainstComputer(pmPlayBlack, gsPlaying));
  EXPECT_FALSE(PlaysAgainstComputer(pmPlayWhite, gsStopped));
  EXPECT_FALSE(PlaysAgainstComputer(pmTwoPlayer, gsPlaying));
  EXPECT_FALSE(PlaysAgainstComputer(pmAutoPlay, gsPlaying));
}

// Results are multiples of four, and the change from 28 to 32 falls between 43 and 44.
TEST(CommandRulesTest, VariationSquareSize) {
  EXPECT_EQ(VariationSquareSize(36), 28);
  EXPECT_EQ(VariationSquareSize(43), 28);
  EXPECT_EQ(VariationSquareSize(44), 32);
  EXPECT_EQ(VariationSquareSize(48), 32);
  EXPECT_EQ(VariationSquareSize(60), 40);
}

// The ply goes out one higher, so -1 becomes /V0 and 11 becomes /V12; the size is the reduced one,
// 60 giving /B40.
TEST(CommandRulesTest, VariationArgumentsAreSeparateWords) {
  EXPECT_EQ(VariationArguments(-1, 36), (std::vector<std::string>{"/V0", "/B28"}));
  EXPECT_EQ(VariationArguments(11, 60), (std::vector<std::string>{"/V12", "/B40"}));
}

TEST(CommandRulesTest, StopAndComputerMoveGiveTheSides) {
  EXPECT_EQ(ComputerMoveMode(0), pmPlayBlack); // the computer plays white, who begins
  EXPECT_EQ(ComputerMoveMode(1), pmPlayWhite);
  EXPECT_EQ(StopAutoPlayMode(0), pmPlayBlack); // white is moving: the human takes black
  EXPECT_EQ(StopAutoPlayMode(1), pmPlayWhite);
}

// The scheme may be in either case but must be http or https with a host after it. A blank or line
// break refuses the whole address; a leading blank is not trimmed.
TEST(CommandRulesTest, WebAddresses) {
  struct Case {
    const char* address;
    bool allowed;
  } const cases[] = {
      {"http://www.example.org/", true},
      {"https://example.org", true},
      {"HTTPS://Example.org/chess?x=1#top", true},
      {"https://user@example.org/", true},
      {"", false},
      {"www.example.org", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"http://exa mple.org", false},
      {"http://example.org/\n--flag", false},
      {" http://example.org", false},
      {"mailto:someone@example.org", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWebAddressAllowed(c.address), c.allowed) << c.address;
}

// Eight ranks are required, while the two move counters may be absent and surrounding blanks and
// line ends are ignored.
TEST(CommandRulesTest, PastedPositionOrGame) {
  EXPECT_TRUE(LooksLikeFEN("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"));
  EXPECT_TRUE(LooksLikeFEN("  8/8/8/8/8/8/8/K6k w - -\r\n"));
  EXPECT_FALSE(LooksLikeFEN("[Event \"?\"]\r\n\r\n1. e4 e5 *"));
  EXPECT_FALSE(LooksLikeFEN("1. e4 e5 2. Nf3 *"));
  EXPECT_FALSE(LooksLikeFEN("8/8/8/8 w - -"));
  EXPECT_FALSE(LooksLikeFEN(""));
}

} // namespace
