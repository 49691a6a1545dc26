/*
 * Checks how the engine judges the current position: its status, the half-move clock, the
 * announced mate distance and whether enough material is left. Tests set up a position, play moves
 * through the public interface and then ask EngineGameState. Where the status depends on a search
 * result, the expected score is written straight into StoredEngineState, so no search has to run.
 * Several cases satisfy more than one rule at once and so fix which status takes precedence. The
 * engine state is global, so the fixture renews it before each test and closes the engine
 * afterwards.
 */
#include <gtest/gtest.h>

#include "interface_helpers.h"

namespace {

struct GameState : ::testing::Test {
  void SetUp() override { FreshEngineUnit(); }
  void TearDown() override { EngineDone(); }
};

TMoveStatus StateOf(int16_t& halfMoves, int16_t& mateIn) { return EngineGameState(halfMoves, mateIn); }

TEST_F(GameState, StatusesOfPlayedPositions) {
  const struct {
    const char* name;
    const char* placement;
    uint8_t side;
    // At least one move is played in each case, because before the first move the engine reports
    // the status it was given at the start. Repetition needs the third occurrence: the start
    // position counts once, again after 4 plies and again after 8.
    std::vector<std::string> moves;
    TMoveStatus status;
  } cases[] = {
      {"fool's mate", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", White, {"f2f3", "e7e5", "g2g4", "d8h4"}, msMate},
      {"check", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", White, {"e2e4", "f7f6", "d1h5"}, msCheck},
      {"stalemate", "7k/8/5QK1/8/8/8/8/8", White, {"f6f7"}, msStalemate},
      {"mate beats the first ply rule", "7k/8/6K1/8/8/8/8/5Q2", White, {"f1f8"}, msMate},
      {"normal", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", White, {"e2e4"}, msNormal},
      {"repetition", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", White,
       {"g1f3", "g8f6", "f3g1", "f6g8", "g1f3", "g8f6", "f3g1", "f6g8"}, msRepetition},
      {"twice is not yet", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", White,
       {"g1f3", "g8f6", "f3g1", "f6g8"}, msNormal},
      {"bare kings", "7k/8/8/8/8/8/8/K7", White, {"a1a2"}, msNoMaterial},
      {"king and knight", "7k/8/8/8/8/8/8/KN6", White, {"a1a2"}, msNoMaterial},
      {"king and bishop", "7k/8/8/8/8/8/8/KB6", White, {"a1a2"}, msNoMaterial},
      {"two knights", "7k/8/8/8/8/8/8/KNN5", White, {"a1a2"}, msNoMaterial},
      {"bishop each", "5b1k/8/8/8/8/8/8/KB6", White, {"a1a2"}, msNoMaterial},
      {"bishop and knight", "7k/8/8/8/8/8/8/KBN5", White, {"a1a2"}, msNormal},
      {"two bishops", "7k/8/8/8/8/8/8/KBB5", White, {"a1a2"}, msNormal},
      {"two knights against a knight", "6nk/8/8/8/8/8/8/KNN5", White, {"a1a2"}, msNormal},
      {"two knights against a bishop", "5b1k/8/8/8/8/8/8/KNN5", White, {"a1a2"}, msNormal},
      {"a pawn", "7k/8/8/8/8/8/P7/K7", White, {"a1b1"}, msNormal},
      {"a rook", "7k/8/8/8/8/8/8/KR6", White, {"a1a2"}, msNormal},
  };
  for (const auto& c : cases) {
    // Names the case in failures raised inside InitAt and Play, which do not know it.
    SCOPED_TRACE(c.name);
    InitAt(c.placement, c.side);
    Play(c.moves);
    int16_t halfMoves = -1, mateIn = -1;
    EXPECT_EQ(StateOf(halfMoves, mateIn), c.status);
    // The position info must report the same status as EngineGameState.
    TPositionInfo info{};
    EngineGetPositionInfo(info);
    EXPECT_EQ(info.Status, c.status);
  }
}

TEST_F(GameState, FirstPlyReportsTheGivenStartStatusAndClock) {
  const TBoard start = BoardOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
  const TPositionInfo info = InfoOf(3, 3, "", 30, msCheck);
  ASSERT_EQ(EngineInit(&start, &info), 0);
  int16_t halfMoves = -1, mateIn = -1;
  EXPECT_EQ(StateOf(halfMoves, mateIn), msCheck) << "nobody is in check, but the start status is kept";
  EXPECT_EQ(halfMoves, 30);
  // Here mateIn is written as 0, unlike a normal status later in the game, which leaves it alone.
  EXPECT_EQ(mateIn, 0);
}

TEST_F(GameState, HalfMoveClockAddsTheStartClockOnlyWhileNoIrreversibleMoveWasMade) {
  const TBoard start = BoardOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
  const TPositionInfo info = InfoOf(3, 3, "", 30);
  // Ten knight moves without a capture, so all of them count: 30 + 10 = 40 from the start, but
  // only 10 after a pawn move.
  const std::vector<std::string> ten = {"g1f3", "g8f6", "b1c3", "b8c6", "f3g5",
                                        "f6g4", "c3b5", "c6b4", "g5f3", "g4f6"};
  const struct {
    bool pawnFirst;
    int expected;
  } cases[] = {{true, 10}, {false, 40}};
  for (const auto& c : cases) {
    ASSERT_EQ(EngineInit(&start, &info), 0);
    if (c.pawnFirst) {
      Play({"e2e4"});
      // After e2e4 it is Black's turn, but the list opens with a white knight move, so the turn is
      // handed back to White.
      ASSERT_EQ(EngineSetSide(White), 0); // the reversible run starts after the pawn move
    }
    Play(ten);
    int16_t halfMoves = -1, mateIn = -1;
    EngineGameState(halfMoves, mateIn);
    EXPECT_EQ(halfMoves, c.expected) << c.pawnFirst;
  }
}

TEST_F(GameState, FiftyMovesWinOverRepetition) {
  const TBoard start = BoardOf("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
  // The clock counts single plies and the limit is 100: two moves give 97 + 2 = 99, still normal,
  // and the third reaches it.
  const TPositionInfo info = InfoOf(3, 3, "", 97);
  ASSERT_EQ(EngineInit(&start, &info), 0);
  Play({"g1f3", "g8f6"});
  int16_t halfMoves = 0, mateIn = 0;
  EXPECT_EQ(EngineGameState(halfMoves, mateIn), msNormal);
  EXPECT_EQ(halfMoves, 99);
  Play({"f3g1"});
  EXPECT_EQ(EngineGameState(halfMoves, mateIn), msFiftyMoves);
  EXPECT_EQ(halfMoves, 100);
}

// The expected score of the engine's last move decides statuses 4 and 5.
TEST_F(GameState, MateAnnouncementAndResignBand) {
  const struct {
    int16_t expected;
    TMoveStatus status;
    // The distance rounds to whole moves: 31616 gives (256 + 64) div 256 = 1 and 29824 gives (2048
    // + 64) div 256 = 8. One point lower, at 29823, nothing is announced. The resign band runs
    // from -2177 down to -25499, both ends included.
    int16_t mateIn; // -1: not written
  } cases[] = {
      {31872, msMateAnnounced, 0},  // (31872 - 31872 + 64) div 256
      {31616, msMateAnnounced, 1},  // mate at ply 3
      {31360, msMateAnnounced, 2},
      {29824, msMateAnnounced, 8},
      {29823, msNormal, -1},
      {0, msNormal, -1},
      {-2176, msNormal, -1},
      {-2177, msResign, -1},
      {-25499, msResign, -1},
      {-25500, msNormal, -1},
      {-31872, msNormal, -1},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(EngineInit(nullptr, nullptr), 0);
    // One move is needed to get past the first ply, where the start status would hide the score.
    Play({"e2e4"});
    StoredEngineState.ExpectedScore = c.expected;
    // The -1 shows whether the call wrote mateIn.
    int16_t halfMoves = 0, mateIn = -1;
    EXPECT_EQ(EngineGameState(halfMoves, mateIn), c.status) << c.expected;
    EXPECT_EQ(mateIn, c.mateIn) << c.expected;
  }
  // Mate and check come first; a lack of material comes after the announcement.
  InitAt("7k/8/8/8/8/8/8/K7", White);
  Play({"a1a2"});
  StoredEngineState.ExpectedScore = 31616;
  int16_t halfMoves = 0, mateIn = -1;
  EXPECT_EQ(EngineGameState(halfMoves, mateIn), msMateAnnounced);
  // This score lies in the resign band, yet with bare kings the lack of material is reported
  // first.
  StoredEngineState.ExpectedScore = -3000;
  EXPECT_EQ(EngineGameState(halfMoves, mateIn), msNoMaterial);
}

TEST_F(GameState, SufficientMaterialNeedsNoEngineButReadsItsBoard) {
  // No EngineInit has run yet, and the cleared board counts as sufficient.
  EXPECT_TRUE(SufficientMaterial());
  // Both bishops stand on light squares here, while the table above has one on each colour. The
  // result is the same, so square colour plays no part.
  InitAt("6bk/8/8/8/8/8/8/KB6", White);
  EXPECT_FALSE(SufficientMaterial());
  InitAt("6nk/8/8/8/8/8/8/KNN5", White);
  EXPECT_TRUE(SufficientMaterial());
}

} // namespace
