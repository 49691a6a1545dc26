/*
 * Checks which step an idle call takes and when a finished search yields a move to accept. Each
 * row of kCases pairs a state, a freeze flag, a search status and a remaining time with the step
 * expected, and one test walks all rows. A second test covers the two small predicates on the
 * search status.
 */
#include <gtest/gtest.h>

#include "gamewindow/timecontrol/idle_decision.h"

using namespace gamewindow;

namespace {

struct IdleCase {
  int state;
  bool frozen;
  int status;
  // The turn time counts as used up below 10: with status 2, a value of 9 starts the move and 10
  // still ponders.
  std::int32_t remaining;
  TIdleStep step;
};

const IdleCase kCases[] = {
    {4, false, 1, 500, TIdleStep::Skip},        // no game running
    {3, false, 1, 500, TIdleStep::Skip},        // board set-up
    {6, true, 1, 500, TIdleStep::Skip},         // frozen
    {6, false, 1, 500, TIdleStep::ThinkSlice},
    {6, false, 1, 0, TIdleStep::ThinkSlice},    // thinking wins over the turn time
    {5, false, 1, 500, TIdleStep::ThinkSlice},
    {7, false, 1, 500, TIdleStep::ThinkSlice},
    {6, false, 0, 9, TIdleStep::StartMove},
    {6, false, 2, 9, TIdleStep::StartMove},     // the turn time ends a ponder search
    {6, false, 3, 0, TIdleStep::StartMove},
    {6, false, 2, 10, TIdleStep::PonderSlice},
    {6, false, 0, 10, TIdleStep::Refresh},
    {6, false, 3, 10, TIdleStep::Refresh},
};

TEST(IdleStep, DecisionTable) {
  for (const IdleCase& c : kCases)
    EXPECT_EQ(IdleStep(c.state, c.frozen, c.status, c.remaining), c.step)
        << c.state << " " << c.frozen << " " << c.status << " " << c.remaining;
}

TEST(IdleStep, AcceptsOnlyWhenTheSearchEndedInThisSlice) {
  // The status has to go from 1 to 0; going from 1 to 3 is refused although IdleDone holds for 3.
  EXPECT_TRUE(IdleAcceptsMove(1, 0));
  EXPECT_FALSE(IdleAcceptsMove(1, 1));
  EXPECT_FALSE(IdleAcceptsMove(1, 3));
  EXPECT_FALSE(IdleAcceptsMove(2, 0));
  EXPECT_FALSE(IdleAcceptsMove(0, 0));
  EXPECT_TRUE(IdleDone(3));
  EXPECT_FALSE(IdleDone(0));
  EXPECT_FALSE(IdleDone(1));
}

} // namespace
