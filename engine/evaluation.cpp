/*
 * PrepareEvaluation reads the root board and piece lists and fills the piece-square tables in the
 * engine state, along with the phase, root pawn rows and root score in Evaluation. MoveScore then
 * prices a move from those tables plus the change in pawn rows. It derives the rows of ply Top
 * from those of Top - 1, so the plies must be filled in order from the root. BuildBitCountTables
 * has to run before any of this, because both lookup tables start out as zeros.
 */
#include "engine/evaluation.h"

#include <algorithm>
#include <cstdlib>

#include "engine/board.h"
#include "engine/engine_state.h"

TEvaluationValues Evaluation;

namespace {

// Indexed by a set of files. The largest entries, 64 and 160 for all eight files, still fit a
// byte.
uint8_t BitsTimes8[256];
uint8_t BitsTimes20[256];

const int CentreDistance[8] = {3, 2, 1, 0, 0, 1, 2, 3};
const int TerritoryWeight[8] = {0, 0, 0, 0, 1, 2, 4, 4};
const int PawnRankBonus[8] = {0, 0, 0, 2, 4, 8, 30, 0};
const int PawnFileFactor[8] = {0, 0, 2, 5, 6, 2, 0, 0};
// Indexed by the pawn's rank as its own side counts it.
const int PassedPawnBonus[8] = {0, 0, 10, 20, 40, 60, 70, 0};
constexpr int KingSideCastlingBonus = 32;
constexpr int QueenSideCastlingBonus = 4;

TEngineState& S = EngineState;

int RankOf(int square) { return square >> 4; }
int FileOf(int square) { return square & 15; }
// Rank and file counted from the colour's own side, 0..7: black sees the board turned
// round, so its d-pawn has the value of white's e-pawn.
int RelativeRank(int colour, int square) { return colour == White ? RankOf(square) : 7 - RankOf(square); }
int RelativeFile(int colour, int square) { return colour == White ? FileOf(square) : 7 - FileOf(square); }
// Only the rank is turned for black; the file stays absolute, unlike in RelativeFile. Black's file
// 3 on relative rank 1 is 6 * 16 + 3 = 0x63.
int SquareAt(int colour, int file, int relativeRank) {
  return (colour == White ? relativeRank : 7 - relativeRank) * 16 + file;
}
uint8_t FileBit(int file) { return uint8_t(1u << file); }
// The files next to the given ones.
uint8_t Neighbours(uint8_t files) { return uint8_t((files << 1) | (files >> 1)); }

// Weights and mobility sums are bytes; they saturate rather than wrap.
uint8_t SaturatedByte(int value) { return uint8_t(std::clamp(value, 0, 255)); }

int16_t& Table(int colour, int type, int square) { return S.PieceSquare[colour][type][square]; }

int16_t RowScoreOf(int ply, int colour) { return PawnRowScore(Evaluation.Rows(ply, colour)); }

} // namespace

void BuildBitCountTables() {
  for (int i = 0; i < 256; ++i) {
    const int bits = __builtin_popcount(unsigned(i));
    BitsTimes8[i] = uint8_t(8 * bits);
    BitsTimes20[i] = uint8_t(20 * bits);
  }
}

uint8_t BitCount(uint8_t bits) { return uint8_t(BitsTimes8[bits] / 8); }

int16_t PieceSquareValue(int type, int colour, int square) {
  return int16_t(MaterialValue[type] + S.PieceSquare[colour][type][square]);
}

int16_t PawnRowScore(const TPawnRow& row) {
  // A file is isolated when neither neighbour holds a pawn. Doubled costs 8, isolated 20, and both
  // together 40 more: Files 0x0B with Doubled 0x08 leaves 0x08 isolated, giving -(8 + 20 + 40) =
  // -68.
  const uint8_t isolated = uint8_t(row.Files & ~Neighbours(row.Files));
  return int16_t(-(BitsTimes8[row.Doubled] + BitsTimes20[isolated] + 2 * BitsTimes20[isolated & row.Doubled]));
}

void PrepareEvaluation() {
  TEvaluationValues& e = Evaluation;

  // 1. Material, phase, winning ending.
  int material[2] = {0, 0};
  // Slot 0 holds the king, so counting from slot 1 leaves the kings out.
  for (int c = 0; c < 2; ++c)
    for (int slot = 1; slot <= S.LastSlot[c]; ++slot) material[c] += MaterialValue[S.PieceList[c][slot].Type];
  const int total = material[White] + material[Black];
  const int balance = material[White] - material[Black];
  // A total of 19712 gives (19712 - 8192) / 256 = 45; totals below 8448 give 0.
  e.Phase = uint8_t(std::max(0, total - 8192) / 256);
  // The first term is the weaker side's material, since taking the lead off the total leaves twice
  // that amount.
  e.WinningEnding = (total - std::abs(balance)) / 2 <= 1536 && std::abs(balance) >= 448;
  const int phase = e.Phase;

  // 2. Square weights.
  uint8_t weight[2][128] = {};
  for (int c = 0; c < 2; ++c)
    for (int sq = 0; sq < 128; ++sq) {
      if (!OnBoard(sq)) continue;
      // The four middle squares get 8, and the value falls by 3 per step of file or rank distance
      // until it reaches 0.
      const int centre = std::max(0, 8 - 3 * (CentreDistance[FileOf(sq)] + CentreDistance[RankOf(sq)]));
      // Advanced ranks count for more while much material is left: relative rank 6 adds 53 * 3 * 4
      // / 32 = 19 at phase 45, but 3 at phase 0.
      const int territory = ((phase + 8) * 3 * TerritoryWeight[RelativeRank(c, sq)]) / 32;
      weight[c][sq] = SaturatedByte(centre + territory);
    }

  // 3. King zone of an opponent that can no longer castle king side.
  for (int c = 0; c < 2; ++c) {
    const int other = 1 - c;
    // This must come before the mobility step, which sums these weights; raising them later would
    // reach no table.
    if ((CastlingRights(other) & csKingSide) != 0 || phase == 0) continue;
    const int king = S.PieceList[other][0].Square;
    for (int d = 0; d < 8; ++d) {
      const int sq = king + Directions[d];
      if (OnBoard(sq)) weight[c][sq] = SaturatedByte(weight[c][sq] + ((phase + 8) * 12) / 32);
    }
  }

  // 4. Line mobility. Each piece passed on the way that is neither a queen nor a piece
  // of the entry's kind (a rook for the rook entry, a bishop for the bishop entry), of
  // either colour, halves the weight of every square behind it once more; the walk
  // ends after the first pawn.
  uint8_t mobility[2][2][128] = {}; // [colour][0 rook, 1 bishop][square]
  for (int c = 0; c < 2; ++c)
    for (int sq = 0; sq < 128; ++sq) {
      if (!OnBoard(sq)) continue;
      int sums[2] = {0, 0};
      for (int d = 0; d < 8; ++d) {
        const int kind = d < 4 ? 0 : 1;
        const int ownKind = kind == 0 ? ptRook : ptBishop;
        int shift = 0, sum = 0;
        for (int to = sq + Directions[d]; OnBoard(to); to += Directions[d]) {
          // The weight is added before the piece on the square is looked at, so a blocker's own
          // square counts at the shift reached so far. Weights are bytes, so a shift of 8 already
          // yields 0 and the cap loses nothing.
          sum += weight[c][to] >> std::min(shift, 8);
          const TSquareRecord& r = S.Board[to];
          if (r.Type == ptPawn) break;
          if (r.Type != ptNone && r.Type != ptQueen && r.Type != ownKind) ++shift;
        }
        sums[kind] += sum / 4;
      }
      mobility[c][0][sq] = SaturatedByte(sums[0]);
      mobility[c][1][sq] = SaturatedByte(sums[1]);
    }

  // 5. Table values.
  const int losing = material[White] < material[Black] ? White : Black;
  // Equal material would pick Black, but the king square is used only in a winning ending, where
  // the lead is at least 448.
  const int losingKing = S.PieceList[losing][0].Square;
  for (int c = 0; c < 2; ++c)
    for (int sq = 0; sq < 120; ++sq) {
      // Clearing comes first because the winning-ending branch sets just the king entry, and pawn
      // entries on the end ranks are never set.
      for (int type = ptKing; type <= ptPawn; ++type) Table(c, type, sq) = 0;
      if (!OnBoard(sq)) continue;
      const int file = FileOf(sq);
      const int rank = RelativeRank(c, sq);
      const int cd = CentreDistance[file] + CentreDistance[rank];
      if (e.WinningEnding) {
        if (c == losing) {
          // Draws the losing king towards the centre: a middle square is worth 128, a corner 128 -
          // 48 - 36 - 16 = 28.
          int v = 128 - 16 * CentreDistance[rank] - 12 * CentreDistance[file];
          if (rank == 0 || rank == 7) v -= 16;
          Table(c, ptKing, sq) = int16_t(v);
        } else {
          const int distance = std::abs(RankOf(sq) - RankOf(losingKing)) + std::abs(file - FileOf(losingKing));
          // The stronger side's king gains 4 for each step of rank or file closer to the losing
          // king.
          int v = 128 - 4 * distance;
          if (CentreDistance[rank] >= 2 || file == 0 || file == 7) v -= 16;
          Table(c, ptKing, sq) = int16_t(v);
        }
      } else {
        Table(c, ptKing, sq) = int16_t(phase > 0 ? 0 : -2 * cd);
        Table(c, ptQueen, sq) = int16_t((mobility[c][0][sq] + mobility[c][1][sq]) / 4);
        Table(c, ptRook, sq) = mobility[c][0][sq];
        Table(c, ptBishop, sq) = mobility[c][1][sq];
        int targets = 0;
        for (int k = 0; k < 8; ++k) {
          const int to = sq + KnightSteps[k];
          if (OnBoard(to)) targets += weight[c][to];
        }
        Table(c, ptKnight, sq) = int16_t(targets / 2 - 3 * cd);
      }
      if (rank != 0 && rank != 7)
        Table(c, ptPawn, sq) =
            int16_t((rank + 2) * PawnFileFactor[RelativeFile(c, sq)] + PawnRankBonus[rank] - 12);
    }

  // 6. Pawn files by relative rank.
  uint8_t pf[2][8] = {};
  for (int c = 0; c < 2; ++c)
    for (int slot = 0; slot <= S.LastSlot[c]; ++slot) {
      const TPieceSlot& p = S.PieceList[c][slot];
      if (p.Type == ptPawn) pf[c][RelativeRank(c, p.Square)] |= FileBit(FileOf(p.Square));
    }

  // 7. Root pawn rows.
  for (int c = 0; c < 2; ++c) {
    uint8_t files = 0, doubled = 0;
    for (int rank = 1; rank <= 6; ++rank) {
      // The test must precede the merge below; otherwise each pawn would find its own file already
      // taken and count as doubled.
      doubled |= uint8_t(files & pf[c][rank]);
      files |= pf[c][rank];
    }
    e.Rows(-1, c) = TPawnRow{files, doubled};
  }

  // 8. Pawn structure and passed pawns.
  for (int c = 0; c < 2; ++c) {
    const int o = 1 - c;
    // The walk goes up from colour c's own side. A file stays free while no pawn of c on it or
    // beside it has been met on a lower rank, so an opposing pawn there has nothing left to pass.
    // With a white pawn on e4, a black pawn on d4 is passed and one on d5 is not.
    uint8_t free = 0xFF, passed = 0;
    for (int rank = 1; rank <= 6; ++rank) {
      const uint8_t blocking = uint8_t(pf[c][rank - 1] | Neighbours(pf[c][rank - 1]));
      free &= uint8_t(~blocking);
      const uint8_t opponentHere = pf[o][7 - rank];
      passed |= uint8_t(opponentHere & free);
      for (int file = 0; file < 8; ++file) {
        const int sq = SquareAt(c, file, rank);
        const uint8_t beside = Neighbours(FileBit(file));
        int raise = 0;
        // Rates the square for a pawn of c: 6 with a neighbour alongside, or else 3 with one
        // diagonally behind, then 3 for each pawn it would protect, and 3 if a pawn already stands
        // here.
        if (pf[c][rank] & beside)
          raise += 6;
        else if (pf[c][rank - 1] & beside)
          raise += 3;
        raise += 3 * BitCount(uint8_t(pf[c][rank + 1] & beside));
        if (pf[c][rank] & FileBit(file)) raise += 3;
        Table(c, ptPawn, sq) = int16_t(Table(c, ptPawn, sq) + raise);
        // While the phase is above 0, passed pawn terms are given only for the colour other than
        // MoverColour. The raise is already stored, so skipping the rest of the pass does not lose
        // it.
        if (phase > 0 && o == S.MoverColour) continue;
        // Every free square gets the bonus, occupied or not, so that advancing shows up in the
        // table difference: from relative rank 4 to 5 a pawn gains 60 - 40 = 20.
        if (free & FileBit(file)) Table(o, ptPawn, sq) = int16_t(Table(o, ptPawn, sq) + PassedPawnBonus[7 - rank]);
        // Once found, a passed pawn keeps its file marked for the higher ranks, which are the
        // squares behind it. Rooks of both colours gain on these, whether they support the pawn or
        // chase it.
        if (passed & FileBit(file)) {
          for (int colour = 0; colour < 2; ++colour) {
            Table(colour, ptRook, sq) = int16_t(Table(colour, ptRook, sq) + 16);
            // The loop ends at rank 6, so the last square of the file is handled here.
            if (rank == 6) {
              const int beyond = SquareAt(c, file, 7);
              Table(colour, ptRook, beyond) = int16_t(Table(colour, ptRook, beyond) + 16);
            }
          }
        }
      }
    }
  }

  // 9. Blocked centre: a pawn still on d2/e2 (d7/e7) hampers the bishop in front of it.
  for (int file : {3, 4}) {
    const TSquareRecord& white = S.Board[0x10 + file];
    if (white.Type == ptPawn && white.Colour == White) Table(White, ptBishop, 0x20 + file) -= 20;
    const TSquareRecord& black = S.Board[0x60 + file];
    if (black.Type == ptPawn && black.Colour == Black) Table(Black, ptBishop, 0x50 + file) -= 20;
  }

  // 10. The root position for the side to move.
  int eval = RowScoreOf(-1, S.Side) - RowScoreOf(-1, S.Opponent);
  for (int c = 0; c < 2; ++c)
    for (int slot = 0; slot <= S.LastSlot[c]; ++slot) {
      const TPieceSlot& p = S.PieceList[c][slot];
      if (p.Type == ptNone) continue;
      const int v = PieceSquareValue(p.Type, c, p.Square);
      eval += c == S.Side ? v : -v;
    }
  e.RootEval = int16_t(eval);
}

int16_t PawnLeavesFile(int colour, int file) {
  TPawnRow& row = Evaluation.Rows(S.Top, colour);
  const uint8_t bit = FileBit(file);
  // Doubled is merged in before its bit is cleared, so a doubled file keeps a pawn and merely
  // stops being doubled. For one doubled, isolated file the score goes from -68 to -20, a change
  // of +48.
  row.Files = uint8_t((row.Files & ~bit) | row.Doubled);
  row.Doubled = uint8_t(row.Doubled & ~bit);
  // The change is measured against the previous ply, so Rows(Top) must start as a copy of Rows(Top
  // - 1).
  return int16_t(PawnRowScore(row) - RowScoreOf(S.Top - 1, colour));
}

int16_t PawnChangesFile(int colour, int toFile, int fromFile) {
  TPawnRow& row = Evaluation.Rows(S.Top, colour);
  const uint8_t to = FileBit(toFile);
  // Tested before the file is added, or every arrival would count as doubling.
  if (row.Files & to) row.Doubled |= to;
  row.Files |= to;
  const uint8_t from = FileBit(fromFile);
  row.Files = uint8_t((row.Files & ~from) | row.Doubled);
  row.Doubled = uint8_t(row.Doubled & ~from);
  return int16_t(PawnRowScore(row) - RowScoreOf(S.Top - 1, colour));
}

int16_t MoveScore(const TEngineMove& move) {
  const int side = S.Side;
  const int opponent = S.Opponent;
  const int to = move.To;
  const int from = move.From;
  int sum = 0;
  const bool castling = move.Special && move.Type == ptKing;
  const bool enPassant = move.Special && move.Type == ptPawn;
  // On a promotion Type is already the new piece, so a special move that is neither a king's nor a
  // pawn's must be one.
  const bool promotion = move.Special && !castling && !enPassant;
  if (castling) {
    int rookTo = 0, rookFrom = 0;
    CastlingRookSquares(to, rookTo, rookFrom);
    sum += PieceSquareValue(ptRook, side, rookTo) - PieceSquareValue(ptRook, side, rookFrom);
    sum += to > from ? KingSideCastlingBonus : QueenSideCastlingBonus;
  } else if (enPassant) {
    // The captured pawn stands on the mover's starting rank and the target file: from 0x44 to 0x53
    // it is on 0x43. Captured is empty for these moves, so the branch for ordinary captures does
    // not count it again.
    sum += PieceSquareValue(ptPawn, opponent, (from & 0xF0) | (to & 0x0F));
  } else if (promotion) {
    // The return line subtracts the new piece on the starting square; this cancels that and
    // removes the pawn instead.
    sum += PieceSquareValue(move.Type, side, from) - PieceSquareValue(ptPawn, side, from);
  }
  if (move.Captured != ptNone) {
    sum += PieceSquareValue(move.Captured, opponent, to);
    // The side that is behind should not trade pieces.
    if (std::abs(S.Score) >= 256 && move.Captured != ptPawn) {
      // Score is taken from MoverColour's view, so its sign is read the other way round when the
      // other side moves.
      const bool behind = side == S.MoverColour ? S.Score < 0 : S.Score >= 0;
      if (behind) sum -= 32;
    }
  }
  // Both rows are copied for every move, even one that changes no pawn file, because the next ply
  // builds on them. Scoring another move at this ply overwrites them.
  for (int c = 0; c < 2; ++c) Evaluation.Rows(S.Top, c) = Evaluation.Rows(S.Top - 1, c);
  if (promotion) {
    // A promoting pawn only leaves its file, even when it captures, as no pawn arrives on the
    // target file.
    sum += PawnLeavesFile(side, FileOf(from));
  } else if (move.Type == ptPawn && (move.Captured != ptNone || enPassant)) {
    sum += PawnChangesFile(side, FileOf(to), FileOf(from));
  }
  // Subtracted because an improvement in the opponent's pawn row is a loss for the mover.
  if (move.Captured == ptPawn || enPassant) sum -= PawnLeavesFile(opponent, FileOf(to));
  return int16_t(PieceSquareValue(move.Type, side, to) - PieceSquareValue(move.Type, side, from) + sum);
}
