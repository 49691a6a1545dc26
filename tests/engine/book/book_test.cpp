// The opening library: tree walks, following the game, the weighted choice, and the
// shipped library against the data set it was built from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "engine/opening_book.h"
#include "engine/random.h"
#include "tests/engine/support/position_setup.h"
#include "tools/openingbook/opening_lines.h"

namespace {

TEngineState& S = EngineState;

class BookTest : public testing::Test {
protected:
  void SetUp() override {
    SetupStartPosition();
    LoadBook();
  }
  void TearDown() override {
    LoadBook();
    SetRandomSource(nullptr);
  }
  // A tree of exactly these bytes on the heap, so a read past its end is caught.
  void UseTree(std::vector<uint8_t> bytes) {
    tree_ = std::make_unique<uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), tree_.get());
    SetBook(tree_.get(), bytes.size());
  }
  void Play(std::initializer_list<const char*> moves) {
    for (const char* m : moves) CommitGameMove(MoveOf(m));
  }
  std::unique_ptr<uint8_t[]> tree_;
};

// root; 1 leaf; 2 with one child (3); separator; 5; 6 last
const std::vector<uint8_t> SmallTree = {0xFF, 0x01, 0x42, 0x83, 0x3F, 0x05, 0x86};

TEST_F(BookTest, SiblingWalks) {
  UseTree(SmallTree);
  int16_t c = 1;
  ASSERT_TRUE(BookNextSibling(c, false));
  EXPECT_EQ(c, 2);
  ASSERT_TRUE(BookNextSibling(c, false));
  EXPECT_EQ(c, 4); // over the subtree of node 2
  c = 2;
  ASSERT_TRUE(BookNextSibling(c, true));
  EXPECT_EQ(c, 1); // the separator wraps to the first sibling
  c = 5;
  ASSERT_TRUE(BookNextSibling(c, false));
  EXPECT_EQ(c, 6);
  ASSERT_TRUE(BookNextSibling(c, false));
  EXPECT_EQ(c, 1); // the last sibling wraps as well
  c = 4;
  ASSERT_TRUE(BookStepBack(c));
  EXPECT_EQ(c, 2);
  c = 6;
  ASSERT_TRUE(BookFirstSibling(c));
  EXPECT_EQ(c, 1);
  c = 3;
  ASSERT_TRUE(BookFirstSibling(c));
  EXPECT_EQ(c, 3); // the only child
}

TEST_F(BookTest, MalformedTreesAreNeverReadPastTheirEnd) {
  const std::vector<std::vector<uint8_t>> trees = {
      {0xFF, 0x41, 0x42},       // children announced, never written
      {0xFF, 0x01, 0x02},       // no last sibling
      {0xFF, 0x41},             // one node
      {0xFF, 0x3F, 0x3F, 0x3F}, // separators only
      {0x00, 0x81},             // no root
  };
  for (const auto& tree : trees) {
    UseTree(tree);
    for (int16_t start = 1; start < int16_t(tree.size()); ++start) {
      int16_t c = start;
      BookNextSibling(c, true);
      c = start;
      BookFirstSibling(c);
      c = start;
      BookStepBack(c);
    }
    SetupStartPosition();
    ProbeBook();
    if (S.BookCursor > 0) {
      S.Top = 0;
      PickBookMove();
      S.Top = -1;
    }
    SetupStartPosition();
    Play({"e2e4"});
    ProbeBook();
    EXPECT_LT(S.BookCursor, int(tree.size()));
    if (S.BookCursor > 0) {
      S.Top = 0;
      if (PickBookMove()) {
        EXPECT_FALSE(LeavesKingInCheck(S.BestLine[0]));
      }
      S.Top = -1;
    }
  }
}

TEST_F(BookTest, ShippedTreeStartsWithTheMainFirstMoves) {
  EXPECT_EQ(OpeningBookData[0], 0xFF);
  std::vector<std::string> firstMoves;
  int16_t c = 1;
  for (;;) {
    const uint8_t node = OpeningBookData[c];
    if (node == BookSeparator) {
      firstMoves.push_back("|");
    } else {
      SetupStartPosition();
      ++S.Top;
      GenerateMoves();
      --S.Top;
      firstMoves.push_back(MoveText(S.MoveList[(node & BookIndexMask) + 1]));
    }
    if (node & BookLast) break;
    ASSERT_TRUE(BookNextSibling(c, false));
  }
  EXPECT_EQ(firstMoves, (std::vector<std::string>{"e2e4", "d2d4", "g1f3", "c2c4", "f2f4", "|", "b2b3", "g2g3",
                                                  "b2b4", "g2g4"}));
}

TEST_F(BookTest, AfterE4TheCursorPointsAtBlacksContinuations) {
  Play({"e2e4"});
  ProbeBook();
  ASSERT_GT(S.BookCursor, 0);
  EXPECT_EQ(S.BookCursor, 2);
  EXPECT_EQ(S.Top, -1);
  EXPECT_EQ(S.PlyCount, 1);
  S.Top = 0;
  ASSERT_TRUE(PickBookMove());
  S.Top = -1;
  const TEngineMove reply = S.BestLine[0];
  EXPECT_EQ(reply.From >> 4, 6) << MoveText(reply); // a black move
  EXPECT_FALSE(IsMove(S.BestLine[1]));
  EXPECT_EQ(S.Score, 0);
}

TEST_F(BookTest, TransposedMoveOrderIsNotRecognised) {
  Play({"e2e4", "e7e5", "g1f3", "b8c6"});
  ProbeBook();
  EXPECT_GT(S.BookCursor, 0);
  SetupStartPosition();
  Play({"g1f3", "b8c6", "e2e4", "e7e5"});
  ProbeBook();
  EXPECT_EQ(S.BookCursor, 0);
}

TEST_F(BookTest, NoBookWhenLimitedOrMissingOrAfterASetUp) {
  S.BookPlyLimit = 0;
  ProbeBook();
  EXPECT_EQ(S.BookCursor, 0);
  SetupStartPosition();
  FreeBook();
  ProbeBook();
  EXPECT_EQ(S.BookCursor, 0);
  LoadBook();
  // A set-up position is no book position, even one the tree could be walked from.
  ASSERT_TRUE(SetupFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKB1R w KQkq - 0 1"));
  ProbeBook();
  EXPECT_EQ(S.BookCursor, 0);
  // The start of the game has left the kept history.
  SetupStartPosition();
  const char* cycle[] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  for (int i = 0; i < 500; ++i) CommitGameMove(MoveOf(cycle[i % 4]));
  S.BookPlyLimit = 1000;
  ProbeBook();
  EXPECT_EQ(S.BookCursor, 0);
}

TEST_F(BookTest, StoredIndexMustNameAMove) {
  UseTree({0xFF, 0xE8}); // index 40: the start position has 20 moves
  ProbeBook();
  ASSERT_EQ(S.BookCursor, 1);
  S.Top = 0;
  EXPECT_FALSE(PickBookMove());
  S.Top = -1;
  EXPECT_EQ(S.BookCursor, 0);
}

int32_t StubValue = 0;
int32_t Stub(int32_t) { return StubValue; }

TEST_F(BookTest, ChoiceFrequencies) {
  SetRandomSource(Stub);
  std::map<std::string, int> chosen;
  for (StubValue = 0; StubValue < 17; ++StubValue) {
    SetupStartPosition();
    ProbeBook();
    ASSERT_EQ(S.BookCursor, 1);
    S.Top = 0;
    ASSERT_TRUE(PickBookMove());
    S.Top = -1;
    ++chosen[MoveText(S.BestLine[0])];
  }
  EXPECT_EQ(chosen, (std::map<std::string, int>{{"e2e4", 8}, {"d2d4", 4}, {"g1f3", 3}, {"c2c4", 1}, {"f2f4", 1}}));
}

// Every line of the data set that starts with one of the library's first moves can be
// followed to its end: each move is among the continuations the library offers.
TEST_F(BookTest, EveryLineOfTheDataSetCanBeFollowed) {
  std::vector<TOpeningLine> lines;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    std::string error;
    ASSERT_TRUE(ReadOpeningLines(std::string(VP_OPENINGS_DIR) + "/" + name + ".tsv", lines, error))
        << error;
  }
  ASSERT_GT(lines.size(), 3000u);
  const std::vector<std::string> roots = {"e4", "d4", "Nf3", "c4", "f4", "b3", "g3", "b4", "g4"};
  size_t followed = 0;
  for (const TOpeningLine& line : lines) {
    if (line.Moves.empty() || std::find(roots.begin(), roots.end(), line.Moves[0]) == roots.end()) continue;
    const std::vector<int> indices = LineIndices(line.Moves);
    ASSERT_EQ(indices.size(), line.Moves.size()) << line.Name;
    ResetEngineToStandardStart();
    for (size_t ply = 0; ply < indices.size(); ++ply) {
      ProbeBook();
      ASSERT_GT(S.BookCursor, 0) << line.Name << " ply " << ply;
      std::vector<int> offered;
      for (int16_t c = S.BookCursor;;) {
        if (OpeningBookData[c] != BookSeparator) offered.push_back(OpeningBookData[c] & BookIndexMask);
        if (OpeningBookData[c] & BookLast) break;
        ASSERT_TRUE(BookNextSibling(c, false));
      }
      ASSERT_NE(std::find(offered.begin(), offered.end(), indices[ply]), offered.end()) << line.Name << " ply " << ply;
      TEngineMove move{};
      ASSERT_EQ(FindSanMove(line.Moves[ply], move), indices[ply]);
      CommitGameMove(move);
    }
    ++followed;
  }
  EXPECT_GT(followed, 3000u);
}

} // namespace
