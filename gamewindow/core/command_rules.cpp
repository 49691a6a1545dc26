/*
 * Turns ply counters, player modes and text into decisions. The functions keep no state and change
 * nothing, so a caller must carry out the result itself. Two-step undo and redo are the one-step
 * functions with the computer flag set, and the address and FEN tests judge the form of the text
 * alone.
 */
#include "gamewindow/core/command_rules.h"

#include <cctype>

namespace gamewindow {

bool PlaysAgainstComputer(TPlayerMode mode, TGameState state) {
  return (mode == pmPlayWhite || mode == pmPlayBlack) && state == gsPlaying;
}

// With FirstPly 0 and CurrentPly 5, a single step gives 5 and a pair gives 4. At CurrentPly 0 the
// pair falls back to the single step.
std::optional<int> Undo1Target(const TPlyCounters& p, bool againstComputer) {
  if (againstComputer && p.CurrentPly >= p.FirstPly + 1) return p.CurrentPly - 1;
  if (p.CurrentPly >= p.FirstPly) return p.CurrentPly;
  return std::nullopt;
}

// The target never passes LastPly: with LastPly 10, a pair from 7 gives 10, a pair from 8 falls
// back to one ply and also gives 10, and from 9 nothing is left.
std::optional<int> Redo1Target(const TPlyCounters& p, bool againstComputer) {
  if (againstComputer && p.LastPly - 3 >= p.CurrentPly) return p.CurrentPly + 3;
  if (p.LastPly - 2 >= p.CurrentPly) return p.CurrentPly + 2;
  return std::nullopt;
}

std::optional<int> Undo2Target(const TPlyCounters& p) { return Undo1Target(p, true); }

std::optional<int> Redo2Target(const TPlyCounters& p) { return Redo1Target(p, true); }

// An even firstPly gives 3, pmPlayBlack, which leaves white to the computer.
TPlayerMode ComputerMoveMode(int firstPly) { return TPlayerMode(3 - (firstPly & 1)); }

TPlayerMode StopAutoPlayMode(int sideToMove) { return sideToMove == 1 ? pmPlayWhite : pmPlayBlack; }

// Halving before multiplying keeps the result a multiple of 4: 36 gives (9 - 5) / 2 * 4 + 20 = 28.
int VariationSquareSize(int squareSize) { return (squareSize / 4 - 5) / 2 * 4 + 20; }

std::vector<std::string> VariationArguments(int currentPly, int squareSize) {
  return {"/V" + std::to_string(currentPly + 1), "/B" + std::to_string(VariationSquareSize(squareSize))};
}

namespace {
// Only text is lowered, so prefix must be lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  std::size_t i = 0;
  for (; prefix[i]; ++i)
    if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}
} // namespace

bool IsWebAddressAllowed(const std::string& address) {
  std::size_t start = 0;
  if (StartsWithNoCase(address, "https://"))
    start = 8;
  else if (StartsWithNoCase(address, "http://"))
    start = 7;
  else
    return false;
  for (unsigned char c : address)
    if (c <= ' ' || c == 0x7F) return false;
  // A host must follow the scheme: not empty, not a path, not user information alone.
  const std::size_t end = address.find_first_of("/?#", start);
  const std::string authority = address.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // User information ends at the last @, so an authority of "user@" leaves an empty host.
  const std::size_t at = authority.rfind('@');
  const std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
  return !host.empty() && host[0] != ':' && host[0] != '.';
}

bool LooksLikeFEN(const std::string& text) {
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return false;
  const std::size_t end = text.find_last_not_of(" \t\r\n");
  const std::string line = text.substr(begin, end - begin + 1);
  // The ends are already trimmed, so a trailing line break passes and only an inner one refuses
  // the text.
  if (line.find_first_of("\r\n") != std::string::npos) return false;
  const std::string placement = line.substr(0, line.find(' '));
  int slashes = 0;
  for (char c : placement) {
    if (c == '/')
      ++slashes;
    else if (!std::isalnum(static_cast<unsigned char>(c)))
      return false;
  }
  return slashes == 7;
}

} // namespace gamewindow
