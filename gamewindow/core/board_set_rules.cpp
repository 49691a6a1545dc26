/*
 * Translates between a position record with its first ply and the plain values of a dialog. The
 * two directions must stay mirror images: castling bit 2 is the king's side and bit 1 the queen's,
 * and a ply is twice the move number less one, plus the colour.
 */
#include "gamewindow/core/board_set_rules.h"

#include <algorithm>

#include "game/core/game_status.h"
#include "game/core/move_parser.h"
#include "settings/strings/number_text.h"

namespace gamewindow {

namespace {
// Game states the status radio group stands for, by item.
constexpr std::uint8_t kStatusOfItem[] = {msNormal, msDrawAgreed, msResign};
// The edits hold at most three digits; nothing larger can be typed.
constexpr int kMostMoves = 999;
} // namespace

TBoardSetValues BoardSetValuesFor(int firstPly, const TPositionInfo& info) {
  TBoardSetValues v;
  v.WhiteKing = (info.WhiteCastling & 2) != 0;
  v.WhiteQueen = (info.WhiteCastling & 1) != 0;
  v.BlackKing = (info.BlackCastling & 2) != 0;
  v.BlackQueen = (info.BlackCastling & 1) != 0;
  // A negative first ply counts as 0. Ply 5 gives player 1 and move 3, which ApplyBoardSetValues
  // turns back into 2 * 2 + 1 = 5.
  v.FirstPlayer = std::max(firstPly, 0) % 2;
  v.FirstMove = std::to_string(std::max(firstPly, 0) / 2 + 1);
  if (info.EnPassantFile != 0 || info.EnPassantRank != 0)
    v.EnPassant = SquareText(MakeInterfaceSquare(info.EnPassantFile, info.EnPassantRank));
  v.FiftyMoves = std::to_string(info.HalfMoves);
  // Any status but these two shows as item 0 and is therefore written back as msNormal.
  v.Status = info.Status == msDrawAgreed ? 1 : info.Status == msResign ? 2 : 0;
  return v;
}

void ApplyBoardSetValues(const TBoardSetValues& values, std::int16_t& firstPly, TPositionInfo& info) {
  // Clamping before the arithmetic keeps the ply within 16 bits: move 999 with black to move gives
  // 1997.
  const int move = std::clamp(settings::TextToIntDef(values.FirstMove, 1), -kMostMoves, kMostMoves);
  firstPly = std::int16_t(std::max((move - 1) * 2, 0) + (values.FirstPlayer == 1 ? 1 : 0));
  info.WhiteCastling = std::uint8_t((values.WhiteKing ? 2 : 0) + (values.WhiteQueen ? 1 : 0));
  info.BlackCastling = std::uint8_t((values.BlackKing ? 2 : 0) + (values.BlackQueen ? 1 : 0));
  game::ParseSquare(values.EnPassant, info.EnPassantFile, info.EnPassantRank);
  info.HalfMoves = std::int16_t(std::clamp(settings::TextToIntDef(values.FiftyMoves, 0), 0, kMostMoves));
  // The range test protects the table index, so a value such as -1 gives msNormal.
  info.Status = values.Status >= 0 && values.Status <= 2 ? kStatusOfItem[values.Status] : std::uint8_t(msNormal);
}

// The range is tested before the cast, which would otherwise wrap 256 round to status 0.
bool StatusEndsGame(int status) { return status >= 0 && status <= 255 && game::IsFinalStatus(uint8_t(status)); }

} // namespace gamewindow
