// Incremental evaluation: piece-square tables built once per search from the root
// position, pawn structure from per-file bit sets, and the score change of one move.
// Scores are in 1/256 pawn, from the view of the side to move.
#pragma once

#include <cstdint>

#include "engine/engine_records.h"

constexpr int16_t MaterialValue[7] = {0, 4096, 2304, 1216, 768, 768, 256};

// Files holding pawns of one colour, and files holding two or more of them.
struct TPawnRow {
  uint8_t Files;
  uint8_t Doubled;
};

// Values of one search, set by PrepareEvaluation and kept by the search.
struct TEvaluationValues {
  uint8_t Phase;
  bool WinningEnding;
  int16_t RootEval;
  TPawnRow PawnRows[25][2]; // [ply + 1][colour]: entry 0 is the root (ply -1)
  TPawnRow& Rows(int ply, int colour) { return PawnRows[ply + 1][colour]; }
};
extern TEvaluationValues Evaluation;

void BuildBitCountTables();
uint8_t BitCount(uint8_t bits);
int16_t PieceSquareValue(int type, int colour, int square);
int16_t PawnRowScore(const TPawnRow& row);
void PrepareEvaluation();
int16_t PawnLeavesFile(int colour, int file);
int16_t PawnChangesFile(int colour, int toFile, int fromFile);
// The balance change for the side making the move; called before the move is made,
// with Top on the move's ply.
int16_t MoveScore(const TEngineMove& move);
