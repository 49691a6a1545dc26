#include "opening_lines.h"

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"

namespace {

int PieceOfLetter(char c) {
  switch (c) {
  case 'K': return ptKing;
  case 'Q': return ptQueen;
  case 'R': return ptRook;
  case 'B': return ptBishop;
  case 'N': return ptKnight;
  default: return 0;
  }
}

struct TSanPattern {
  int Type = ptPawn;       // the moving piece
  int Promotion = 0;       // the piece promoted to
  int FromFile = -1;       // 0..7, -1 not given
  int FromRank = -1;
  int To = NoSquare;
  int Castle = 0;          // 1 king side, 2 queen side
};

bool ParseSan(std::string san, TSanPattern& p) {
  while (!san.empty() && std::strchr("+#!?", san.back())) san.pop_back();
  if (san == "O-O" || san == "0-0") {
    p.Castle = 1;
    return true;
  }
  if (san == "O-O-O" || san == "0-0-0") {
    p.Castle = 2;
    return true;
  }
  const size_t eq = san.find('=');
  if (eq != std::string::npos) {
    if (eq + 1 >= san.size()) return false;
    p.Promotion = PieceOfLetter(san[eq + 1]);
    if (p.Promotion == 0 || p.Promotion == ptKing) return false;
    san.erase(eq);
  }
  size_t start = 0;
  if (!san.empty() && PieceOfLetter(san[0])) {
    p.Type = PieceOfLetter(san[0]);
    start = 1;
  }
  std::string rest;
  for (size_t i = start; i < san.size(); ++i)
    if (san[i] != 'x' && san[i] != '-') rest += san[i];
  if (rest.size() < 2) return false;
  const char file = rest[rest.size() - 2], rank = rest[rest.size() - 1];
  if (file < 'a' || file > 'h' || rank < '1' || rank > '8') return false;
  p.To = (rank - '1') * 16 + (file - 'a');
  for (size_t i = 0; i + 2 < rest.size(); ++i) {
    const char c = rest[i];
    if (c >= 'a' && c <= 'h')
      p.FromFile = c - 'a';
    else if (c >= '1' && c <= '8')
      p.FromRank = c - '1';
    else
      return false;
  }
  return true;
}

bool Matches(const TSanPattern& p, const TEngineMove& m) {
  const TEngineState& s = EngineState;
  if (p.Castle) return m.Type == ptKing && m.Special && (p.Castle == 1) == (m.To > m.From);
  if (m.To != p.To) return false;
  if (p.FromFile >= 0 && (m.From & 15) != p.FromFile) return false;
  if (p.FromRank >= 0 && (m.From >> 4) != p.FromRank) return false;
  const int mover = s.Board[m.From].Type;
  if (mover != p.Type) return false;
  if (p.Type == ptKing && m.Special) return false;
  if (p.Type == ptPawn) {
    const bool promotion = m.Special && m.Type != ptPawn;
    if (promotion != (p.Promotion != 0)) return false;
    if (promotion && m.Type != p.Promotion) return false;
  }
  return true;
}

} // namespace

std::vector<std::string> SplitMoveText(const std::string& text) {
  std::vector<std::string> moves;
  std::istringstream in(text);
  std::string word;
  while (in >> word) {
    // "1." "12..." or "1.e4" forms
    const size_t dot = word.find_last_of('.');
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
  if (!std::getline(in, row) || row.rfind("eco\tname\tpgn", 0) != 0) {
    error = path + ": not an opening table (header eco, name, pgn expected)";
    return false;
  }
  while (std::getline(in, row)) {
    if (!row.empty() && row.back() == '\r') row.pop_back();
    const size_t a = row.find('\t');
    const size_t b = a == std::string::npos ? a : row.find('\t', a + 1);
    if (b == std::string::npos) continue;
    lines.push_back(TOpeningLine{row.substr(0, a), row.substr(a + 1, b - a - 1), SplitMoveText(row.substr(b + 1))});
  }
  return true;
}

void ResetEngineToStandardStart() {
  static bool unit = false;
  if (!unit) {
    InitEngineUnit();
    unit = true;
  }
  SetupFreshState(nullptr, nullptr);
}

int FindSanMove(const std::string& san, TEngineMove& move) {
  TSanPattern pattern;
  if (!ParseSan(san, pattern)) return -1;
  TEngineState& s = EngineState;
  ++s.Top;
  GenerateMoves();
  --s.Top;
  int found = -1;
  for (int i = 1; i <= s.MoveCount; ++i) {
    const TEngineMove m = s.MoveList[i];
    if (!Matches(pattern, m) || LeavesKingInCheck(m)) continue;
    if (found >= 0) return -1;
    found = i - 1;
    move = m;
  }
  return found;
}

std::vector<int> LineIndices(const std::vector<std::string>& moves) {
  ResetEngineToStandardStart();
  std::vector<int> indices;
  for (const std::string& san : moves) {
    TEngineMove move{};
    const int index = FindSanMove(san, move);
    if (index < 0) break;
    indices.push_back(index);
    CommitGameMove(move);
  }
  return indices;
}
