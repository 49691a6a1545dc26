// EngineInit with any board and position information, then the move list, a few moves
// made and taken back, the game state and a short think.
#include <cstring>

#include "tests/fuzz/support/fuzz_engine.h"
#include "tests/fuzz/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Picker in(fuzz::AsText(data, size));
  TBoard board{};
  for (int file = 1; file <= 8; ++file)
    for (int rank = 1; rank <= 8; ++rank) {
      const uint8_t b = in.Byte();
      // Mostly empty squares, with every type code 0..7 and a stray colour possible.
      if ((b & 0xC0) == 0) continue;
      board.At(file, rank).Piece = b & 7;
      board.At(file, rank).Colour = (b >> 3) & 3;
    }
  TPositionInfo info{};
  info.WhiteCastling = in.Byte() & 7;
  info.BlackCastling = in.Byte() & 7;
  info.EnPassantFile = in.Byte() % 10;
  info.EnPassantRank = in.Byte() % 10;
  info.HalfMoves = int16_t(in.Byte() * 3);
  const uint8_t side = in.Byte() & 1;
  const uint8_t flags = in.Byte();

  fuzz::StartEngine();
  if (EngineInit(&board, &info) != 0) return 0;
  EngineSetSide(side);
  EngineSetBookDepth(0);
  // The game only checks the position when the user asks it to (ValidateBoard).
  if ((flags & 1) && !EngineValidatePosition()) return 0;

  TMoveRecord moves[129];
  const int count = fuzz::ListLegalMoves(moves, 128);
  int16_t halfMoves = 0, mateIn = 0;
  EngineGameState(halfMoves, mateIn);
  if (count > 0) {
    TMoveRecord move = moves[in.Byte() % count];
    if (EngineMakeMove(move) == fmFound) {
      EngineGameState(halfMoves, mateIn);
      TMoveRecord last{};
      EngineLastMove(last);
      EngineTakeBack(move);
    }
  }
  TMoveRecord opponent[129];
  EngineListOpponentMoves(TMoveRecord{}, opponent, 128);
  SufficientMaterial();
  if (fuzz::ThinkBriefly(int16_t(1 + (flags >> 1) % 3))) {
    int16_t score = 0;
    TMoveRecord line[25];
    EngineBestLine(score, line, 24);
    EngineGameState(halfMoves, mateIn);
  }
  EngineDone();
  return 0;
}
