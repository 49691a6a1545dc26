/*
 * Turns FEN and EPD text into a board, position information and a first ply, and writes them back.
 * Both readers start with FEN4Board, which resets the position and takes four words off the front
 * of the text; the remainder is then read as two counters (FEN) or as operations ended by
 * semicolons (EPD). The writers build on BoardFEN4 in the same way. Malformed input does not stop
 * a read: defaults stand in, and a move number out of range shows only in a false result.
 */
#include "game/core/fen.h"

#include "game/core/game_text_store.h"
#include "game/core/move_parser.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

constexpr std::size_t kEpdLineMax = settings::kShortTextMax;

// A move number of the text: 1 when missing or not a number; nullopt when out of range.
std::optional<int32_t> MoveNumberOf(const std::string& word) {
  const std::optional<int32_t> n = ParseDecimal(word);
  if (!n) return 1;
  if (*n < 1 || *n > kMaxFenMoveNumber) return std::nullopt;
  return n;
}

// A missing, malformed, negative or too large clock becomes 0 without failing the read, unlike a
// move number out of range.
int16_t HalfMoveClockOf(const std::string& word) {
  const std::optional<int32_t> n = ParseDecimal(word);
  return n && *n >= 0 && *n <= INT16_MAX ? int16_t(*n) : int16_t(0);
}

// Needs FirstPly already at 0 or 1 from FEN4Board, because the plies of the earlier moves are
// added to it. Black to move at move 12 gives 1 + 24 - 2 = 23; the highest number, 16000, gives
// 31999 at most, which still fits int16_t.
bool AddMoveNumber(TFenPosition& position, const std::string& word) {
  const std::optional<int32_t> n = MoveNumberOf(word);
  position.FirstPly = int16_t(position.FirstPly + 2 * n.value_or(1) - 2);
  return n.has_value();
}

// A closing quote is removed only after an opening one. An unclosed operand keeps all its text.
std::string Unquoted(const std::string& operand) {
  std::string text = settings::TrimBoth(operand);
  if (!text.empty() && text.front() == '"') {
    text.erase(0, 1);
    if (!text.empty() && text.back() == '"') text.pop_back();
  }
  return text;
}

// A string operand in double quotes; a quote or line break inside cannot be written.
std::string Quoted(std::string_view text) {
  std::string operand = "\"";
  for (char c : text) {
    // The readers here know no escape for a quote: one inside would end the quoted part and expose
    // a later ";".
    if (c == '"') c = '\'';
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    operand += c;
  }
  return operand + "\"";
}

// A ";" outside double quotes.
bool HasOperationEnd(std::string_view text) {
  // Tracks quotes as NextQuotedEPDOperation does, so whenever this returns true that function
  // finds an operation to cut off.
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == ';' && !quoted) return true;
  }
  return false;
}

std::string SquareName(int file, int rank) { return {char('a' + file - 1), char('0' + rank)}; }

} // namespace

void FEN4Board(std::string& text, const TLetters& letters, TFenPosition& position) {
  position.Board = TBoard{};
  position.Info = TPositionInfo{};
  position.FirstPly = 0;

  int s = 0; // a8 = 0 ... h1 = 63
  for (char c : settings::NextWord(text)) {
    if (c == '/') {
      // Rounds up to the start of the next rank, so a short rank leaves its remaining squares
      // empty: 5 becomes 8, while 8, after a full rank, stays 8.
      s = (s + 7) / 8 * 8;
    } else if (c >= '1' && c <= '8') {
      s += c - '0';
    } else {
      // Squares past h1 are dropped, which keeps the board access in range when the placement is
      // too long.
      if (s < 64) {
        const uint8_t piece = PieceOfLetter(letters, c);
        // An unknown letter places nothing but still uses up its square, so the pieces after it
        // keep their places.
        if (piece != 0) {
          const bool white = c >= 'A' && c <= 'Z';
          // Files and ranks count from 1: index 12 gives file 5, rank 7 (e7).
          position.Board.At(s % 8 + 1, 8 - s / 8) = TBoardCell{piece, uint8_t(white ? White : Black), 0, 0};
        }
      }
      ++s;
    }
  }

  // A missing or unknown side ends up as white; a plain "B" is tried last, for texts that do not
  // use the custom letters.
  const std::string side = settings::UpperText(settings::NextWord(text));
  // The side is written as the custom colour letter; a white letter B must stay white.
  bool black = false;
  if (side.size() == 1 && side[0] == ColorLetter(letters, Black))
    black = true;
  else if (side.size() == 1 && side[0] == ColorLetter(letters, White))
    black = false;
  else
    black = side == "B";
  position.FirstPly = black ? 1 : 0;

  for (char c : settings::NextWord(text)) {
    switch (c) {
    case 'K': position.Info.WhiteCastling |= csKingSide; break;
    case 'Q': position.Info.WhiteCastling |= csQueenSide; break;
    case 'k': position.Info.BlackCastling |= csKingSide; break;
    case 'q': position.Info.BlackCastling |= csQueenSide; break;
    default: break;
    }
  }

  ParseSquare(settings::NextWord(text), position.Info.EnPassantFile, position.Info.EnPassantRank);
}

// Works on a copy, as each step takes its words off the front. Missing counters read as 0 and 1,
// so text with only four fields is accepted.
bool FENBoard(const std::string& text, const TLetters& letters, TFenPosition& position) {
  std::string rest = settings::CutText(text);
  FEN4Board(rest, letters, position);
  position.Info.HalfMoves = HalfMoveClockOf(settings::NextWord(rest));
  return AddMoveNumber(position, settings::NextWord(rest));
}

std::string NextQuotedEPDOperation(std::string& text) {
  text = settings::TrimLeft(text);
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"') quoted = !quoted;
    if (text[i] == ';' && !quoted) {
      // Copied out before text is overwritten with the remainder.
      std::string operation = text.substr(0, i);
      text = settings::TrimLeft(std::string_view(text).substr(i + 1));
      return operation;
    }
  }
  std::string operation = std::move(text);
  text.clear();
  return operation;
}

bool EPDBoard(const std::string& line, const TLetters& letters, TFenPosition& position, TEpdFields& fields) {
  std::string rest = settings::CutText(line);
  FEN4Board(rest, letters, position);
  fields = TEpdFields{};
  bool ok = true;
  // Stops after the last ";" outside quotes, which leaves the trailing text for Event: c0 "a;b";
  // Open gives the comment a;b and the event Open.
  while (HasOperationEnd(rest)) {
    std::string operation = NextQuotedEPDOperation(rest);
    // Takes the opcode off, so operation then holds just the operand. Opcodes not handled below
    // are skipped.
    const std::string opcode = settings::UpperText(settings::NextWord(operation));
    if (opcode == "HMVC") {
      position.Info.HalfMoves = HalfMoveClockOf(Unquoted(operation));
    } else if (opcode == "FMVN") {
      // The call stands before ok so that an earlier failure cannot short-circuit it.
      ok = AddMoveNumber(position, Unquoted(operation)) && ok;
    } else if (opcode == "C0") {
      fields.Comment = Unquoted(operation);
    } else if (opcode == "V0") {
      fields.Opening = Unquoted(operation);
    } else if (opcode == "ECO") {
      fields.Eco = Unquoted(operation);
    }
  }
  fields.Event = settings::TrimBoth(rest);
  return ok;
}

std::string BoardForsyth(const TBoard& board, const TLetters& letters) {
  std::string text;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const TBoardCell& cell = board.At(file, rank);
      // Piece codes run from 1 to 6; a cell with any other code is written as empty.
      if (cell.Piece == 0 || cell.Piece > 6) {
        ++empty;
        continue;
      }
      // The run of empty squares goes out before the piece that ends it. A lone white king on file
      // 5 gives "4K3" with English letters, the 3 coming from the check after the loop.
      if (empty > 0) text += char('0' + empty);
      empty = 0;
      const char letter = PieceLetter(letters, cell.Piece);
      text += cell.Colour == White ? letter : LowerCaseLetter(letter);
    }
    if (empty > 0) text += char('0' + empty);
    if (rank > 1) text += '/';
  }
  return text;
}

std::string BoardFEN4(const TBoard& board, const TPositionInfo& info, int side, const TLetters& letters) {
  std::string castling;
  if (info.WhiteCastling & csKingSide) castling += 'K';
  if (info.WhiteCastling & csQueenSide) castling += 'Q';
  if (info.BlackCastling & csKingSide) castling += 'k';
  if (info.BlackCastling & csQueenSide) castling += 'q';
  // With nothing here, a reader would take the next word for the castling rights.
  if (castling.empty()) castling = "-";
  const bool enPassant = info.EnPassantFile >= 1 && info.EnPassantFile <= 8 && info.EnPassantRank >= 1 &&
                         info.EnPassantRank <= 8;
  return BoardForsyth(board, letters) + " " + LowerCaseLetter(ColorLetter(letters, side & 1)) + " " + castling +
         " " + (enPassant ? SquareName(info.EnPassantFile, info.EnPassantRank) : "-");
}

// The number undoes AddMoveNumber: first ply 23 gives (23 + 2) / 2 = 12 with Black to move.
std::string BoardStartFEN(const TBoard& board, const TPositionInfo& info, int firstPly, const TLetters& letters) {
  return BoardFEN4(board, info, firstPly % 2, letters) + " " + std::to_string(info.HalfMoves) + " " +
         std::to_string((firstPly + 2) / 2);
}

// currentPly is the last ply played, so side and number belong to the one after it: -1 gives White
// at move 1, 0 Black at move 1, 1 White at move 2.
std::string BoardCurrentFEN(const TBoard& board, const TPositionInfo& info, int currentPly,
                            const TLetters& letters) {
  return BoardFEN4(board, info, (currentPly + 1) % 2, letters) + " " + std::to_string(info.HalfMoves) + " " +
         std::to_string((currentPly + 3) / 2);
}

std::string BoardEPD(const TBoard& board, const TPositionInfo& info, int currentPly, const TLetters& letters,
                     const TEpdExtras& extras) {
  std::string line = BoardFEN4(board, info, (currentPly + 1) % 2, letters);
  // Each part is checked on its own, so a shorter one may still go in after a longer one was left
  // out.
  auto add = [&line](const std::string& part) {
    if (line.size() + part.size() <= kEpdLineMax) line += part;
  };
  if (!extras.Comment.empty()) add(" c0 " + Quoted(std::string_view(extras.Comment).substr(0, 80)) + ";");
  if (!extras.Eco.empty()) add(" eco " + extras.Eco + ";");
  // Up to ply 0 the move number is 1, which EPDBoard assumes when fmvn is absent.
  if (currentPly > 0) add(" fmvn " + std::to_string((currentPly + 3) / 2) + ";");
  if (info.HalfMoves > 0) add(" hmvc " + std::to_string(info.HalfMoves) + ";");
  if (extras.LastStatus == msResign) add(" resign;");
  if (!extras.Opening.empty()) add(" v0 " + Quoted(extras.Opening) + ";");
  if (!extras.Event.empty()) {
    // The event is the text after the last ";": one inside it would cut it.
    std::string event = extras.Event;
    for (char& c : event)
      if (c == ';' || c == '\r' || c == '\n') c = ' ';
    add(" " + event);
  }
  return line;
}

std::vector<std::string> PositionListItems(const std::vector<std::string>& lines) {
  std::vector<std::string> items;
  items.reserve(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) items.push_back(std::to_string(i + 1) + ". " + lines[i]);
  return items;
}

} // namespace game
