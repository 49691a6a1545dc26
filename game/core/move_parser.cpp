/*
 * Finds the one legal move a text names by filling a pattern and narrowing it against the list of
 * legal moves. ParseMove trims marks, splits the text into origin and destination, and hands them
 * to ParseDestination and ParseOrigin; each reading of the origin ends in MatchLegalMove. The
 * pattern is shared working space: the destination must be in it before an origin is tried,
 * because a failed try resets only the piece and origin fields. Castling is the exception,
 * recognised from its text alone.
 */
#include "game/core/move_parser.h"

#include "platform/path_text.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

bool IsDigitOrLetter(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The equality test comes first, so the modes only add files to it. With fileSide, p = 5 accepts 5
// to 8 and p = 1 accepts 1 to 4; with filePair, p = 3 accepts 3 and 6.
bool FileMatches(uint8_t f, uint8_t p, TFileMode mode) {
  if (p == 0 || f == p) return true;
  if (mode == fileSide) return p + 1 <= f && f <= p + 3;
  if (mode == filePair) return f == 9 - p;
  return false;
}

// Files of the descriptive names, exact.
struct FileName {
  const char* name;
  uint8_t file;
};
constexpr FileName kFileNames[] = {{"QR", 1}, {"QN", 2}, {"QKT", 2}, {"QB", 3}, {"Q", 4}, {"K", 5},
                                   {"KB", 6}, {"KN", 7}, {"KKT", 7}, {"KR", 8}};

// "R", "N"/"KT", "B" alone: the distance from the edge, 1 to 3.
uint8_t PairFileOf(const std::string& name) {
  if (name == "R") return 1;
  if (name == "N" || name == "KT") return 2;
  if (name == "B") return 3;
  return 0;
}

bool ParseDestination(const std::string& text, TMoveRecord& pattern, uint8_t& captured, TFileMode& toMode,
                      const TParsePosition& position, uint8_t notation) {
  captured = 0;
  toMode = fileExact;
  if (notation == kAlgebraicInput) {
    ParseSquare(text, pattern.ToFile, pattern.ToRank);
    return pattern.ToFile != 0;
  }
  uint8_t piece = 0;
  ParseDescriptiveSquare(text, position, piece, pattern.ToFile, pattern.ToRank, toMode);
  captured = piece;
  // A destination that named nothing would match every move's destination, so it counts as a
  // failure.
  return piece != 0 || pattern.ToFile != 0 || pattern.ToRank != 0;
}

bool ParseOrigin(const std::string& origin, TMoveRecord& pattern, uint8_t captured, TFileMode toMode,
                 const TParsePosition& position, uint8_t notation) {
  const std::string pawn(1, PieceLetter(position.Letters, ptPawn));
  const bool lenient = !position.GameFile;
  auto attempt = [&](const std::string& text, bool withPiece) {
    return MatchOrigin(text, withPiece, pattern, captured, toMode, position, notation);
  };
  // A bare square is a pawn move first. Only a typed move falls back to any piece, so a typed f3
  // can mean a knight's move when no single pawn move reaches f3.
  if (origin.empty()) return attempt(pawn, true) || (lenient && attempt("", false));
  const char first = origin[0];
  // A small a to h is a file before it is a piece: in bxc3 the b is tried as a pawn's file, then
  // as any piece's file, and only for a typed move as the bishop. In g1f3 the pawn try fails and
  // the second one finds the piece on g1.
  if (first >= 'a' && first <= 'h')
    return attempt(pawn + origin, true) || attempt(origin, false) || (lenient && attempt(origin, true));
  // Any other first character is a piece letter first. A capital A to H may still be a file, but
  // in a game file only when it is no piece letter: with the built-in letters E2 is then a square,
  // while B stays the bishop.
  if (attempt(origin, true)) return true;
  const char upper = UpperLetter(first);
  const bool letterIsPiece = PieceOfLetter(position.Letters, first) != 0;
  return upper >= 'A' && upper <= 'H' && (lenient || !letterIsPiece) && attempt(origin, false);
}

// A promotion piece written straight after the last rank (h8Q, exd1n, e7e8q), as many
// programs write it; its letter follows a rank digit, so it cannot be a file.
uint8_t SplitAttachedPromotion(std::string& text, const TLetters& letters) {
  if (text.size() < 3) return 0;
  const char rank = text[text.size() - 2];
  // The character before the last must be a last-rank digit, so Nf3 is left alone while exd1n
  // gives the knight and leaves exd1.
  if (rank != '1' && rank != '8') return 0;
  const uint8_t piece = PieceOfLetter(letters, text.back());
  if (piece != ptQueen && piece != ptRook && piece != ptBishop && piece != ptKnight) return 0;
  text.pop_back();
  return piece;
}

// Whether the pawn of the pattern can promote to piece (never a king or a pawn).
bool HasPromotionMove(const TMoveRecord& pattern, uint8_t piece, const TMoveRecord* hints) {
  // All four square fields are compared, which works because MatchLegalMove has already completed
  // the pattern from the list.
  for (const TMoveRecord* m = hints; m != nullptr && m->Piece != 0; ++m)
    if (m->Special == mkPromotion && m->Piece == piece && m->FromFile == pattern.FromFile &&
        m->FromRank == pattern.FromRank && m->ToFile == pattern.ToFile && m->ToRank == pattern.ToRank)
      return true;
  return false;
}

} // namespace

uint8_t PieceOfText(const TLetters& letters, const std::string& text) {
  if (text.size() == 2 && UpperLetter(text[0]) == 'K' && UpperLetter(text[1]) == 'T') return ptKnight;
  if (text.size() == 1) return PieceOfLetter(letters, text[0]);
  return 0;
}

uint8_t StripLeadingPiece(const TLetters& letters, std::string& text) {
  // KT must be tested before single letters, or the K would be taken as a king and a lone T left
  // behind.
  if (text.size() >= 2 && UpperLetter(text[0]) == 'K' && UpperLetter(text[1]) == 'T') {
    text.erase(0, 2);
    return ptKnight;
  }
  if (text.empty()) return 0;
  const uint8_t piece = PieceOfLetter(letters, text[0]);
  if (piece != 0) text.erase(0, 1);
  return piece;
}

bool StripSuffix(const std::string& suffix, std::string& text) {
  // The sizes are unsigned: without this test the subtraction below would wrap for a text shorter
  // than the suffix.
  if (text.size() < suffix.size()) return false;
  if (!platform::EqualsIgnoreCase(std::string_view(text).substr(text.size() - suffix.size()), suffix)) return false;
  text.resize(text.size() - suffix.size());
  return true;
}

void ParseSquare(const std::string& text, uint8_t& file, uint8_t& rank) {
  file = 0;
  rank = 0;
  if (text.size() != 2) return;
  const char letter = UpperLetter(text[0]);
  if (letter < 'A' || letter > 'H' || text[1] < '1' || text[1] > '8') return;
  // 64 is one below the code of 'A', so A gives 1 and H gives 8.
  file = uint8_t(letter - 64);
  rank = uint8_t(text[1] - '0');
}

// The list of legal moves is not consulted, so true says only that the text is a castling text.
// White's O-O gives the king from file 5 to file 7 on rank 1.
bool ParseCastling(const std::string& text, TMoveRecord& pattern, uint8_t sideToMove) {
  const std::string upper = settings::UpperText(text);
  uint8_t toFile = 0;
  if (upper == "O-O-O" || text == "0-0-0")
    toFile = 3;
  else if (upper == "O-O" || text == "0-0")
    toFile = 7;
  else
    return false;
  const uint8_t rank = sideToMove == White ? 1 : 8;
  pattern.Piece = ptKing;
  pattern.FromFile = 5;
  pattern.FromRank = rank;
  pattern.ToFile = toFile;
  pattern.ToRank = rank;
  return true;
}

// Reads a piece, a square or both. KB3 is no piece, so the whole word becomes the location: file
// 6, rank 3 for White. QN is a knight with a side, files 1 to 4. R/KB1 is a rook standing on file
// 6, rank 1.
void ParseDescriptiveSquare(const std::string& text, const TParsePosition& position, uint8_t& piece,
                            uint8_t& file, uint8_t& rank, TFileMode& fileMode) {
  std::string piecePart = text;
  std::string location;
  const std::size_t slash = text.rfind('/');
  const bool hasLocation = slash != std::string::npos;
  if (hasLocation) {
    piecePart = text.substr(0, slash);
    location = text.substr(slash + 1);
  }
  piece = PieceOfText(position.Letters, piecePart);
  file = 0;
  rank = 0;
  fileMode = fileExact;
  bool sideQualified = false;
  if (piece == 0) {
    std::string rest = piecePart;
    const uint8_t first = StripLeadingPiece(position.Letters, rest);
    const uint8_t second = first != 0 ? PieceOfText(position.Letters, rest) : 0;
    if (second != 0) {
      sideQualified = true;
      switch (first) {
      case ptKing: file = 5; fileMode = fileSide; break;
      case ptQueen: file = 1; fileMode = fileSide; break;
      case ptRook: file = 1; fileMode = filePair; break;
      case ptBishop: file = 3; fileMode = filePair; break;
      default: file = 2; fileMode = filePair; break;
      }
      piece = second;
    } else if (!hasLocation) {
      location = piecePart; // the stripped letters stay part of the square's name
    }
  }
  if (!location.empty()) {
    const char last = location.back();
    if (last >= '1' && last <= '8') {
      const int digit = last - '0';
      // Each side counts ranks from its own edge, so Black's K4 is rank 5.
      rank = uint8_t(position.SideToMove == Black ? 9 - digit : digit);
      location.pop_back();
    }
  }
  const std::string name = settings::UpperText(location);
  for (const FileName& entry : kFileNames) {
    if (name == entry.name) {
      file = entry.file;
      return;
    }
  }
  // A bare N names both files 2 and 7. A side given with the piece settles which: the king's side
  // (file 5) takes 9 - 2 = 7, otherwise it is 2.
  if (const uint8_t pair = PairFileOf(name)) {
    if (sideQualified) {
      file = file == 5 ? uint8_t(9 - pair) : pair;
      fileMode = fileExact;
    } else {
      file = pair;
      fileMode = filePair;
    }
  }
}

int MatchLegalMove(TMoveRecord& pattern, uint8_t captured, TFileMode fromMode, TFileMode toMode,
                   const TMoveRecord* hints) {
  // A pawn reaching the last rank is listed four times, once for each promotion; the
  // queen promotion stands for them. Pawn moves are compared only with pawn moves, and
  // other pieces never with a promotion.
  const bool pawn = pattern.Piece == ptPawn;
  int count = 0;
  const TMoveRecord* found = nullptr;
  if (hints == nullptr) return 0;
  const uint8_t toFile = pattern.ToFile;
  const uint8_t toRank = pattern.ToRank;
  const bool exactSquare = toFile != 0 && toRank != 0 && toMode == fileExact;
  for (const TMoveRecord* m = hints; m->Piece != 0; ++m) {
    // The destination first: it rules out most moves.
    if (exactSquare) {
      // The two differences joined are zero only when file and rank both agree.
      if (((m->ToFile ^ toFile) | (m->ToRank ^ toRank)) != 0) continue;
    } else {
      if (toRank != 0 && m->ToRank != toRank) continue;
      if (!FileMatches(m->ToFile, toFile, toMode)) continue;
    }
    const bool promotion = m->Special == mkPromotion;
    // A promotion entry carries the new piece in Piece, not the pawn. A pattern with Piece 0 skips
    // both tests, so a promotion counts four times and is not unique; trying the origin as a pawn
    // resolves it.
    if (pawn) {
      if (promotion ? m->Piece != ptQueen : m->Piece != ptPawn) continue;
    } else if (pattern.Piece != 0) {
      if (promotion || m->Piece != pattern.Piece) continue;
    }
    if (!FileMatches(m->FromFile, pattern.FromFile, fromMode)) continue;
    if (pattern.FromRank != 0 && m->FromRank != pattern.FromRank) continue;
    if (captured != 0 && m->Captured != captured) continue;
    ++count;
    found = m;
  }
  // Only a unique match touches the pattern. After none or several, the destination fields are
  // still as parsed and the next origin try can use them. For a promotion Piece becomes the queen,
  // which ParseMove relies on.
  if (count == 1) {
    pattern.Piece = found->Piece;
    pattern.FromFile = found->FromFile;
    pattern.FromRank = found->FromRank;
    pattern.ToFile = found->ToFile;
    pattern.ToRank = found->ToRank;
  }
  return count;
}

bool MatchOrigin(const std::string& text, bool withPiece, TMoveRecord& pattern, uint8_t captured,
                 TFileMode toMode, const TParsePosition& position, uint8_t descriptiveInput) {
  // Clears what an earlier failed try left behind; the destination fields stay.
  pattern.Piece = 0;
  pattern.FromFile = 0;
  pattern.FromRank = 0;
  TFileMode fromMode = fileExact;
  if (descriptiveInput == kDescriptiveInput) {
    ParseDescriptiveSquare(text, position, pattern.Piece, pattern.FromFile, pattern.FromRank, fromMode);
  } else {
    std::string rest = text;
    if (withPiece) {
      pattern.Piece = StripLeadingPiece(position.Letters, rest);
      if (pattern.Piece == 0) return false;
    }
    // What remains is a whole square, a file or rank that tells pieces apart (the b of Nbd2, the 1
    // of R1e2), or nothing; longer rests are refused.
    if (rest.size() == 2) {
      ParseSquare(rest, pattern.FromFile, pattern.FromRank);
      if (pattern.FromFile == 0) return false;
    } else if (rest.size() == 1) {
      const char c = UpperLetter(rest[0]);
      if (c >= 'A' && c <= 'H')
        pattern.FromFile = uint8_t(c - 64);
      else if (c >= '1' && c <= '8')
        pattern.FromRank = uint8_t(c - '0');
      else
        return false;
    } else if (!rest.empty()) {
      return false;
    }
  }
  return MatchLegalMove(pattern, captured, fromMode, toMode, position.Hints) == 1;
}

bool ParseMove(const std::string& input, TMoveRecord& pattern, const TParsePosition& position,
               uint8_t& descriptiveInput) {
  // Trailing signs go first: Nf3+! becomes Nf3, and e8(Q) becomes e8(Q without its closing
  // bracket.
  std::string text = input;
  while (!text.empty() && !IsDigitOrLetter(text.back())) text.pop_back();
  StripSuffix("CH", text);
  // Must come before the split below, which would cut O-O at its hyphen.
  if (ParseCastling(text, pattern, position.SideToMove)) return true;
  // The final full stop of e.p. is already trimmed, hence the suffix E.P without one.
  if (!StripSuffix("EP", text)) StripSuffix("E.P", text);

  uint8_t promotion = 0;
  bool named = false;
  for (char mark : {'=', '('}) {
    if (text.find(mark) != std::string::npos) {
      // If no piece can be read after the mark, promotion stays 0 while named is set, and the move
      // is refused at the end.
      const std::string piece = settings::SplitLast(text, mark);
      promotion = PieceOfText(position.Letters, piece);
      named = true;
      break;
    }
  }
  // Must happen before the split: e7e8q would otherwise end in the destination 8q.
  if (!named && position.GameFile) {
    promotion = SplitAttachedPromotion(text, position.Letters);
    named = promotion != 0;
  }

  std::string origin;
  std::string destination;
  bool split = false;
  for (char separator : {'-', 'x', 'X'}) {
    if (text.find(separator) != std::string::npos) {
      destination = text;
      origin = settings::SplitFirst(destination, separator);
      split = true;
      break;
    }
  }
  if (!split) {
    // Without a separator the last two characters are the destination: g1f3 splits into g1 and f3,
    // and e4 has no origin.
    if (text.size() < 3) {
      destination = text;
    } else {
      destination = text.substr(text.size() - 2);
      origin = text.substr(0, text.size() - 2);
    }
  }

  auto tryNotation = [&](uint8_t notation) {
    uint8_t captured = 0;
    TFileMode toMode = fileExact;
    return ParseDestination(destination, pattern, captured, toMode, position, notation) &&
           ParseOrigin(origin, pattern, captured, toMode, position, notation);
  };
  if (position.GameFile) {
    if (!tryNotation(kAlgebraicInput)) return false;
  } else if (!tryNotation(descriptiveInput)) {
    descriptiveInput = descriptiveInput == kAlgebraicInput ? kDescriptiveInput : kAlgebraicInput;
    if (!tryNotation(descriptiveInput)) {
      // Both notations failed, so this second switch restores the caller's choice.
      descriptiveInput = descriptiveInput == kAlgebraicInput ? kDescriptiveInput : kAlgebraicInput;
      return false;
    }
  }
  // A queen's own move also has ptQueen in the pattern, so the list decides: e8=N needs a knight
  // promotion between the same squares. Without a named piece the queen stands.
  if (named) {
    // A named piece must turn a pawn's queen promotion into another one.
    if (promotion == 0 || pattern.Piece != ptQueen || !HasPromotionMove(pattern, promotion, position.Hints)) return false;
    pattern.Piece = promotion;
  }
  return true;
}

} // namespace game
