/*
 * Writes and reads the text lines of the own game format and prepares file-dialog filters and
 * names. On reading, a line first passes through the section tracker, which decides whether it is
 * content and of which part; board lines then go one at a time into the board, the position record
 * and the first ply. On writing, the board section and the move lines go to a text store, with
 * move texts and comments fetched through callbacks. Plies count from 0 at White's first move, so
 * an odd ply is Black's and ply / 2 + 1 is its move number.
 */
#include "game/files/own_format.h"

#include <algorithm>
#include <array>

#include "game/core/fen.h"
#include "game/core/move_parser.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

struct SectionName {
  std::string_view Name;
  TOwnSection Section;
};

// Names are in capitals because the line is upper-cased before the comparison.
constexpr std::array<SectionName, 6> kSections{{
    {"[WHITE TO PLAY]", TOwnSection::WhiteToPlay},
    {"[BLACK TO PLAY]", TOwnSection::BlackToPlay},
    {"[BOARD]", TOwnSection::Board},
    {"[SETTINGS]", TOwnSection::Settings},
    {"[MOVES]", TOwnSection::Moves},
    {"[DEMO]", TOwnSection::Demo},
}};

struct CastlingRight {
  std::string_view Word;
  bool BlackSide;
  uint8_t Bit;
};

// Row order is the order the rights are written in. The words must stay in capitals, since the
// reader upper-cases its input before comparing.
constexpr std::array<CastlingRight, 4> kCastlingRights{{
    {"WK", false, csKingSide},
    {"WQ", false, csQueenSide},
    {"BK", true, csKingSide},
    {"BQ", true, csQueenSide},
}};

std::string SquareText(int file, int rank) { return {char('a' + file - 1), char('0' + rank)}; }

bool IsSquareText(std::string_view s) {
  if (s.size() != 2) return false;
  const char f = UpperLetter(s[0]);
  return f >= 'A' && f <= 'H' && s[1] >= '1' && s[1] <= '8';
}

// The key passed in includes its colon, as the word split from the line does.
bool KeyIs(const std::string& word, std::string_view key) { return settings::UpperText(word) == settings::UpperText(key); }

} // namespace

// The whole line must equal a section name; "[Moves] x" counts as OtherBracket, and a line without
// a leading bracket as None.
TOwnSection OwnSectionOf(std::string_view trimmedLine) {
  if (trimmedLine.empty() || trimmedLine.front() != '[') return TOwnSection::None;
  const std::string upper = settings::UpperText(trimmedLine);
  for (const SectionName& s : kSections)
    if (upper == s.Name) return s.Section;
  return TOwnSection::OtherBracket;
}

// Carries the current part from line to line, so lines must be passed in file order. firstPly is
// changed only by the two side lines.
bool TOwnFormatSections::Take(std::string_view line, int16_t& firstPly) {
  switch (OwnSectionOf(line)) {
  case TOwnSection::WhiteToPlay: firstPly = 0; part_ = TOwnPart::Header; return false;
  case TOwnSection::BlackToPlay: firstPly = 1; part_ = TOwnPart::Header; return false;
  case TOwnSection::Board: part_ = TOwnPart::Board; boardSeen_ = true; return false;
  case TOwnSection::Settings: part_ = TOwnPart::Settings; return false;
  // The move lines and their comments are no header lines: a comment reading "Site: x"
  // must not overwrite the game's site.
  case TOwnSection::Moves: part_ = TOwnPart::Moves; return false;
  // A demo line among the moves leaves the part at Moves, so the lines after it are still kept
  // away from the header keys.
  case TOwnSection::Demo: if (part_ != TOwnPart::Moves) part_ = TOwnPart::Header; return false;
  case TOwnSection::OtherBracket: part_ = TOwnPart::Header; return false;
  case TOwnSection::None: break;
  }
  return !line.empty();
}

// White with the king side only and Black with both gives "WK BK BQ". The "-" keeps "no rights"
// apart from the empty result, which stands for all four.
std::string CastlingLineValue(const TPositionInfo& info) {
  std::string text;
  bool all = true;
  for (const CastlingRight& r : kCastlingRights) {
    const uint8_t rights = r.BlackSide ? info.BlackCastling : info.WhiteCastling;
    if (rights & r.Bit) {
      if (!text.empty()) text += ' ';
      text += r.Word;
    } else {
      all = false;
    }
  }
  if (all) return {};
  return text.empty() ? "-" : text;
}

// Clears both sides first, so the line replaces the rights rather than adding to them. "-" and
// unknown words match no row and set nothing.
void ReadCastlingValue(std::string_view value, TPositionInfo& info) {
  info.WhiteCastling = info.BlackCastling = 0;
  std::string rest(value);
  while (!rest.empty()) {
    const std::string word = settings::UpperText(settings::NextWord(rest));
    for (const CastlingRight& r : kCastlingRights)
      if (word == r.Word) (r.BlackSide ? info.BlackCastling : info.WhiteCastling) |= r.Bit;
  }
}

std::vector<std::string> PieceLines(const TBoard& board, const TLetters& letters) {
  std::vector<std::string> lines;
  for (int rank = 1; rank <= 8; ++rank)
    for (int file = 1; file <= 8; ++file) {
      const TBoardCell& cell = board.At(file, rank);
      if (cell.Piece == 0) continue;
      lines.push_back(std::string{ColorLetter(letters, cell.Colour), PieceLetter(letters, cell.Piece), ' '} +
                      SquareText(file, rank));
    }
  return lines;
}

// The first ply is split into a move number and a side, and defaults are left out. Ply 5 gives
// FirstMove 5 / 2 + 1 = 3 and Player Black; ply 1 gives only the Player line; ply 0 gives neither.
void WriteBoardSection(GameTextStore& store, const TBoard& board, const TPositionInfo& info, int firstPly,
                       const TLetters& letters) {
  store.WriteGameLine("[Board]");
  if (firstPly > 1) store.WriteKeyInt("FirstMove", firstPly / 2 + 1);
  if (firstPly & 1) store.WriteKeyString("Player", "Black");
  store.WriteKeyString("Castling", CastlingLineValue(info));
  if (info.EnPassantFile != 0 && info.EnPassantRank != 0)
    store.WriteKeyString("EnPassant", SquareText(info.EnPassantFile, info.EnPassantRank));
  if (info.HalfMoves > 0) store.WriteKeyInt("FiftyMove", info.HalfMoves);
  for (const std::string& line : PieceLines(board, letters)) store.WriteGameLine(line);
}

// Tries the keys first, then a piece line. The first ply is built up by addition: from 0,
// "FirstMove: 3" adds 4 and "Player: Black" adds 1, giving 5 in either order.
bool ReadBoardLine(std::string_view line, const TLetters& letters, TBoard& board, TPositionInfo& info,
                   int16_t& firstPly) {
  std::string rest(line);
  const std::string word = settings::NextWord(rest);
  if (KeyIs(word, "FirstMove:")) {
    // Text that is no number counts as move 1, which adds nothing.
    const int32_t n = ParseDecimal(rest).value_or(1);
    // Beyond this the ply counters overflow; several lines add up, so the sum counts.
    if (n < 1 || n > kMaxFenMoveNumber || firstPly + 2 * n - 2 > kMaxFirstPly) return false;
    firstPly = int16_t(firstPly + 2 * n - 2);
    return true;
  }
  if (KeyIs(word, "Player:")) {
    // Only the first letter counts, in either case. The bound keeps the sum within kMaxFirstPly.
    if (!rest.empty() && UpperLetter(rest[0]) == 'B' && firstPly < kMaxFirstPly) firstPly = int16_t(firstPly + 1);
    return true;
  }
  if (KeyIs(word, "Castling:")) {
    ReadCastlingValue(rest, info);
    return true;
  }
  if (KeyIs(word, "EnPassant:")) {
    ParseSquare(settings::TrimBoth(rest), info.EnPassantFile, info.EnPassantRank);
    return true;
  }
  if (KeyIs(word, "FiftyMove:")) {
    // Clamped before the narrowing cast, so 40000 is stored as 32767 and a negative count as 0.
    info.HalfMoves = int16_t(std::clamp(ParseDecimal(rest).value_or(0), 0, 32767));
    return true;
  }
  // A piece line is a colour letter and a piece letter, then a square with nothing after it. Both
  // tests come before the indexing of word and rest below, which relies on these lengths.
  if (word.size() != 2 || !IsSquareText(rest)) return false;
  const uint8_t piece = PieceOfLetter(letters, word[1]);
  if (piece == 0) return false;
  TBoardCell& cell = board.At(UpperLetter(rest[0]) - 'A' + 1, rest[1] - '0');
  cell.Piece = piece;
  // A colour letter that is not Black's places a white piece.
  cell.Colour = IsBlackLetter(letters, word[0]) ? Black : White;
  return true;
}

// Padding lines the moves up in columns: ply 0 gives "1." and three blanks, ply 1 gives "1..." and
// ten. For ply 198 "100." with three blanks is cut to 5 characters, leaving one; for move 1000 the
// limit becomes 4 + 2 = 6, so its blank survives.
std::string MoveNumberPrefix(int ply) {
  const std::string n = std::to_string(ply / 2 + 1);
  // From move 1000 on the number fills the column; a blank still parts it from the move.
  if (ply & 1) return (n + "..." + std::string(10, ' ')).substr(0, std::max<std::size_t>(14, n.size() + 4));
  return (n + "." + std::string(3, ' ')).substr(0, std::max<std::size_t>(5, n.size() + 2));
}

// A line closes after a black ply or after any ply with a comment. With a comment on ply 0, the
// line "1." with White's move is written, then the comment, and ply 1 opens a new line with
// "1...".
void WriteMoveLines(GameTextStore& store, int firstPly, int lastPly, const std::function<std::string(int)>& plyText,
                    const std::function<const std::string*(int)>& plyComment) {
  std::string line;
  for (int ply = firstPly; ply < lastPly; ++ply) {
    // An empty line is the sign that a new one starts, which is why it is cleared after each write
    // below.
    if (line.empty()) line = MoveNumberPrefix(ply);
    // A padded move can end without a blank (a promotion with check: e7-e8=Q+).
    else if (!settings::IsBlank(line.back())) line += ' ';
    line += plyText(ply);
    const std::string* comment = plyComment(ply);
    const bool commented = comment != nullptr && !comment->empty();
    if ((ply & 1) || commented) {
      store.WriteGameLine(settings::TrimRight(line));
      line.clear();
      if (commented) store.WriteCommentLines(*comment);
    }
  }
  // Writes a last white move that has no black reply to close its line.
  if (!line.empty()) store.WriteGameLine(settings::TrimRight(line));
}

// For lastPly 4 both "3" and "3." match; for lastPly 5, "3" and "3...".
bool TurnIsPly(std::string_view word, int lastPly) {
  const std::string n = std::to_string(lastPly / 2 + 1);
  return word == n || word == n + ((lastPly & 1) ? "..." : ".");
}

bool IsIndentedLine(std::string_view line) { return !line.empty() && settings::IsBlank(line.front()); }

// Cutting at ")" ends each piece with the pattern inside a filter name's brackets. In "Games
// (*.vrd)|*.vrd|All (*.*)|*.*" the extension ".vrd" matches piece 1, and ".pgn" falls through to
// "*.*" in piece 2.
int16_t FilterIndexOfExt(std::string_view filter, std::string_view gameExt) {
  std::string rest(filter);
  const std::string ext = settings::UpperText(gameExt);
  int16_t index = 0;
  while (!rest.empty()) {
    const std::string piece = settings::UpperText(settings::SplitFirst(rest, ')'));
    ++index;
    auto endsWith = [&](std::string_view tail) {
      return piece.size() >= tail.size() && piece.compare(piece.size() - tail.size(), tail.size(), tail) == 0;
    };
    // An empty extension is a tail of every piece, so it is kept from matching here and can only
    // reach "*.*".
    if ((!ext.empty() && endsWith(ext)) || endsWith("*.*")) return index;
  }
  return index;
}

std::string DefaultExtension(std::string_view gameExt) {
  if (!gameExt.empty() && gameExt.front() == '.') return std::string(gameExt.substr(1));
  return std::string(gameExt);
}

// Names and patterns alternate between the bars, and only the names are kept: "A (*.a)|*.a|B
// (*.b)|*.b" gives "A (*.a)" and "B (*.b)".
std::vector<std::string> DialogFilterNames(std::string_view filter) {
  std::vector<std::string> names;
  std::size_t start = 0;
  bool isName = true;
  while (start <= filter.size()) {
    std::size_t bar = filter.find('|', start);
    if (bar == std::string_view::npos) bar = filter.size();
    if (isName && bar > start) names.emplace_back(filter.substr(start, bar - start));
    isName = !isName;
    // With no bar left, start becomes size + 1 and ends the loop.
    start = bar + 1;
  }
  return names;
}

// Only the first pattern counts: "Games (*.vrd;*.pgn)" stops at the semicolon and gives "vrd".
std::string FilterExtension(std::string_view filterName) {
  const std::size_t star = filterName.find("*.");
  if (star == std::string_view::npos) return {};
  std::size_t end = star + 2;
  while (end < filterName.size() && filterName[end] != ')' && filterName[end] != ';' && filterName[end] != ' ' &&
         filterName[end] != '*')
    ++end;
  // A star within the extension names no single one, so nothing can be appended from it.
  if (end < filterName.size() && filterName[end] == '*') return {};
  return std::string(filterName.substr(star + 2, end - star - 2));
}

std::string NameWithFilterExtension(const std::string& fileName, std::string_view filterName) {
  const std::size_t slash = fileName.find_last_of("\\/");
  const std::size_t dot = fileName.rfind('.');
  // A dot counts only in the last path part: "games.old/one" still gets an extension, while "one."
  // is left alone.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return fileName;
  const std::string ext = FilterExtension(filterName);
  // An empty name or one ending in a separator names no file, so it is returned as it came.
  if (ext.empty() || fileName.empty() || (slash != std::string::npos && slash + 1 == fileName.size())) return fileName;
  return fileName + "." + ext;
}

} // namespace game
