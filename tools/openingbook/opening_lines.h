// Opening lines of the data set (tab-separated: eco, name, moves in SAN) turned into
// move indices in the engine's generation order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine_records.h"

struct TOpeningLine {
  std::string Eco;
  std::string Name;
  std::vector<std::string> Moves; // SAN, without move numbers
};

// Reads one .tsv file; false with a message when it cannot be read or has no header.
bool ReadOpeningLines(const std::string& path, std::vector<TOpeningLine>& lines, std::string& error);
// Splits "1. e4 e5 2. Nf3" into its moves.
std::vector<std::string> SplitMoveText(const std::string& text);

// Puts the engine's working copy at the standard start with an empty history.
void ResetEngineToStandardStart();
// Finds the legal move the SAN text names in the working position. Returns its index
// in the generation order, or -1 (no such move, ambiguous, bad text).
int FindSanMove(const std::string& san, TEngineMove& move);
// Replays the moves from the standard start; the indices of the moves found, stopping
// at the first move that cannot be found.
std::vector<int> LineIndices(const std::vector<std::string>& moves);
