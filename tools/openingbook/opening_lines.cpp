/*
 * Reads opening tables and turns their moves into places in the engine's generation order.
 * ReadOpeningLines splits rows into fields and SplitMoveText strips the move numbers. LineIndices
 * then resets the global EngineState and, for one move after another, finds it with FindSanMove
 * and commits it, so it overwrites whatever position the engine held.
 */
#include "opening_lines.h"

#include <fstream>
#include <sstream>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "game/core/move_hints.h"
#include "game/core/move_parser.h"

std::vector<std::string> SplitMoveText(const std::string& text) {
  std::vector<std::string> moves;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // "1." "12..." or "1.e4" forms
    const size_t dot = word.find_last_of('.');
    // "1.e4" becomes "e4"; "12..." becomes empty and is dropped by the next test.
    if (dot != std::string::npos) word = word.substr(dot + 1);
    if (word.empty() || word == "*" || word == "1-0" || word == "0-1" || word == "1/2-1/2") continue;
    moves.push_back(word);
  }
  return moves;
}

bool ReadOpeningLines(const std::string& path, std::vector<TOpeningLine>& lines, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::string row;
  // rfind from position 0 tests for a prefix, so a carriage return after the header does no harm.
  if (!std::getline(in, row) || row.rfind("eco\tname\tpgn", 0) != 0) {
    error = path + ": not an opening table (header eco, name, pgn expected)";
    return false;
  }
  while (std::getline(in, row)) {
    if (!row.empty() && row.back() == '\r') row.pop_back();
    const size_t a = row.find('\t');
    const size_t b = a == std::string::npos ? a : row.find('\t', a + 1);
    // A row with fewer than two tabs is skipped without an error. Good rows are appended, so
    // several files can be gathered in one vector.
    if (b == std::string::npos) continue;
    lines.push_back(TOpeningLine{row.substr(0, a), row.substr(a + 1, b - a - 1), SplitMoveText(row.substr(b + 1))});
  }
  return true;
}

void ResetEngineToStandardStart() {
  // InitEngineUnit runs once per process, while the state is set up afresh on every call.
  static bool unit = false;
  if (!unit) {
    InitEngineUnit();
    unit = true;
  }
  SetupFreshState(nullptr, nullptr);
}

int FindSanMove(const std::string& san, TEngineMove& move) {
  TEngineState& s = EngineState;
  // Top is raised just for the generation and is back at its old value before the moves are read.
  ++s.Top;
  GenerateMoves();
  --s.Top;
  // The legal moves as the game's parser reads them, each with its place in the
  // generation order.
  game::THintList hints{};
  int indices[game::kMaxHints];
  int count = 0;
  // MoveList counts from 1 and hints from 0 without the illegal moves, so indices keeps the way
  // back. If move 1 is illegal and move 2 legal, hints[0] belongs to move 2 and a match returns 1:
  // illegal moves still take up a number.
  for (int i = 1; i <= s.MoveCount && count < game::kMaxHints; ++i) {
    if (LeavesKingInCheck(s.MoveList[i])) continue;
    EngineMoveToMoveRecord(s.MoveList[i], hints[count]);
    indices[count++] = i;
  }
  game::TParsePosition position;
  position.Hints = hints.data();
  position.SideToMove = s.Side;
  // Every move is read as standard algebraic, whatever the one before it was.
  uint8_t notation = game::kAlgebraicInput;
  TMoveRecord pattern{};
  if (!game::ParseMove(san, pattern, position, notation)) return -1;
  for (int k = 0; k < count; ++k) {
    const TMoveRecord& m = hints[k];
    if (m.Piece == pattern.Piece && m.FromFile == pattern.FromFile && m.FromRank == pattern.FromRank &&
        m.ToFile == pattern.ToFile && m.ToRank == pattern.ToRank) {
      move = s.MoveList[indices[k]];
      return indices[k] - 1;
    }
  }
  return -1;
}

std::vector<int> LineIndices(const std::vector<std::string>& moves) {
  ResetEngineToStandardStart();
  std::vector<int> indices;
  for (const std::string& san : moves) {
    TEngineMove move{};
    const int index = FindSanMove(san, move);
    // Later moves depend on this one having been played, so the line ends here and keeps the
    // indices found so far.
    if (index < 0) break;
    indices.push_back(index);
    CommitGameMove(move);
  }
  return indices;
}
