#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "game/core/eco_table.h"
#include "platform/file_io.h"
#include "position_setup.h"

namespace {

std::vector<std::string> Sorted(std::vector<std::string> lines) {
  game::SortEcoLines(lines);
  return lines;
}

TMoveRecord Move(int fromFile, int fromRank, int toFile, int toRank) {
  TMoveRecord m{};
  m.Piece = 6;
  m.FromFile = uint8_t(fromFile);
  m.FromRank = uint8_t(fromRank);
  m.ToFile = uint8_t(toFile);
  m.ToRank = uint8_t(toRank);
  return m;
}

TEST(EcoTable, SplitsKeyCodeAndNameWithCommasInTheName) {
  const game::TEcoFields f = game::SplitEcoLine("e2e4 c7c5,  B20,  Sicilian Defense, Bowdler Attack");
  EXPECT_EQ(f.Key, "e2e4 c7c5");
  EXPECT_EQ(f.Code, "B20");
  EXPECT_EQ(f.Name, "Sicilian Defense, Bowdler Attack");
  const game::TEcoFields bare = game::SplitEcoLine("e2e4 e7e5");
  EXPECT_EQ(bare.Key, "e2e4 e7e5");
  EXPECT_EQ(bare.Code, "");
  EXPECT_EQ(bare.Name, "");
}

// The file's lines as they stand, CR LF or LF, without the empty ones, in file order.
TEST(EcoTable, TableLinesAreTheFilesLinesThatAreNotEmpty) {
  const struct {
    const char* file;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\r\n\n\r\n", {}},
      {"e2e4,B00,King's Pawn\r\n\r\nd2d4,A40,Queen's Pawn\r\n", {"e2e4,B00,King's Pawn", "d2d4,A40,Queen's Pawn"}},
      {"g1f3\ne2e4,B00,x", {"g1f3", "e2e4,B00,x"}},
  };
  for (const auto& c : cases) EXPECT_EQ(game::EcoTableLines(c.file), c.lines) << c.file;
}

TEST(EcoTable, MatchEcoKeyNeedsTheWholeKeyAtTheStartIgnoringCase) {
  EXPECT_EQ(game::MatchEcoKey("e2e4 c7c5 ", "E2E4 C7C5,B20,Sicilian"), 9);
  EXPECT_EQ(game::MatchEcoKey("e2e4 c7c5 ", "e2e4,B00,King's Pawn"), 4);
  EXPECT_EQ(game::MatchEcoKey("e2e4 c7c5 ", "e2e4 c7c5 g1f3,B27,Sicilian"), 0);
  EXPECT_EQ(game::MatchEcoKey("", "e2e4,B00,King's Pawn"), 0);
}

TEST(EcoTable, TheLongestMatchingKeyWins) {
  const auto lines = Sorted({"e2e4,B00,King's Pawn", "e2e4 c7c5,B20,Sicilian Defense",
                             "e2e4 c7c5 g1f3,B27,Sicilian Defense: Open", "d2d4,A40,Queen's Pawn"});
  std::string eco = "old", name = "old";
  ASSERT_TRUE(game::FindEco(lines, "e2e4 c7c5 ", eco, 6, name, 255));
  EXPECT_EQ(eco, "B20");
  EXPECT_EQ(name, "Sicilian Defense");
}

TEST(EcoTable, AmongEqualKeysTheFirstInOrderWins) {
  const auto lines = Sorted({"e2e4 c7c5,B21,Second", "e2e4 c7c5,B20,First", "e2e4,B00,King's Pawn"});
  std::string eco, name;
  ASSERT_TRUE(game::FindEco(lines, "e2e4 c7c5 b1c3 ", eco, 6, name, 255));
  EXPECT_EQ(eco, "B20");
  EXPECT_EQ(name, "First");
}

TEST(EcoTable, NoMatchLeavesTheValues) {
  const auto lines = Sorted({"e2e4,B00,King's Pawn", "d2d4,A40,Queen's Pawn"});
  std::string eco = "C00", name = "kept";
  EXPECT_FALSE(game::FindEco(lines, "g1f3 ", eco, 6, name, 255));
  EXPECT_FALSE(game::FindEco(lines, "", eco, 6, name, 255));
  EXPECT_EQ(eco, "C00");
  EXPECT_EQ(name, "kept");
}

TEST(EcoTable, ValuesAreCutToTheirMaximumLength) {
  const auto lines = Sorted({"e2e4,B00XYZW,King's Pawn Opening"});
  std::string eco, name;
  ASSERT_TRUE(game::FindEco(lines, "e2e4 e7e5 ", eco, 6, name, 4));
  EXPECT_EQ(eco, "B00XYZ");
  EXPECT_EQ(name, "King");
}

TEST(EcoTable, TheEarlyStopNeverPassesOverACandidate) {
  // Keys of other first moves before and after the game's own.
  const auto lines = Sorted({"a2a3,A00,Anderssen", "b1c3,A00,Van Geet", "e2e4,B00,King's Pawn",
                             "e2e4 e7e5,C20,Open Game", "g1f3,A04,Reti", "h2h4,A00,Kadas"});
  std::string eco, name;
  ASSERT_TRUE(game::FindEco(lines, "e2e4 e7e5 g1f3 ", eco, 6, name, 255));
  EXPECT_EQ(eco, "C20");
  ASSERT_TRUE(game::FindEco(lines, "h2h4 ", eco, 6, name, 255));
  EXPECT_EQ(name, "Kadas");
}

TEST(EcoTable, GameTextIsThePliesInBareKeysEachFollowedByABlank) {
  game::MoveHistory history;
  history.NewMoveRecord().Move = Move(5, 2, 5, 4);
  history.NewMoveRecord().Move = Move(3, 7, 3, 5);
  EXPECT_EQ(game::EcoGameText(history, 0, 2), "e2e4 c7c5 ");
  EXPECT_EQ(game::EcoGameText(history, 0, 0), "");
}

std::vector<std::string> ShippedTable() {
  const auto bytes = platform::ReadFileBytes(std::string(VP_SOURCE_DIR) + "/data/eco.dat");
  std::vector<std::string> lines;
  if (bytes)
    for (std::string& line : platform::SplitLines(*bytes))
      if (!line.empty()) lines.push_back(std::move(line));
  game::SortEcoLines(lines);
  return lines;
}

TEST(EcoData, LongLinesOfTheShippedTableAreFound) {
  const auto lines = ShippedTable();
  struct Case {
    const char* game;
    const char* eco;
    const char* name;
  };
  for (const Case& c : {Case{"e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6 ", "B90", "Sicilian Defense: Najdorf Variation"},
                        Case{"e2e4 e7e5 g1f3 b8c6 f1b5 ", "C60", "Ruy Lopez"},
                        Case{"d2d4 d7d5 c2c4 ", "D06", "Queen's Gambit"},
                        Case{"e2e4 c7c5 ", "B20", "Sicilian Defense"}}) {
    std::string eco, name;
    ASSERT_TRUE(game::FindEco(lines, c.game, eco, 6, name, 255)) << c.game;
    EXPECT_EQ(eco, c.eco) << c.game;
    EXPECT_EQ(name, c.name) << c.game;
  }
}

// Every opening of the shipped table replays from the start position: each move of its
// key is a legal move where it stands.
TEST(EcoData, EveryKeyReplaysLegallyFromTheStart) {
  const auto bytes = platform::ReadFileBytes(std::string(VP_SOURCE_DIR) + "/data/eco.dat");
  ASSERT_TRUE(bytes.has_value());
  const std::vector<std::string> lines = platform::SplitLines(*bytes);
  int openings = 0;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    ++openings;
    const game::TEcoFields f = game::SplitEcoLine(line);
    ASSERT_EQ(f.Code.size(), 3u) << line;
    ASSERT_FALSE(f.Name.empty()) << line;
    SetupStartPosition();
    std::size_t at = 0;
    while (at < f.Key.size()) {
      const std::size_t end = std::min(f.Key.find(' ', at), f.Key.size());
      const std::string move = f.Key.substr(at, end - at);
      at = end + 1;
      ASSERT_EQ(move.size(), 4u) << line;
      TEngineMove moves[MoveListSize];
      const int count = CopyGeneratedMoves(moves);
      bool found = false;
      for (int i = 0; i < count && !found; ++i) {
        if (LeavesKingInCheck(moves[i])) continue;
        const std::string text = MoveText(moves[i]).substr(0, 4);
        // A promotion's key carries no piece: the queen is the one played.
        if (text == move && (MoveText(moves[i]).size() == 4 || MoveText(moves[i])[4] == 'q')) {
          CommitGameMove(moves[i]);
          found = true;
        }
      }
      ASSERT_TRUE(found) << "illegal move " << move << " in: " << line;
    }
  }
  EXPECT_GT(openings, 3000);
}

} // namespace
