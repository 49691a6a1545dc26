/*
 * Answers questions about a position by walking its legal-move lists, each closed by a record
 * whose Piece is 0; a null list counts as empty. The square queries share AnyMove and compare
 * packed squares, e4 being 5 + 4 x 256 = 1029. Highlighting writes to the board, disambiguation
 * writes to the move after trying patterns with MatchLegalMove, and the draw answer weighs
 * material and a recorded score.
 */
#include "game/core/move_hints.h"

#include "game/core/game_status.h"
#include "game/core/move_parser.h"

namespace game {

namespace {

uint16_t ToSquare(const TMoveRecord& m) { return MakeInterfaceSquare(m.ToFile, m.ToRank); }
uint16_t FromSquare(const TMoveRecord& m) { return MakeInterfaceSquare(m.FromFile, m.FromRank); }
uint16_t ExtraSquare(const TMoveRecord& m) { return MakeInterfaceSquare(m.ExtraFromFile, m.ExtraFromRank); }

template <typename Test>
bool AnyMove(const TMoveRecord* hints, Test test) {
  for (const TMoveRecord* m = hints; m != nullptr && m->Piece != 0; ++m)
    if (test(*m)) return true;
  return false;
}

void MarkVictims(TBoard& board, const TMoveRecord* hints, uint8_t highlight) {
  for (const TMoveRecord* m = hints; m != nullptr && m->Piece != 0; ++m) {
    if (!m->Captures) continue;
    // A pawn going from e5 to d6 en passant takes the pawn on d5, so the Extra fields and not the
    // target give the victim.
    const uint16_t victim = m->Special == mkEnPassant ? ExtraSquare(*m) : ToSquare(*m);
    const int file = victim & 0xFF, rank = victim >> 8;
    if (file >= 1 && file <= 8 && rank >= 1 && rank <= 8) board.At(file, rank).Highlight = highlight;
  }
}

} // namespace

void SetHighlights(TBoard& board, const TMoveRecord* moverHints, const TMoveRecord* opponentHints) {
  // Old marks go first, because MarkVictims only sets marks and would leave those of the previous
  // position standing.
  for (auto& column : board.Cells)
    for (auto& cell : column) cell.Highlight = hlNone;
  MarkVictims(board, moverHints, hlAttacked);
  MarkVictims(board, opponentHints, hlInJeopardy);
}

// En passant counts here for the square of the pawn taken, in IsPlainMoveTo for the square landed
// on.
bool IsMoveTo(const TMoveRecord& move, uint16_t square) {
  return (move.Special == mkOrdinary && ToSquare(move) == square) ||
         (move.Special == mkEnPassant && ExtraSquare(move) == square);
}

bool IsPlainMoveTo(const TMoveRecord& move, uint16_t square) {
  return (move.Special == mkOrdinary || move.Special == mkEnPassant) && ToSquare(move) == square;
}

bool SquareAttackedBy(const TMoveRecord* hints, uint16_t square) {
  return AnyMove(hints, [square](const TMoveRecord& m) { return IsMoveTo(m, square); });
}

bool SquareReachedBy(const TMoveRecord* hints, uint16_t square) {
  return AnyMove(hints, [square](const TMoveRecord& m) { return IsPlainMoveTo(m, square); });
}

bool SquareInMoveLists(const TMoveRecord* moverHints, const TMoveRecord* opponentHints, uint16_t square) {
  auto starts = [square](const TMoveRecord& m) { return FromSquare(m) == square; };
  return AnyMove(moverHints, starts) || AnyMove(opponentHints, starts);
}

bool EnPassantAvailable(const TMoveRecord* moverHints) {
  return AnyMove(moverHints, [](const TMoveRecord& m) { return m.Special == mkEnPassant; });
}

int16_t MaterialOf(const TBoard& board, int colour) {
  // Indexed by piece code; codes 0 and 1 weigh nothing. A rook and two pawns make 5 + 2 = 7.
  static constexpr int16_t kValues[7] = {0, 0, 9, 5, 3, 3, 1};
  int16_t total = 0;
  for (const auto& column : board.Cells)
    for (const TBoardCell& cell : column)
      if (cell.Piece >= 1 && cell.Piece <= 6 && cell.Colour == colour) total = int16_t(total + kValues[cell.Piece]);
  return total;
}

// Tries the shortest origin first and stops at the first that fits exactly one legal move. With
// knights on b1 and f3 that both reach d2, no origin finds two moves and file 2 finds one, so
// Ambiguity is 2. A promotion's Piece is the new piece, hence the search as a pawn.
void SetDisambiguation(TMoveRecord& move, const TMoveRecord* moverHints) {
  const bool promotion = move.Special == mkPromotion;
  const uint8_t piece = promotion ? ptPawn : move.Piece;
  auto matches = [&](uint8_t fromFile, uint8_t fromRank) {
    // Built anew for each try, since a unique match fills in the pattern's open fields.
    TMoveRecord pattern{};
    pattern.Piece = piece;
    pattern.FromFile = fromFile;
    pattern.FromRank = fromRank;
    pattern.ToFile = move.ToFile;
    pattern.ToRank = move.ToRank;
    return MatchLegalMove(pattern, 0, fileExact, fileExact, moverHints) == 1;
  };
  const bool pawnCapture = move.Captures && (move.Piece == ptPawn || promotion);
  if (!pawnCapture && matches(0, 0))
    move.Ambiguity = 1;
  else if (matches(move.FromFile, 0))
    move.Ambiguity = 2;
  else if (matches(0, move.FromRank))
    move.Ambiguity = 3;
  else
    move.Ambiguity = 4;
}

bool AcceptsDrawOffer(int playerMode, const TBoard& board, const MoveHistory& history, int firstPly,
                      int currentPly, bool standardStart) {
  if (playerMode == kPlayerModeTwoPlayers) return true;
  if (MaterialOf(board, OtherSide(currentPly)) > MaterialOf(board, SideToMove(currentPly))) return false;
  if (currentPly < firstPly) return false;
  if (currentPly <= 58 && standardStart) return false;
  // Zeroed first because GetPlyMove leaves Score alone when the ply has no entry; the score is
  // then 0 and the offer is accepted.
  TMoveRecord move{};
  history.GetPlyMove(firstPly, currentPly, move);
  if (move.Score > 10) return false;
  return true;
}

} // namespace game
