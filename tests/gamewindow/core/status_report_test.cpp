/*
 * Checks how a status found after a move becomes an outcome: whether the game is over, who has
 * won, and which message is shown with which arguments. StatusOutcome works this out from the
 * status, the game state, the ply and the expired clock, and StatusMessageText then fills the
 * outcome into a message template. A separate rule tells whether a report only repeats the
 * previous one.
 */
#include <gtest/gtest.h>

#include "gamewindow/core/status_report.h"

using namespace gamewindow;

namespace {

// Stands in for the message texts so that no language file is needed. Only the two side names are
// real words; any other number shows up as "#" and the number.
class Names : public game::MessageTexts {
public:
  std::string Text(int n) const override { return n == 2001 ? "White" : n == 2002 ? "Black" : "#" + std::to_string(n); }
  std::string Format(int n, const std::string& a) const override { return Text(n) + a; }
};

// Analysing shows mate, stalemate and the draws by fifty moves, repetition or material without
// ending the game, so that it can go on. A resignation or an agreed draw ends it there too. An
// announced mate with distance 0 gives no message.
TEST(StatusOutcome, TableOfStatuses) {
  const Names names;
  // Ply 10 is white's: white made the current ply, black is to move.
  const int ply = 10;
  struct Case {
    uint8_t s;
    int n;
    TGameState state;
    bool over, winnerSet;
    int winner, message;
    std::vector<std::string> args;
  } cases[] = {
      {msNormal, 0, gsPlaying, false, false, 0, 0, {}},
      {msCheck, 0, gsPlaying, false, false, 0, kMsgCheck, {}},
      {msMate, 0, gsPlaying, true, true, White, kMsgMate, {"White"}},
      {msMate, 0, gsAnalyse, false, true, White, kMsgMate, {"White"}},
      {msStalemate, 0, gsPlaying, true, false, 0, kMsgStalemate, {"Black"}},
      {msStalemate, 0, gsAnalyse, false, false, 0, kMsgStalemate, {"Black"}},
      {msResign, 0, gsPlaying, true, true, Black, kMsgResigns, {"White", "Black"}},
      {msResign, 0, gsAnalyse, true, true, Black, kMsgResigns, {"White", "Black"}},
      {msMateAnnounced, 3, gsPlaying, false, false, 0, kMsgMateIn, {}},
      {msMateAnnounced, 0, gsPlaying, false, false, 0, 0, {}},
      {msFiftyMoves, 0, gsPlaying, true, false, 0, kMsgFiftyMoves, {}},
      {msFiftyMoves, 0, gsAnalyse, false, false, 0, kMsgFiftyMoves, {}},
      {msRepetition, 0, gsPlaying, true, false, 0, kMsgRepetition, {}},
      {msRepetition, 0, gsAnalyse, false, false, 0, kMsgRepetition, {}},
      {msNoMaterial, 0, gsPlaying, true, false, 0, kMsgNoMaterial, {}},
      {msNoMaterial, 0, gsAnalyse, false, false, 0, kMsgNoMaterial, {}},
      {msDrawAgreed, 0, gsAnalyse, true, false, 0, kMsgDrawAgreed, {}},
  };
  for (const Case& c : cases) {
    const TStatusOutcome o = StatusOutcome(c.s, c.n, c.state, ply, TTimeExpiry{}, names);
    EXPECT_EQ(o.GameOver, c.over) << int(c.s) << " state " << int(c.state);
    EXPECT_EQ(o.WinnerSet, c.winnerSet) << int(c.s);
    // The winner is compared only where one is set; otherwise the field carries no meaning.
    if (c.winnerSet) {
      EXPECT_EQ(o.Winner, c.winner) << int(c.s);
    }
    EXPECT_EQ(o.Message, c.message) << int(c.s);
    EXPECT_EQ(o.Args, c.args) << int(c.s);
  }
}

TEST(StatusOutcome, MateInCarriesTheDistance) {
  const Names names;
  const TStatusOutcome o = StatusOutcome(msMateAnnounced, 4, gsPlaying, 3, TTimeExpiry{}, names);
  // The number comes from the count passed in, not from Args, which the table above expects to be
  // empty for this message.
  EXPECT_EQ(StatusMessageText(o, "mate in %d"), "mate in 4");
}

TEST(StatusOutcome, TimeLimits) {
  const Names names;
  struct Case {
    const char* what;
    // The three flags stand for game time, turn time and moves per hour; with none set, the
    // sandclock ran out. For game time the fourth value is the winner. In the other cases the
    // winner is the opponent of the side in the last value, and the fourth stays 1 throughout to
    // show that it has no influence.
    TTimeExpiry expiry;
    int winner, message;
  } cases[] = {
      // Game time: the side that used less time wins.
      {"game time, white used less", {true, false, false, White, Black}, White, kMsgGameTimeOut},
      {"game time, black used less", {true, false, false, Black, White}, Black, kMsgGameTimeOut},
      // Clock handed over at once: black's clock runs and runs out; white wins.
      {"turn time, black's clock ran out", {false, true, false, 1, Black}, White, kMsgTurnTimeOut},
      // Clock changed by a click: white moved and its clock still runs and runs out;
      // black, whose clock did not run out, wins.
      {"turn time, white's clock not pressed", {false, true, false, 1, White}, Black, kMsgTurnTimeOut},
      {"moves per hour", {false, false, true, 1, White}, Black, kMsgHourTimeOut},
      {"sandclock", {false, false, false, 1, Black}, White, kMsgSandTimeOut},
  };
  for (const Case& c : cases) {
    const TStatusOutcome o = StatusOutcome(msTimeExpired, 0, gsPlaying, 10, c.expiry, names);
    EXPECT_TRUE(o.GameOver) << c.what;
    EXPECT_TRUE(o.WinnerSet) << c.what;
    EXPECT_EQ(o.Winner, c.winner) << c.what;
    EXPECT_EQ(o.Message, c.message) << c.what;
    ASSERT_EQ(o.Args.size(), 1u) << c.what;
    EXPECT_EQ(o.Args[0], c.winner == White ? "White" : "Black") << c.what;
  }
}

// A report is a repeat only if its first argument is 0 or less and both status and side match the
// previous report. With 1 it counts as new even when nothing has changed.
TEST(StatusOutcome, RepeatOnlyForPeriodicReports) {
  EXPECT_TRUE(ReportIsRepeat(0, msCheck, Black, msCheck, Black));
  EXPECT_TRUE(ReportIsRepeat(-1, msNormal, White, msNormal, White));
  EXPECT_FALSE(ReportIsRepeat(1, msCheck, Black, msCheck, Black));
  EXPECT_FALSE(ReportIsRepeat(0, msCheck, White, msCheck, Black));
  EXPECT_FALSE(ReportIsRepeat(0, msNormal, Black, msCheck, Black));
}

TEST(StatusOutcome, MessageTextFormatsTheArguments) {
  const Names names;
  // Ply 11 is black's, so here black resigns and white wins, the reverse of ply 10 in the table.
  const TStatusOutcome o = StatusOutcome(msResign, 0, gsPlaying, 11, TTimeExpiry{}, names);
  EXPECT_EQ(StatusMessageText(o, "%s resigns, %s wins"), "Black resigns, White wins");
  // A template that does not fit is shown as it stands.
  EXPECT_EQ(StatusMessageText(o, "%d resigns"), "%d resigns");
  // An outcome without a message gives an empty text whatever the template says.
  EXPECT_EQ(StatusMessageText(StatusOutcome(msNormal, 0, gsPlaying, 1, {}, names), "x"), "");
}

} // namespace
