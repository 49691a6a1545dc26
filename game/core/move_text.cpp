/*
 * Turns move records into text and builds column texts, history plies and the status line on top
 * of that. MoveText does the central work: the closing statuses are settled first, then castling,
 * then squares with the letters and marks of the style. The column, ply and status functions go
 * through it, so a change to its output reaches them too. The lowest bit of a ply is the colour, 0
 * for White.
 */
#include "game/core/move_text.h"

namespace game {

namespace {

// Files and ranks count from 1: file 5, rank 4 gives 'a' + 4 and '0' + 4, so e4.
std::string Square(int file, int rank) { return {char('a' + file - 1), char('0' + rank)}; }

} // namespace

std::string MoveText(const TLetters& letters, int style, const TMoveRecord& move, int side) {
  const bool bareKey = style == nsBareKey;
  // Resignation and agreed draw are tested before Piece, so they give text even when the record
  // names no piece. side is the one resigning, hence 1-0 for Black.
  if (move.Status == msResign) {
    if (style == nsLong) return "Resigns";
    if (bareKey) return {};
    return side == Black ? "1-0" : "0-1";
  }
  if (move.Status == msDrawAgreed) {
    if (style == nsLong) return "Draw";
    if (bareKey) return {};
    return "1/2-1/2";
  }
  if (move.Piece == 0) return {};

  std::string text;
  if (move.Special == mkCastling && !bareKey) {
    text = move.ToFile < move.FromFile ? "o-o-o" : "o-o";
    if (style == nsStandard) text = move.ToFile < move.FromFile ? "O-O-O" : "O-O";
  } else {
    // On a promotion Piece already holds the new piece, so its letter follows the = sign and is
    // left out in front: e7-e8=Q in long style.
    const bool promotion = move.Special == mkPromotion;
    if ((style == nsStandard || style == nsLong) && move.Piece != ptPawn && !promotion)
      text += PieceLetter(letters, move.Piece);
    if (style != nsStandard) {
      text += Square(move.FromFile, move.FromRank);
    } else {
      // 2 adds the file (Nbd2, and also the e of exd5), 3 the rank, 4 the whole square.
      switch (move.Ambiguity) {
      case 4: text += Square(move.FromFile, move.FromRank); break;
      case 3: text += char('0' + move.FromRank); break;
      case 2: text += char('a' + move.FromFile - 1); break;
      default: break;
      }
    }
    if (style == nsStandard || style == nsLong) {
      if (move.Captures)
        text += 'x';
      else if (style == nsLong)
        text += '-';
    }
    text += Square(move.ToFile, move.ToRank);
    if (promotion && !bareKey) {
      text += '=';
      text += PieceLetter(letters, move.Piece);
    }
  }
  if (!bareKey) {
    if (move.Status == msCheck) text += '+';
    if (move.Status == msMate) text += style == nsStandard ? '#' : '*';
  }
  return text;
}

std::string MoveColumnText(const TLetters& letters, int style, const TMoveRecord& move, int side) {
  std::string text = MoveText(letters, style, move, side);
  if (text.empty()) return std::string(9, ' ');
  // Blanks stand in for a missing mark and a missing =Q, so that squares line up: Nf3 grows to six
  // characters and gets three blanks in front, e8=Q+ gets four. The marks +, # and * lie below
  // '0'; the unsigned cast keeps letters above 127 from being taken for one.
  if (static_cast<unsigned char>(text.back()) >= '0') text += ' ';
  if (text.find('=') == std::string::npos) text += "  ";
  if (text.size() < 9) text.insert(0, 9 - text.size(), ' ');
  return text;
}

std::string WorkingMoveText(const TLetters& letters, int notation, const TMoveRecord& move, int side) {
  return MoveText(letters, notation == nsStandard ? nsLong : notation, move, side);
}

std::string ResultText(int form, int winner, uint8_t status) {
  const char* win = winner == White ? "1-0" : "0-1";
  switch (status) {
  case msMate:
  case msTimeExpired:
    return win;
  // The entry of a resignation or agreed draw gets its own text from MoveText, so only the full
  // form gives the result here.
  case msResign:
    return form == kResultFull ? win : "";
  case msStalemate:
  case msFiftyMoves:
  case msRepetition:
  case msNoMaterial:
    return "1/2-1/2";
  case msDrawAgreed:
    return form == kResultFull ? "1/2-1/2" : "";
  default:
    return form == kResultMoveList ? "" : "*";
  }
}

namespace {

std::string PlyText(const TLetters& letters, int style, int ply, const MoveHistory& history, int firstPly,
                    const std::string& resultAfterLast, bool column) {
  if (ply < firstPly) return {};
  if (const THistoryEntry* entry = history.EntryOfPly(firstPly, ply)) {
    return column ? MoveColumnText(letters, style, entry->Move, ply & 1)
                  : MoveText(letters, style, entry->Move, ply & 1);
  }
  // With firstPly 0 and 40 entries the moves are plies 0 to 39 and ply 40 shows the result,
  // unpadded even in a column.
  if (ply == firstPly + history.Count()) return resultAfterLast;
  return {};
}

} // namespace

std::string PlyMoveText(const TLetters& letters, int style, int ply, const MoveHistory& history, int firstPly,
                        const std::string& resultAfterLast) {
  return PlyText(letters, style, ply, history, firstPly, resultAfterLast, false);
}

std::string PlyMoveColumnText(const TLetters& letters, int style, int ply, const MoveHistory& history,
                              int firstPly, const std::string& resultAfterLast) {
  return PlyText(letters, style, ply, history, firstPly, resultAfterLast, true);
}

std::string StatusMoveText(const TLetters& letters, int notation, const MoveHistory& history, int firstPly,
                           int currentPly, const MessageTexts& texts) {
  const THistoryEntry* entry = history.EntryOfPly(firstPly, currentPly);
  if (entry == nullptr) return {};
  // Plies 22 and 23 both give number 12, the first with one dot, the second with three.
  std::string text = std::to_string(currentPly / 2 + 1) + ((currentPly & 1) ? "... " : ". ");
  text += MoveText(letters, notation, entry->Move, currentPly & 1) + "  ";
  switch (entry->Move.Special) {
  case mkEnPassant:
    text += texts.Text(kMsgEnPassant) + " ";
    break;
  case mkCastling:
    text += texts.Text(entry->Move.ExtraFromFile <= 1 ? kMsgCastleQueenSide : kMsgCastleKingSide) + " ";
    break;
  case mkPromotion:
    text += texts.Format(kMsgPromotion, PieceName(texts, entry->Move.Piece)) + " ";
    break;
  default:
    break;
  }
  return text;
}

std::string StatusTypeText(const MessageTexts& texts, int engineStatus) {
  switch (engineStatus) {
  case 1: return texts.Text(kMsgThinking);
  case 2: return texts.Text(kMsgPondering);
  case 3: return texts.Text(kMsgNoMoveFound);
  default: return texts.Text(kMsgEngineIdle);
  }
}

} // namespace game
