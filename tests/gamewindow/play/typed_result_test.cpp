/*
 * Checks which typed texts count as resigning or as a draw and which are left to be read as a
 * move. The side matters only for the scores: 1-0 is a resignation from side 1, and 0-1 from side
 * 0.
 */
#include <gtest/gtest.h>

#include "gamewindow/move_acceptance.h"

using gamewindow::TTypedResult;
using gamewindow::TypedResult;

namespace {

struct Spelling {
  const char* text;
  int side;
  TTypedResult result;
};

// Case and the closing mark in "Resign." and "draw?" don't matter, but a cut-off word such as
// "resig" or a blank after the score makes the text a move.
const Spelling kSpellings[] = {
    {"RESIGN", 0, TTypedResult::Resign},  {"resigns", 1, TTypedResult::Resign},
    {"Resign.", 0, TTypedResult::Resign}, {"1-0", 1, TTypedResult::Resign},
    {"1-0", 0, TTypedResult::Move},       {"0-1", 0, TTypedResult::Resign},
    {"0-1", 1, TTypedResult::Move},       {"resig", 0, TTypedResult::Move},
    {"DRAW", 0, TTypedResult::Draw},      {"draw?", 1, TTypedResult::Draw},
    {"1/2-1/2", 0, TTypedResult::Draw},   {"1/2", 1, TTypedResult::Draw},
    {".5-.5", 0, TTypedResult::Draw},     {".5", 0, TTypedResult::Draw},
    {"1/2-1/2 ", 0, TTypedResult::Move},  {"e4", 0, TTypedResult::Move},
    {"dra", 0, TTypedResult::Move},
};

TEST(TypedResult, Spellings) {
  for (const Spelling& s : kSpellings) EXPECT_EQ(TypedResult(s.text, s.side), s.result) << s.text << " " << s.side;
}

} // namespace
