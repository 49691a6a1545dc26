// The PGN reader: game list, tag pass and move pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/core/game_text_store.h"
#include "game/pgn/pgn_game_list.h"
#include "game/pgn/pgn_movetext.h"
#include "game/pgn/pgn_tags.h"
#include "pgn_replay.h"

namespace {

using Lines = std::vector<std::string>;

// Records what the move pass hands on; plies count from firstPly.
class RecordingSink : public game::PgnMoveSink {
public:
  // The default limit of 1000 is above the number of moves in any text here, so a sink made
  // without an argument refuses nothing.
  explicit RecordingSink(int refuseAfter = 1000) : refuseAfter_(refuseAfter) {}
  // The braces keep a comment apart from a move with the same text. A comment spanning two lines
  // arrives as two calls and so leaves two entries.
  void AddComment(const std::string& text) override { events.push_back("{" + text + "}"); }
  // The limit counts accepted moves, and the test comes before anything is stored, so a refused
  // token leaves no trace. With a limit of 2, e4 and e5 are recorded and Nf3 gets false.
  bool PlayMove(const std::string& token, std::size_t line) override {
    if (int(moves.size()) >= refuseAfter_) return false;
    events.push_back(token);
    moves.push_back(token);
    lines.push_back(line);
    return true;
  }
  // The equals sign marks a result, so 1-0 is recorded as "=1-0" and can't be taken for a played
  // move.
  void Result(const std::string& token, std::size_t) override { events.push_back("=" + token); }
  // The entry joins the opening mark and its line index counted from zero: a brace left open on
  // the second line of a text gives "!{1".
  void Unclosed(char mark, std::size_t line) override { events.push_back("!" + std::string(1, mark) + std::to_string(line)); }
  // The first list holds moves, comments, results and unclosed marks in the order they arrive,
  // while the second holds accepted moves alone.
  Lines events, moves;
  // Runs parallel to moves: entry i is the line on which move i was read.
  std::vector<std::size_t> lines;

private:
  int refuseAfter_;
};

// The move text of the first game of a text (all of it when it has no tags).
Lines Events(const Lines& lines) {
  // A text without tags yields no spans, so a span with an empty tag part and the whole text as
  // moves stands in for it. Otherwise only the first span is read, which is why the rows with a
  // second game expect nothing from it.
  RecordingSink sink;
  const std::vector<game::TPgnGameSpan> games = game::PGNGameSpans(lines);
  game::ReadPGNMoves(lines, games.empty() ? game::TPgnGameSpan{0, 0, lines.size()} : games.front(), sink);
  return sink.events;
}

// Each row gives a text and the full sequence of calls it must cause. In "1. e4 (1. d4 {see (x})
// e5" the parenthesis within the comment must not deepen the variation; if it did, the one after
// the comment would not close it and e5 would be lost. A result inside an open variation is
// skipped too, so the unclosed variation row ends in "!(0" without "=*".
TEST(PgnMovePass, Table) {
  struct Case {
    const char* name;
    Lines text;
    Lines events;
  } cases[] = {
      {"plain", {"1. e4 e5 2. Nf3 *"}, {"e4", "e5", "Nf3", "=*"}},
      {"number against the move", {"1.e4 e5 2.Nf3 Nc6 3.Bb5"}, {"e4", "e5", "Nf3", "Nc6", "Bb5"}},
      {"black number against the move", {"1. e4 {x} 1...e5"}, {"e4", "{x}", "e5"}},
      {"move after a variation's parenthesis", {"1. e4 e5 (1... c5)2.Nf3 Nc6"}, {"e4", "e5", "Nf3", "Nc6"}},
      {"nested variations over lines",
       {"1. e4 (1. d4 d5 (1... Nf6 2. c4", "{a (b} e6) 2. c4) 1... e5 $1 2. Nf3"},
       {"e4", "e5", "Nf3"}},
      {"parentheses inside a comment inside a variation", {"1. e4 (1. d4 {see (x}) e5"}, {"e4", "e5"}},
      {"comment over two lines", {"1. e4 {first line", "second line} e5"}, {"e4", "{first line}", "{second line}", "e5"}},
      {"comment lines inside a long comment", {"1. e4 {one", "two", "three} e5"},
       {"e4", "{one}", "{two}", "{three}", "e5"}},
      {"escape lines and glyphs", {"1. e4 $1", "% not read e5", "e5 $14 2. Nf3"}, {"e4", "e5", "Nf3"}},
      {"rest-of-line comment", {"1. e4 ; the king's pawn", "e5"}, {"e4", "{the king's pawn}", "e5"}},
      {"bracket over lines", {"1. e4 [%clk", "0:01] e5"}, {"e4", "e5"}},
      {"comment against a move", {"1. e4{good} e5"}, {"e4", "{good}", "e5"}},
      {"1-0 with white to move ends the move text", {"1. e4 e5 1-0 2. Nf3"}, {"e4", "e5", "=1-0"}},
      {"0-1 with black to move ends the move text", {"1. e4 0-1 e5"}, {"e4", "=0-1"}},
      {"1-0 with black to move", {"1. e4 1-0"}, {"e4", "=1-0"}},
      {"draw", {"1. e4 e5 1/2-1/2"}, {"e4", "e5", "=1/2-1/2"}},
      {"next game's Event tag ends the pass", {"[Event \"one\"]", "1. e4 e5", "", "[Event \"next\"]", "1. d4"}, {"e4", "e5"}},
      {"tags and empty lines are passed over", {"[Site \"x\"]", "", "1. e4"}, {"e4"}},
      {"movetext on the line after the Event tag", {"[Event \"x\"]", "1. e4 e5"}, {"e4", "e5"}},
      {"numbers that do not fit are passed over", {"19. e4 e5 7. Nf3 8 Nc6 9...a6"}, {"e4", "e5", "Nf3", "Nc6", "a6"}},
      {"comment after a move number", {"1. {c} e4 2.{d} Nf3"}, {"{c}", "e4", "{d}", "Nf3"}},
      {"separate en-passant marks", {"1. exd6 e.p. Kf7 2. exd6 ep"}, {"exd6", "Kf7", "exd6"}},
      {"comment inside a variation over lines holding a parenthesis",
       {"1. e4 (1. d4 {a long", "note :) here} d5) e5 2. Nf3"}, {"e4", "e5", "Nf3"}},
      {"rest-of-line comment inside a variation holding a parenthesis",
       {"1. e4 (1. d4 ; see (this", "d5) e5 2. Nf3"}, {"e4", "e5", "Nf3"}},
      {"tag line whose value holds a bracket", {"[Event \"x\"]", "[Site \"x]y\"]", "", "1. e4 e5"}, {"e4", "e5"}},
      // A comment written against a move number or a move is read on from the rest of the
      // token, with one blank for the blanks after it.
      {"comment against a move number", {"1.{a   b} e4"}, {"{a b}", "e4"}},
      {"comment against a move, blanks inside", {"1. e4{good   move} e5"}, {"e4", "{good move}", "e5"}},
      {"a separate comment keeps its blanks", {"1. e4 {a   b} e5"}, {"e4", "{a   b}", "e5"}},
      {"rest-of-line comment against a move number", {"2.;rest   of  line"}, {"{rest of  line}"}},
      // Tabs are blanks between tokens, as in other programs' PGN.
      {"tabs between tokens", {"1.\te4\te5\t2.\tNf3\t{a\tnote}\tNc6\t*"},
       {"e4", "e5", "Nf3", "{a\tnote}", "Nc6", "=*"}},
      {"tabs around a variation, a glyph and an en-passant mark",
       {"\t1.\te4\t(1.\td4)\t$1\te5\t2.\texd6\te.p.\tKf7\t"}, {"e4", "e5", "exd6", "Kf7"}},
      {"tab after a move number written against the move", {"1.e4\te5\t2.Nf3"}, {"e4", "e5", "Nf3"}},
      // A comment or variation that never closes is told with the line it opened on.
      {"unclosed comment", {"1. e4 e5 {never closed", "2. Nf3 Nc6 *"},
       {"e4", "e5", "{never closed}", "{2. Nf3 Nc6 *}", "!{0"}},
      {"unclosed comment opened on a later line", {"1. e4", "e5 {x", "2. Nf3"}, {"e4", "e5", "{x}", "{2. Nf3}", "!{1"}},
      {"unclosed variation", {"1. e4 (1. d4 d5", "2. c4 e6 *"}, {"e4", "!(0"}},
      {"unclosed variation holding a closed one", {"1. e4 e5", "2. Nf3 (2. f4 (2. d4) exf4", "3. Nf3 *"},
       {"e4", "e5", "Nf3", "!(1"}},
      {"unclosed comment up to the next game",
       {"[Event \"one\"]", "", "1. e4 {open", "", "[Event \"two\"]", "", "1. d4"}, {"e4", "{open}", "!{2"}},
      {"closed over lines: nothing told", {"1. e4 {a", "b} (1. d4", "d5) e5"}, {"e4", "{a}", "{b}", "e5"}},
  };
  // Whole lists are compared, so an extra, missing or misplaced event fails the row as much as a
  // wrong token does.
  for (const Case& c : cases) EXPECT_EQ(Events(c.text), c.events) << c.name;
}

TEST(PgnMovePass, RefusedMoveEndsTheReading) {
  RecordingSink sink(2);
  const Lines text = {"1. e4 e5", "2. Nf3 Nc6", "3. Bb5"};
  game::ReadPGNMoves(text, {0, 0, text.size()}, sink);
  EXPECT_EQ(sink.moves, (Lines{"e4", "e5"}));
  EXPECT_EQ(sink.lines, (std::vector<std::size_t>{0, 0}));
}

// The sink records comments and unclosed marks even after it has refused a move, so an event list
// that stops at e4 shows that the pass itself stopped. Had it read on past the refused e5, "{never
// closed}" and "!{0" would follow.
TEST(PgnMovePass, NothingIsToldAfterAResultOrARefusedMove) {
  EXPECT_EQ(Events({"1. e4 1-0 {not read"}), (Lines{"e4", "=1-0"}));
  RecordingSink sink(1);
  const Lines text = {"1. e4 e5 {never closed", "2. Nf3"};
  game::ReadPGNMoves(text, {0, 0, text.size()}, sink);
  EXPECT_EQ(sink.events, (Lines{"e4"}));
}

// The move text may open with Black's number; no White move has to come first.
TEST(PgnMovePass, GameStartingWithBlack) {
  EXPECT_EQ(Events({"1... e5 2. Nf3"}), (Lines{"e5", "Nf3"}));
}

// Several tests depend on the exact position of these lines: the games start at indexes 0, 10 and
// 24. Adding or removing a line shifts the spans expected below. The dates differ on purpose in
// how much is known: a year, a year and month, and a full day.
const Lines kThreeGames = {
    "  [Event \"Club\"]  ", "[Site \"Town\"]", "[Date \"1998.??.??\"]", "[Round \"3\"]", "[White \"Alpha\"]",
    "[Black \"Beta\"]", "[Result \"1-0\"]", "", "1. e4 e5 1-0", "",
    "[Event \"Second\"]", "[White \"Gamma\"]", "[Site \"?\"]", "[Date \"1998.05.??\"]", "[Round \"-\"]",
    "[Black \"Delta \\\"D\\\"\"]", "[WhiteElo \"2200\"]", "[blackelo \"2100\"]", "[ECO \"C20\"]",
    "[SetUp \"1\"]", "[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 1\"]", "", "1. Kb1 *", "",
    "[Event \"Third\"]", "[Date \"1998.05.17\"]", "[Round \"?\"]", "", "1. d4 *"};

TEST(PgnGameList, OneLinePerGameWithTheSummaryOfItsTags) {
  // The parts of a summary follow the order of the tags in the file, so the second game's date
  // stands between its players. A full date is introduced by "on", a partial one by "in" with its
  // unknown parts cut off. Values of "?" or "-" are left out, as are ratings, ECO code and set-up
  // tags.
  const Lines list = game::PGNGameList(kThreeGames);
  const Lines expected = {"1. Club at Town in 1998 round 3; Alpha vs Beta 1-0",
                          "2. Second; Gamma in 1998.05 vs Delta \"D\"", "3. Third on 1998.05.17"};
  EXPECT_EQ(list, expected);
  // Without a tag line there is no game to list, whereas an Event tag with an empty value still
  // counts as one and leaves just its number.
  EXPECT_TRUE(game::PGNGameList({"1. e4 e5", "{no tags}"}).empty());
  EXPECT_EQ(game::PGNGameList({"[Event \"\"]", "1. e4"}), (Lines{"1. "}));
}

TEST(PgnTagPass, ReadsOnlyTheChosenGame) {
  // Games are chosen by an index from zero, so 1 is the game listed as "2.".
  const game::TPgnGameTags tags = game::ReadPGNTags(kThreeGames, 1);
  ASSERT_TRUE(tags.Found);
  EXPECT_EQ(tags.Span.TagBegin, 10u);
  EXPECT_EQ(tags.Span.TagEnd, 21u);
  EXPECT_EQ(tags.Span.End, 24u);
  // Tags keep their file order and get one spelling of their name, so blackelo becomes BlackELO.
  // Unlike the game list, this keeps "?" and "-" as they are. SetUp and FEN are not among these
  // values; they have fields of their own.
  const game::TGameInfoValues expected = {{"Event", "Second"},   {"White", "Gamma"},     {"Site", "?"},
                                          {"Date", "1998.05.??"}, {"Round", "-"},        {"Black", "Delta \"D\""},
                                          {"WhiteELO", "2200"},   {"BlackELO", "2100"},  {"ECO", "C20"}};
  EXPECT_EQ(tags.Info, expected);
  EXPECT_TRUE(tags.SetUp);
  EXPECT_EQ(tags.Fen, "8/8/8/8/8/8/8/K1k5 w - - 0 1");

  const game::TPgnGameTags first = game::ReadPGNTags(kThreeGames, 0);
  EXPECT_TRUE(first.Found);
  EXPECT_FALSE(first.SetUp);
  EXPECT_EQ(first.Result, "1-0");
  // Index 3 is one past the last game; the reader reports it through Found.
  EXPECT_FALSE(game::ReadPGNTags(kThreeGames, 3).Found);
}

// Every reader of PGN games (the window, the replayers) starts a game from this.
TEST(PgnTagPass, StartPositionComesFromTheFenTagReadAsFarAsItGoes) {
  struct Case {
    const char* name;
    Lines tags;
    bool setUp;
    int firstPly;
    int halfMoves;
  };
  // The first ply is twice the move number less one, plus one when Black is to move: move 20 for
  // White gives 2 * 19 = 38, move 2 for Black gives 2 * 1 + 1 = 3. A number out of range gives ply
  // 0, yet the position itself is still used. A FEN alone is enough for a set-up game; a SetUp tag
  // alone is not.
  const Case cases[] = {
      {"move number 20, white", {"[FEN \"8/8/8/8/8/8/8/K1k5 w - - 3 20\"]"}, true, 38, 3},
      {"move number 0 counts as 1", {"[FEN \"8/8/8/8/8/8/8/K1k5 b - - 5 0\"]"}, true, 1, 5},
      {"move number out of range", {"[FEN \"8/8/8/8/8/8/8/K1k5 w - - 0 99999\"]"}, true, 0, 0},
      {"tag name in any case, indented", {"  [fen \"8/8/8/8/8/8/8/K1k5 b - - 0 2\"]"}, true, 3, 0},
      {"SetUp without a FEN", {"[SetUp \"1\"]"}, false, 0, 0},
      {"empty FEN", {"[SetUp \"1\"]", "[FEN \"\"]"}, false, 0, 0},
      {"no tags", {"[Event \"x\"]"}, false, 0, 0},
  };
  for (const Case& c : cases) {
    Lines lines = c.tags;
    lines.insert(lines.end(), {"", "1. Kb1 *"});
    // Declared inside the loop so that no row sees values left by the one before.
    game::TFenPosition start;
    EXPECT_EQ(game::PGNStartPosition(game::ReadPGNTags(lines, 0), start), c.setUp) << c.name;
    if (!c.setUp) continue;
    EXPECT_EQ(start.FirstPly, c.firstPly) << c.name;
    EXPECT_EQ(start.Info.HalfMoves, c.halfMoves) << c.name;
    // Coordinates are file first, then rank: the FEN's last row "K1k5" puts the white king on (1,
    // 1) and the black one on (3, 1).
    EXPECT_EQ(start.Board.At(1, 1).Piece, ptKing) << c.name;
    EXPECT_EQ(start.Board.At(3, 1).Colour, Black) << c.name;
  }
}

TEST(PgnTagPass, ChosenGameReplaysOnlyItsMoves) {
  // Had the replay run on from the first game, e2e4 and e7e5 would come before d2d4.
  const ReplayedGame g = ReplayPGN(kThreeGames, 2);
  EXPECT_EQ(ComputerMoves(g), (Lines{"d2d4"}));
  const ReplayedGame first = ReplayPGN(kThreeGames, 0);
  // 1-0 with white to move closes the moves without a ply; the result is kept.
  ASSERT_EQ(first.History.Count(), 2);
  EXPECT_EQ(first.ResultToken, "1-0");
  EXPECT_EQ(ExportGame(first).Result, "1-0");
}

// Tag lines and move text of another program, with tabs wherever blanks may stand.
TEST(PgnTagPass, TabsInTagsAndMoveTextLoadEveryMove) {
  // Tabs also separate the fields inside the FEN value, so the side to move and the move number
  // must survive them: Black at move 40 gives ply 2 * 39 + 1 = 79.
  const Lines text = {"[Event\t\"Tabs\"]", "\t[White\t\"Anna\"]\t", "[SetUp\t\"1\"]",
                      "[FEN\t\"4k3/8/8/8/8/8/4P3/4K3\tb\t-\t-\t0\t40\"]", "",
                      "40...\tKd7\t41.\te4\tKe6\t42.\te5\t{a\tnote}\tKe7\t*"};
  EXPECT_EQ(game::PGNGameList(text), (Lines{"1. Tabs; Anna"}));
  const ReplayedGame g = ReplayPGN(text, 0);
  EXPECT_TRUE(g.SetUp);
  EXPECT_EQ(g.FirstPly, 79);
  EXPECT_TRUE(g.Refused.empty());
  EXPECT_EQ(ComputerMoves(g), (Lines{"e8d7", "e2e4", "d7e6", "e4e5", "e6e7"}));
  EXPECT_EQ(g.ResultToken, "*");
}

TEST(PgnTagPass, VariantTag) {
  const game::TPgnGameTags tags = game::ReadPGNTags(
      {"[Event \"x\"]", "[Variant \" Chess960 \"]", "[FEN \"nrbkqbrn/pppppppp/8/8/8/8/PPPPPPPP/NRBKQBRN w GBgb - 0 1\"]"}, 0);
  // Blanks around the tag's value are trimmed.
  EXPECT_EQ(tags.Variant, "Chess960");
  EXPECT_EQ(game::ReadPGNTags({"[Event \"x\"]"}, 0).Variant, "");
  const struct {
    const char* variant;
    bool standard;
  } cases[] = {{"", true},          {"Standard", true},  {"STANDARD", true},   {"chess", true},
               {"Chess", true},     {"Chess960", false}, {"chess 960", false}, {"Fischerandom", false},
               {"Crazyhouse", false}, {"Standard960", false}};
  // The whole name is compared, whatever its case: "Standard960" must not pass for standard chess
  // because of how it begins. An empty name, which is also what a game without the tag yields,
  // counts as standard.
  for (const auto& c : cases) EXPECT_EQ(game::IsStandardChessVariant(c.variant), c.standard) << c.variant;
}

TEST(PgnTagPass, ByteOrderMarkAndBlankLinesBeforeTheFirstGame) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "bom_game.pgn";
  {
    // The stream has a block of its own so that it is flushed and closed before the store opens
    // the file. Binary mode keeps the line ends exactly as written.
    std::ofstream out(file, std::ios::binary);
    // The mark is followed at once by a line end, so it stands on a line of its own and the
    // indented Event tag is on the second line.
    out << "\xEF\xBB\xBF\r\n  [Event \"x\"]\r\n\r\n1. e4 *\r\n";
  }
  game::GameTextStore store;
  ASSERT_TRUE(store.OpenGameText(file.string()));
  EXPECT_EQ(game::PGNGameList(store.Lines()), (Lines{"1. x"}));
  const ReplayedGame g = ReplayPGN(store.Lines(), 0);
  EXPECT_EQ(ComputerMoves(g), (Lines{"e2e4"}));
  std::filesystem::remove(file);
}

// A result adds a ply only when the side to move can have caused it. After 1. e4 it is Black's
// turn, so 1-0 becomes a resignation and makes 2 plies, while 0-1 adds nothing and leaves 1. An
// agreed draw adds a ply, 2 + 1 = 3; after mate the result adds none, leaving 4.
TEST(PgnReplay, ResultTokenCases) {
  struct Case {
    const char* name;
    Lines text;
    int plies;
    uint8_t lastStatus;
  } cases[] = {
      {"mate then its result", {"[Event \"m\"]", "", "1. f3 e5 2. g4 Qh4# 0-1"}, 4, msMate},
      {"1-0 after white's move: black resigns", {"[Event \"r\"]", "", "1. e4 1-0"}, 2, msResign},
      {"1-0 after black's move ends the moves", {"[Event \"r\"]", "", "1. e4 e5 1-0"}, 2, msNormal},
      {"0-1 after white's move ends the moves", {"[Event \"r\"]", "", "1. e4 0-1"}, 1, msNormal},
      {"draw is agreed", {"[Event \"d\"]", "", "1. e4 e5 1/2-1/2"}, 3, msDrawAgreed},
  };
  for (const Case& c : cases) {
    const ReplayedGame g = ReplayPGN(c.text, 0);
    EXPECT_TRUE(g.Refused.empty()) << c.name;
    // This has to stop the test on a mismatch, since the next line uses the expected count as an
    // index into the history.
    ASSERT_EQ(g.History.Count(), c.plies) << c.name;
    EXPECT_EQ(g.History[c.plies - 1].Move.Status, c.lastStatus) << c.name;
  }
}

} // namespace

namespace {

// Where games begin: the list and the tag pass see the same games, whatever order the
// tags come in and whether a game has an Event tag.
TEST(PgnGameBounds, ListAndTagPassAgree) {
  // Tags that follow move text open a new game, with or without an Event tag among them; tags that
  // follow only other tags and blank lines still belong to the same game. A game lacking an Event
  // is listed with that part empty, as in "2. ; C".
  const struct {
    const char* name;
    Lines text;
    Lines list;               // the game list
    std::vector<Lines> moves; // each game's moves, in list order
  } cases[] = {
      {"tags before the Event tag",
       {"[White \"A\"]", "[Black \"B\"]", "[Event \"One\"]", "", "1. e4 *", "",
        "[White \"C\"]", "[Black \"D\"]", "[Event \"Two\"]", "", "1. d4 *"},
       {"1. One; A vs B", "2. Two; C vs D"},
       {{"e2e4"}, {"d2d4"}}},
      {"a game without an Event tag",
       {"[Event \"One\"]", "", "1. e4 *", "", "[White \"C\"]", "", "1. d4 *"},
       {"1. One", "2. ; C"},
       {{"e2e4"}, {"d2d4"}}},
      {"Event tags without a blank, and without a value",
       {"[Event\"One\"]", "[Site \"S\"]", "1. e4 *", "[Event]", "1. d4 *", "[Event \"Three\"]", "1. c4 *"},
       {"1. One at S", "2. ", "3. Three"},
       {{"e2e4"}, {"d2d4"}, {"c2c4"}}},
      {"a second run of tags before the moves",
       {"[Event \"One\"]", "", "[White \"A\"]", "", "1. e4 *"},
       {"1. One; A"},
       {{"e2e4"}}},
      {"bracketed text in the move text is no tag line",
       {"[Event \"One\"]", "1. e4", "[%clk 0:01]", "e5 *"},
       {"1. One"},
       {{"e2e4", "e7e5"}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(game::PGNGameList(c.text), c.list) << c.name;
    // The position in the list is passed on as the game index, so a boundary that the list and the
    // tag pass saw differently would replay the wrong moves.
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      const ReplayedGame g = ReplayPGN(c.text, int(i));
      EXPECT_EQ(ComputerMoves(g), c.moves[i]) << c.name << " game " << i + 1;
    }
  }
  // The second game must begin at its White tag, three lines' worth of tags with Event last;
  // starting at Event would lose both players.
  const game::TPgnGameTags second = game::ReadPGNTags(cases[0].text, 1);
  EXPECT_EQ(second.Info, (game::TGameInfoValues{{"White", "C"}, {"Black", "D"}, {"Event", "Two"}}));
}

TEST(PgnGameBounds, TagLineNames) {
  EXPECT_EQ(game::PGNTagName(" [Event \"x\"] "), "Event");
  EXPECT_EQ(game::PGNTagName("[Event\"x\"]"), "Event");
  EXPECT_EQ(game::PGNTagName("[Event]"), "Event");
  // A bracket inside the quoted value does not end the tag.
  EXPECT_EQ(game::PGNTagName("[Site \"x]y\"]"), "Site");
  // An empty name means the line is no tag line. That keeps clock marks in the move text, and
  // lines with text after the closing bracket, from starting a new game.
  EXPECT_EQ(game::PGNTagName("[%clk 0:01]"), "");
  EXPECT_EQ(game::PGNTagName("[Event \"x\"] 1. e4"), "");
  EXPECT_EQ(game::PGNTagName("[]"), "");
}

// Moves that name no legal move stop the game there: never another move in their place.
TEST(PgnReplay, UnreadableMovesStopTheGame) {
  const struct {
    const char* name;
    Lines text;
    Lines moves;
    const char* refused;
  } cases[] = {
      {"a bishop that cannot reach b4", {"[Event \"x\"]", "", "1. e4 e5 2. Bb4 Nc6"}, {"e2e4", "e7e5"}, "Bb4"},
      {"a drop", {"[Event \"x\"]", "", "1. e4 e5 2. P@e6"}, {"e2e4", "e7e5"}, "P@e6"},
      {"a square alone that no pawn reaches", {"[Event \"x\"]", "", "1. e4 e5 2. f3 Nf6 3. e2"},
       {"e2e4", "e7e5", "f2f3", "g8f6"}, "e2"},
  };
  for (const auto& c : cases) {
    const ReplayedGame g = ReplayPGN(c.text, 0);
    EXPECT_EQ(ComputerMoves(g), c.moves) << c.name;
    // Exactly one token is refused, since the replay ends there: Nc6 after the impossible Bb4 is
    // neither played nor reported.
    EXPECT_EQ(g.Refused, (Lines{c.refused})) << c.name;
  }
}

TEST(PgnReplay, OtherProgramsSpellings) {
  // The expected moves are written as from and to squares, with the promoted piece's letter added,
  // so a8Q and a8=R become a7a8Q and a7a8R. In the second row the number 19 disagrees with the
  // FEN's move 1 and is ignored. The separate "e.p." is passed over, not refused as a move.
  const struct {
    const char* name;
    Lines text;
    Lines moves;
  } cases[] = {
      {"promotion without =", {"[Event \"x\"]", "[SetUp \"1\"]", "[FEN \"8/P6k/8/8/8/8/8/K7 w - - 0 1\"]", "", "1. a8Q Kg6"},
       {"a7a8Q", "h7g6"}},
      {"set-up game whose numbers do not fit", {"[Event \"x\"]", "[FEN \"8/P6k/8/8/8/8/8/K7 w - - 0 1\"]", "", "19. a8=R Kg6"},
       {"a7a8R", "h7g6"}},
      {"separate e.p.", {"[Event \"x\"]", "", "1. e4 a6 2. e5 d5 3. exd6 e.p. Kd7"}, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "e8d7"}},
  };
  for (const auto& c : cases) {
    const ReplayedGame g = ReplayPGN(c.text, 0);
    EXPECT_EQ(ComputerMoves(g), c.moves) << c.name;
    // The message is built only when the check fails, and then the list has at least one entry, so
    // front() is never called on an empty one.
    EXPECT_TRUE(g.Refused.empty()) << c.name << ": " << g.Refused.front();
  }
}

} // namespace
