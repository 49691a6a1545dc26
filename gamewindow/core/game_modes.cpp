/*
 * Derives labels, turns, engine strength and start checks from the game state and player mode,
 * without storing anything. Sides follow the parity of the ply: even plies are white's, odd ones
 * black's.
 */
#include "gamewindow/core/game_modes.h"

namespace gamewindow {

int ModeLabelMessage(TGameState state, TPlayerMode mode, bool gameOver) {
  if (gameOver) return kMsgGameOverLabel;
  // The comparison relies on the enum order: states up to gsAnalyse have their own label, while
  // play and hint fall through to the player mode.
  if (state <= gsAnalyse) return kMsgGameStateLabel + state;
  if (mode >= pmAutoPlay && mode <= pmTwoPlayer) return kMsgPlayerModeLabel + mode;
  return 0;
}

bool ComputersTurn(TGameState state, TPlayerMode mode, int sideToMove) {
  if (state != gsAnalyse && state != gsPlaying && state != gsHint) return false;
  return mode == pmAutoPlay || (mode == pmPlayWhite && sideToMove == Black) ||
         (mode == pmPlayBlack && sideToMove == White);
}

// An even first ply gives pmPlayWhite (2) and an odd one pmPlayBlack (3).
TPlayerMode PlayerModeForUserStart(int firstPly) { return TPlayerMode((firstPly & 1) + pmPlayWhite); }

TStrength StrengthFor(TGameState state, std::int32_t searchDepth, bool useOpeningLib, bool standardStart) {
  TStrength s{};
  // The engine clamps the depth; the product only has to stay inside 16 bits.
  const std::int32_t depth = searchDepth < 0 ? 0 : (searchDepth > 23 ? 23 : searchDepth);
  // The book limit counts plies, two for each level of depth, so depth 10 allows 20. Analysis uses
  // no book, nor does a game from a special position.
  s.BookDepth = std::int16_t(useOpeningLib && standardStart && state != gsAnalyse ? 2 * depth : 0);
  s.Depth = std::int16_t(state == gsAnalyse ? 23 : depth);
  return s;
}

int CheckStartPosition(const TBoard& board, const TPositionInfo& info, int firstPly) {
  const int file = info.EnPassantFile, rank = info.EnPassantRank;
  bool enPassantOk = file == 0 && rank == 0;
  if (!enPassantOk && file >= 1 && file <= 8) {
    auto pawnOf = [&](int r, uint8_t colour) {
      const TBoardCell& c = board.At(file, r);
      return c.Piece == ptPawn && c.Colour == colour;
    };
    // The target lies behind a pawn that has just advanced two squares: rank 3 needs black to move
    // and a white pawn on rank 4, and rank 6 is the mirror case.
    if (rank == 3 && (firstPly & 1) == 1 && pawnOf(4, White)) enPassantOk = true;
    if (rank == 6 && (firstPly & 1) == 0 && pawnOf(5, Black)) enPassantOk = true;
  }
  if (!enPassantOk) return kMsgBadEnPassant;
  if (info.HalfMoves > firstPly) return kMsgBadHalfMoves;
  return 0;
}

bool BoardTurnsFor(TPlayerMode mode, bool rotated) {
  return (mode == pmPlayWhite && rotated) || (mode == pmPlayBlack && !rotated);
}

} // namespace gamewindow
