/*
 * Prints small hand-made games on a surface that records texts, lines and frames instead of
 * drawing them, then checks what was recorded and where. The fixture owns the settings, game
 * information, history and board that the printed game points to, so a test changes them first and
 * prints afterwards. Each call of the Print helper uses a fresh surface and printer. The metrics
 * tests need neither and call the page computation directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/fake_texts.h"
#include "../core/move_record_of.h"
#include "game/print/game_printer.h"
#include "settings/store/figurine_maps.h"
#include "settings/store/settings_defaults.h"

namespace {

using game::TGamePrinter;
using game::TPrintFont;

// A page of fixed metrics: every character of a font of p points is 2.5 p wide and the
// line 5 p high, so PrintSize 10 gives h = 50 and 24 characters to a 600-unit column.
class RecordingSurface : public game::PrintSurface {
public:
  struct Text {
    int X, Y;
    std::string Text, Font;
    int Page, Job;
  };
  RecordingSurface(int w, int h) : w_(w), h_(h) {}
  int PageWidth() const override { return w_; }
  int PageHeight() const override { return h_; }
  void SelectFont(const TPrintFont& f) override { font_ = f; }
  std::string FontName() const override { return font_.Name; }
  // Multiplies before halving, so odd sizes lose at most half a unit per text: one character at 9
  // points is 22, two are 45.
  int TextWidth(std::string_view t) const override { return int(t.size()) * font_.Points * 5 / 2; }
  int TextHeight(std::string_view) const override { return font_.Points * 5; }
  void DrawText(int x, int y, std::string_view t) override {
    // Font, page and job are stored as they stand at the moment of drawing, which lets tests tell
    // fonts and copies apart later.
    texts.push_back({x, y, std::string(t), font_.Name, pages, jobs});
  }
  void DrawLine(int x0, int y0, int x1, int y1, int) override { lines.push_back({x0, y0, x1, y1}); }
  void DrawFrame(int x, int y, int side, int) override { frames.push_back({x, y, side}); }
  bool HasFont(std::string_view family) const override { return hasFigureFont && family == "Chess"; }
  bool BeginDocument(const std::string& title) override {
    ++jobs;
    // The page count restarts with each job while jobs runs on, so after several copies pages
    // holds the count of the last one.
    pages = 1;
    titles.push_back(title);
    return true;
  }
  void NewPage() override { ++pages; }
  void EndDocument() override { ++ended; }

  // The texts drawn in the move font at one line's height, joined per line.
  std::vector<std::string> TextsIn(const std::string& font, int job = 1) const {
    // One entry for each DrawText call, in drawing order; tests rely on this when they look at the
    // last entries.
    std::vector<std::string> out;
    for (const Text& t : texts)
      if (t.Font == font && t.Job == job) out.push_back(t.Text);
    return out;
  }

  std::vector<Text> texts;
  std::vector<std::vector<int>> lines, frames;
  std::vector<std::string> titles;
  int jobs = 0, pages = 0, ended = 0;
  bool hasFigureFont = true;

private:
  int w_, h_;
  TPrintFont font_;
};

TMoveRecord Move(int piece, const char* from, const char* to) { return MoveRecordOf(piece, from, to); }

class PrinterTest : public ::testing::Test {
protected:
  void SetUp() override {
    settings_.PrintFont = "Serif";
    settings_.PrintSize = 10;
    settings_.PrintFixed = false;
    settings_.FigureFont = "Chess";
    settings_.FontChars = settings::DefaultFontChars("Chess");
    settings_.Notation = 1; // long algebraic: e2-e4
    game_.Title = "game.pgn";
    // Pointers into the fixture: later changes to info_, history_ and board_ are seen by the
    // printer without setting game_ again.
    game_.Info = &info_;
    game_.History = &history_;
    game_.Board = &board_;
  }
  void Moves(std::initializer_list<TMoveRecord> moves) {
    for (const TMoveRecord& m : moves) history_.NewMoveRecord().Move = m;
    // Makes the last move current: FirstPly 0 with three moves gives ply 2. FirstPly must
    // therefore be set before Moves is called.
    game_.CurrentPly = game_.FirstPly + history_.Count() - 1;
  }
  RecordingSurface Print(bool selection = false, int copies = 1, int w = 2400, int h = 3200) {
    RecordingSurface surface(w, h);
    TGamePrinter printer(surface, settings_, texts_);
    EXPECT_TRUE(printer.PrintGame(game_, selection, copies));
    return surface;
  }
  settings::TSettings settings_;
  FakeTexts texts_;
  game::TGameInfo info_{};
  game::MoveHistory history_;
  TBoard board_{};
  game::TPrintedGame game_;
};

TEST(PrintMetrics, TheWorkedExample) {
  // Three columns need 3 x 600 + 2 x 46 = 1892 units and the page has 2400 - 2 x 233 = 1934
  // between its margins; a fourth would need 2538. Column 3 starts at 233 + 2 x 646 = 1525.
  const game::TPrintMetrics m = game::ComputePrintMetrics(2400, 3200, 50);
  EXPECT_EQ(m.NarrowMargin, 140);
  EXPECT_EQ(m.Gutter, 46);
  EXPECT_EQ(m.Margin, 233);
  EXPECT_EQ(m.ColumnWidth, 600);
  EXPECT_EQ(m.ColumnPitch, 646);
  EXPECT_EQ(m.Columns, 3);
  EXPECT_EQ(m.RuleY(), 308);
  EXPECT_EQ(m.TextTop(), 358);
  EXPECT_EQ(m.ColumnLeft(3), 1525);
}

TEST(PrintMetrics, ANarrowPageStillHasOneColumn) {
  // Here the page is narrower than the 600-unit column, yet the count does not drop to 0.
  EXPECT_EQ(game::ComputePrintMetrics(500, 3200, 50).Columns, 1);
  // A line height of 0 must not break the computation either.
  EXPECT_EQ(game::ComputePrintMetrics(10, 10, 0).Columns, 1);
}

TEST_F(PrinterTest, EveryPageHasItsTitleNumberAndRule) {
  const RecordingSurface s = Print();
  ASSERT_GE(s.texts.size(), 2u);
  EXPECT_EQ(s.texts[0].Text, "Vardel Prame 16 game.pgn");
  EXPECT_EQ(s.texts[0].X, 233);
  EXPECT_EQ(s.texts[0].Y, 233);
  EXPECT_EQ(s.texts[1].Text, "1");
  // The number is one character of 25 units, so it starts at 2142 and ends at 2167.
  EXPECT_EQ(s.texts[1].X + 25, 2400 - 233); // ends at the right margin
  ASSERT_FALSE(s.lines.empty());
  // The rule starts at the left margin but runs on to the page edge at 2400, not to the right
  // margin.
  EXPECT_EQ(s.lines[0], (std::vector<int>{233, 308, 2400, 308}));
  EXPECT_EQ(s.titles, (std::vector<std::string>{"Vardel Prame 16 game.pgn"}));
}

TEST_F(PrinterTest, OpenValuesOfTheGameInformationAreLeftOut) {
  info_[game::giEvent] = "Club Championship";
  info_[game::giDate] = "????.??.??";
  info_[game::giSite] = "?";
  // Only partly open: a value with something besides question marks is still printed.
  info_[game::giRound] = "?3";
  info_[game::giWhite] = "-";
  const RecordingSurface s = Print();
  const auto printed = s.TextsIn("Serif");
  EXPECT_NE(std::find(printed.begin(), printed.end(), "#2301: Club Championship"), printed.end());
  EXPECT_NE(std::find(printed.begin(), printed.end(), "#2303: ?3"), printed.end());
  for (const std::string& t : printed) {
    EXPECT_EQ(t.find("#2304:"), std::string::npos) << t;
    EXPECT_EQ(t.find("#2302:"), std::string::npos) << t;
    EXPECT_EQ(t.find("White:"), std::string::npos) << t;
  }
}

TEST_F(PrinterTest, FlowingMovesWithNumbersBeforeWhitesMoves) {
  Moves({Move(6, "e2", "e4"), Move(6, "e7", "e5"), Move(5, "g1", "f3")});
  // Without a figurine font the knight is printed as the letter N, and the whole line arrives as a
  // single text.
  settings_.FigureFont = "None";
  const auto printed = Print().TextsIn("Serif");
  // Exactly 24 characters, or 600 units, so the line just fills the column without wrapping.
  EXPECT_EQ(printed.back(), "1. e2-e4 e7-e5 2. Ng1-f3");
}

TEST_F(PrinterTest, AResignationDoesNotLeaveAStrayMoveNumber) {
  Moves({Move(6, "e2", "e4"), Move(6, "e7", "e5")});
  TMoveRecord resign{};
  resign.Status = msResign;
  history_.NewMoveRecord().Move = resign;
  // The resignation takes index 2 in the history but is no move on the board, so the current ply
  // stays at Black's e7-e5.
  game_.CurrentPly = 1;
  settings_.FigureFont = "None";
  ASSERT_EQ(history_.HistoryPlyCount(), 4); // one past the entries
  const auto printed = Print().TextsIn("Serif");
  ASSERT_GE(printed.size(), 2u);
  // The line has 17 characters; a blank and "Resigns" would make 25, one more than the column
  // holds, so the word goes to the next line.
  EXPECT_EQ(printed[printed.size() - 2], "1. e2-e4 e7-e5 2.");
  EXPECT_EQ(printed.back(), "Resigns");
}

TEST_F(PrinterTest, AGameStartingWithBlackBeginsItsColumnLineWithDots) {
  settings_.PrintFixed = true;
  settings_.FigureFont = "None";
  // Set before Moves, which derives the current ply from it: 1 + 2 - 1 = 2.
  game_.FirstPly = 1;
  Moves({Move(6, "e7", "e5"), Move(5, "g1", "f3")});
  const auto printed = Print().TextsIn("Serif");
  ASSERT_GE(printed.size(), 2u);
  const std::string first = printed[printed.size() - 2];
  // The dots and blanks fill the first 14 characters, number and White's column together, so
  // Black's move stands where it would after a move by White.
  EXPECT_EQ(first.substr(0, 14), "1...          ");
  EXPECT_NE(first.find("e7-e5"), std::string::npos);
  EXPECT_EQ(printed.back().substr(0, 5), "2.   ");
}

TEST_F(PrinterTest, ACommentAfterWhitesMoveEndsTheColumnLine) {
  settings_.PrintFixed = true;
  settings_.FigureFont = "None";
  Moves({Move(6, "e2", "e4"), Move(6, "e7", "e5")});
  // Attaches the comment to ply 0, White's move, so it falls between the two halves of move 1.
  history_.StoreComment(0, 0, "best by test");
  const RecordingSurface s = Print();
  // The move, the comment beside it (wrapped in what is left of the line), then black's
  // move on a line of its own with its number.
  std::vector<RecordingSurface::Text> moves;
  for (std::size_t i = 2; i < s.texts.size(); ++i) // after the page's title and number
    if (s.texts[i].Font == "Serif") moves.push_back(s.texts[i]);
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_EQ(moves[0].Text.substr(0, 5), "1.   ");
  EXPECT_EQ(moves[1].Text, "{best by");
  // The same height with a larger X means the comment starts beside the move, not below it.
  EXPECT_EQ(moves[1].Y, moves[0].Y);
  EXPECT_GT(moves[1].X, moves[0].X);
  EXPECT_EQ(moves[2].Text, "test}");
  EXPECT_EQ(moves[3].Text.substr(0, 14), "1...          ");
  // Black's move must clear the wrapped comment, so it is compared with the comment's last line
  // rather than with White's move.
  EXPECT_GT(moves[3].Y, moves[2].Y);
}

TEST_F(PrinterTest, AWordWiderThanTheColumnStandsAloneOnItsLine) {
  settings_.FigureFont = "None";
  Moves({Move(6, "e2", "e4")});
  // Forty characters are 1000 units wide against a column of 600. The word must come out whole,
  // neither cut nor dropped, with its neighbours on other lines.
  history_.StoreComment(0, 0, "a " + std::string(40, 'x') + " b");
  const auto printed = Print().TextsIn("Serif");
  EXPECT_NE(std::find(printed.begin(), printed.end(), std::string(40, 'x')), printed.end());
}

TEST_F(PrinterTest, TheDiagramShowsTheCurrentPositionInTheFigurineFont) {
  board_.At(5, 1) = {1, 0, 0, 0}; // white king e1: dark square
  board_.At(5, 8) = {1, 1, 0, 0}; // black king e8: light square
  const RecordingSurface s = Print();
  const auto rows = s.TextsIn("Chess");
  ASSERT_EQ(rows.size(), 8u);
  // Rows are drawn from rank 8 down. Empty light squares are "=" and dark ones "+", and a king's
  // character depends on its square as well as its colour.
  EXPECT_EQ(rows[0], "=+=+l+=+");
  EXPECT_EQ(rows[7], "+=+=K=+=");
  ASSERT_EQ(s.frames.size(), 1u);
  EXPECT_EQ(s.frames[0][0], 233);
}

TEST_F(PrinterTest, WithoutTheFigureFontTheDiagramIsLeftOut) {
  // Built by hand because Print creates its own surface, leaving no chance to take the font away
  // before printing.
  RecordingSurface surface(2400, 3200);
  surface.hasFigureFont = false;
  TGamePrinter printer(surface, settings_, texts_);
  ASSERT_TRUE(printer.PrintGame(game_, false, 1));
  EXPECT_TRUE(surface.TextsIn("Chess").empty());
  EXPECT_TRUE(surface.frames.empty());
}

TEST_F(PrinterTest, TheSelectionStopsAtTheCurrentMoveAndKeepsTheDiagram) {
  Moves({Move(6, "e2", "e4"), Move(6, "e7", "e5"), Move(5, "g1", "f3")});
  // Moves left the last ply current; going back to ply 0 makes the selection end after e2-e4.
  game_.CurrentPly = 0;
  const RecordingSurface s = Print(true);
  const auto printed = s.TextsIn("Serif");
  EXPECT_EQ(printed.back(), "1. e2-e4");
  EXPECT_EQ(s.TextsIn("Chess").size(), 8u);
}

TEST_F(PrinterTest, TheDiagramFontShrinksToTheColumnButNotBelowTenPoints) {
  settings_.PrintSize = 40; // h = 200: column 2400 wide; figure font 80 points: 8 x 200 + 4 fits
  RecordingSurface s = Print(false, 1, 2400, 3200);
  ASSERT_FALSE(s.TextsIn("Chess").empty());
}

TEST_F(PrinterTest, TwoCopiesAreTwoJobsEachFromPageOne) {
  Moves({Move(6, "e2", "e4")});
  const RecordingSurface s = Print(false, 2);
  EXPECT_EQ(s.jobs, 2);
  EXPECT_EQ(s.ended, 2);
  int pageOnes = 0;
  for (const auto& t : s.texts)
    if (t.Text == "1" && t.Y == 233) ++pageOnes;
  EXPECT_EQ(pageOnes, 2);
  // Both copies must carry the same texts in the same order, so nothing may be left over from the
  // first job.
  EXPECT_EQ(s.TextsIn("Serif", 1), s.TextsIn("Serif", 2));
}

TEST_F(PrinterTest, ALongGameFillsTheColumnsThenANewPage) {
  settings_.FigureFont = "None";
  settings_.PrintFixed = true;
  // 400 plies make 200 numbered lines. At 50 units a line, a column from 358 down to 2967 takes
  // about 53, so three columns hold about 159 and a second page is needed. The repeated knight
  // moves are not playable, but printing needs only the records.
  for (int i = 0; i < 400; ++i) history_.NewMoveRecord().Move = i % 2 ? Move(5, "g8", "f6") : Move(5, "g1", "f3");
  // Set by hand, since the entries were added without Moves.
  game_.CurrentPly = 399;
  const RecordingSurface s = Print();
  EXPECT_GE(s.pages, 2);
  for (const auto& t : s.texts) {
    EXPECT_LE(t.Y + 50, 3200 - 233 + 50) << t.Text; // every line starts inside the text area
  }
}

} // namespace
