// The PGN writer: tags, numbering of the move text, comments and the closing result.
#include <gtest/gtest.h>

#include "game/pgn/pgn_writer.h"
#include "pgn_replay.h"

namespace {

using Lines = std::vector<std::string>;

// Writes one game into an empty store. The lines end with a blank one, so the last line of the
// move text is at size() - 2.
Lines Written(const game::TPgnGame& g) {
  game::GameTextStore store;
  store.ResetGameText("");
  game::WritePGNGame(store, g);
  return store.Lines();
}

// Builds a game without tags. The defaults describe an unfinished game; pass an empty final token
// when the last ply is itself the resignation or draw token, or the text would end with two
// results.
game::TPgnGame Game(int firstPly, std::vector<game::TPgnPly> plies, std::string result = "*",
                    std::string final = "*") {
  game::TPgnGame g;
  g.FirstPly = firstPly;
  g.Plies = std::move(plies);
  g.Result = std::move(result);
  g.FinalToken = std::move(final);
  return g;
}

// White is given before Event, and five tags not at all. The output still has the fixed roster
// order, with the placeholder values for what is missing.
TEST(PgnWriter, StandardStartWritesTheSevenTagRosterThenMoveText) {
  game::TPgnGame g = Game(0, {{"e4", ""}, {"e5", ""}, {"Nf3", ""}});
  g.Info = {{"White", "Anna"}, {"Event", "Club"}};
  const Lines expected = {"[Event \"Club\"]", "[Site \"?\"]",  "[Date \"????.??.??\"]", "[Round \"-\"]",
                          "[White \"Anna\"]", "[Black \"?\"]", "[Result \"*\"]",         "",
                          "1. e4 e5 2. Nf3 *", ""};
  EXPECT_EQ(Written(g), expected);
}

TEST(PgnWriter, SetUpGameAddsSetUpAndFenAfterTheOtherTags) {
  game::TPgnGame g = Game(1, {{"e5", ""}});
  g.Info = {{"WhiteELO", "2100"}, {"BlackELO", "1900"}};
  g.StartFen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
  const Lines lines = Written(g);
  // Seven roster tags (0 to 6), two Elo tags (7, 8), SetUp and FEN (9, 10), a blank line (11), the
  // moves (12) and a closing blank line (13).
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[7], "[WhiteElo \"2100\"]"); // the standard spelling
  EXPECT_EQ(lines[8], "[BlackElo \"1900\"]");
  EXPECT_EQ(lines[9], "[SetUp \"1\"]");
  EXPECT_EQ(lines[10], "[FEN \"" + g.StartFen + "\"]");
  EXPECT_EQ(lines[12], "1... e5 *"); // black begins
}

// Each case gives a game and the single line of move text expected for it. The third member of a
// ply is set where the ply is a resignation or draw token and not a move; such a ply gets no move
// number. Ply 22 is White's twelfth move, as 22 / 2 + 1 = 12.
TEST(PgnWriter, NumberTable) {
  struct Case {
    const char* name;
    game::TPgnGame game;
    std::string movetext;
  };
  const Case cases[] = {
      {"comment before a black move repeats its number",
       Game(0, {{"e4", "best by test"}, {"e5", ""}, {"Nf3", ""}}), "1. e4 {best by test} 1... e5 2. Nf3 *"},
      {"black resigns: 1-0 is the last token",
       Game(0, {{"e4", ""}, {"1-0", "", true}}, "1-0", ""), "1. e4 1-0"},
      {"white resigns on move 2: no number before it",
       Game(0, {{"e4", ""}, {"e5", ""}, {"0-1", "", true}}, "0-1", ""), "1. e4 e5 0-1"},
      {"mate ends with its result", Game(0, {{"f3", ""}, {"e5", ""}, {"g4", ""}, {"Qh4#", ""}}, "0-1", "0-1"),
       "1. f3 e5 2. g4 Qh4# 0-1"},
      {"agreed draw", Game(0, {{"e4", ""}, {"1/2-1/2", "", true}}, "1/2-1/2", ""), "1. e4 1/2-1/2"},
      {"move 12", Game(22, {{"e4", ""}, {"e5", ""}}), "12. e4 e5 *"},
  };
  for (const Case& c : cases) {
    const Lines lines = Written(c.game);
    ASSERT_GE(lines.size(), 2u) << c.name;
    EXPECT_EQ(lines[lines.size() - 2], c.movetext) << c.name;
    // Result is the seventh roster tag, hence index 6; these games have no tags of their own.
    EXPECT_EQ(lines[6], "[Result \"" + c.game.Result + "\"]") << c.name;
  }
}

TEST(PgnWriter, EscapesTagValuesAndKeepsCommentsInsideTheirBraces) {
  // A closing brace would end a PGN comment early, so the text holds a pair of braces as well as a
  // CRLF line break.
  game::TPgnGame g = Game(0, {{"e4", "see {this}\r\nline two"}});
  g.Info = {{"Event", "The \"Open\" C:\\Chess"}};
  g.InitialComment = "before";
  const Lines lines = Written(g);
  // Without the C++ escapes, the value The "Open" C:\Chess is written with a backslash before each
  // quote and each backslash.
  EXPECT_EQ(lines[0], "[Event \"The \\\"Open\\\" C:\\\\Chess\"]");
  EXPECT_EQ(lines[8], "{before}");
  EXPECT_EQ(lines[9].find('\n'), std::string::npos);
  // One closing brace in the line means that the brace from the text did not survive as one; the
  // brace left is the end of the comment.
  EXPECT_EQ(std::count(lines[9].begin(), lines[9].end(), '}'), 1) << lines[9];
}

// The side is the one that made the last ply: with mate it wins, with resignation it loses.
// Resignation and agreed draw give an empty final token because their own ply already writes the
// result.
TEST(PgnWriter, GameResultTagAndTokenAlwaysAgree) {
  struct Case {
    bool hasPlies;
    uint8_t status;
    int side;
    const char* tag;
    const char* token;
  } cases[] = {
      {false, msNormal, White, "*", "*"},     {true, msNormal, White, "*", "*"},
      {true, msCheck, Black, "*", "*"},       {true, msMate, White, "1-0", "1-0"},
      {true, msMate, Black, "0-1", "0-1"},    {true, msResign, Black, "1-0", ""},
      {true, msResign, White, "0-1", ""},     {true, msDrawAgreed, White, "1/2-1/2", ""},
      {true, msStalemate, Black, "1/2-1/2", "1/2-1/2"}, {true, msRepetition, White, "1/2-1/2", "1/2-1/2"},
  };
  for (const Case& c : cases) {
    const game::TPgnResult r = game::PgnGameResult(c.hasPlies, c.status, c.side, White);
    // The status is cast because a uint8_t would be streamed as a character.
    EXPECT_EQ(r.Tag, c.tag) << int(c.status) << " " << c.side;
    EXPECT_EQ(r.FinalToken, c.token) << int(c.status) << " " << c.side;
  }
}

} // namespace
