/*
 * Describes a position as a list of message numbers with their arguments. CountNarration reduces
 * the board and both move lists to four figures for each colour, and NarrateLines compares them
 * and adds sentences in a fixed order, with Message 0 lines as gaps. The input names its lists by
 * mover and opponent, while the counts are indexed by colour.
 */
#include "game/core/narration.h"

#include <cstdlib>

#include "game/core/move_hints.h"

namespace game {

namespace {

// The file is in the low byte and the rank in the high one: file 5, rank 4 gives 1029.
uint16_t SquareOf(int file, int rank) { return uint16_t(file + rank * 256); }

bool InCentre(int file, int rank) { return file >= 3 && file <= 6 && rank >= 3 && rank <= 6; }

bool InInnerCentre(int file, int rank) { return (file == 4 || file == 5) && (rank == 4 || rank == 5); }

// The four middle squares count 2, the ring around them 1 and the rest 0: e4 is 2, c3 is 1, b4 is
// 0.
int CentreValue(int file, int rank) { return InCentre(file, rank) ? (InInnerCentre(file, rank) ? 2 : 1) : 0; }

template <typename F> void ForEachMove(const TMoveRecord* list, F f) {
  if (!list) return;
  // The limit ends the walk even if a full list has no closing entry.
  for (int i = 0; i < kMaxHints && list[i].Piece != 0; ++i) f(list[i]);
}

} // namespace

TNarrationCounts CountNarration(const TNarrationInput& input) {
  TNarrationCounts counts;
  const TMoveRecord* lists[2] = {input.SideToMove == 0 ? input.MoverHints : input.OpponentHints,
                                 input.SideToMove == 0 ? input.OpponentHints : input.MoverHints};
  for (int colour = 0; colour < 2; ++colour) {
    if (input.Board) counts.Material[colour] = MaterialOf(*input.Board, colour);
    ForEachMove(lists[colour], [&](const TMoveRecord& m) {
      ++counts.Mobility[colour];
      counts.Centre[colour] += CentreValue(m.ToFile, m.ToRank);
    });
    // A square counts once however many moves reach it, unlike Mobility, which counts every move.
    // A null list leaves the figure at 0.
    if (lists[colour])
      for (int file = 1; file <= 8; ++file)
        for (int rank = 1; rank <= 8; ++rank)
          if (SquareReachedBy(lists[colour], SquareOf(file, rank))) ++counts.Control[colour];
  }
  if (input.Board)
    for (int file = 1; file <= 8; ++file)
      for (int rank = 1; rank <= 8; ++rank) {
        const TBoardCell& cell = input.Board->At(file, rank);
        // Pieces standing in the centre add to the moves leading there. The colour test also keeps
        // the index within the two counters.
        if (cell.Piece != 0 && cell.Colour <= 1) counts.Centre[cell.Colour] += CentreValue(file, rank);
      }
  return counts;
}

int AdvantageWordMessage(int16_t difference) {
  // Only the upper end is limited, so the difference must not be negative: 39 gives message 2139,
  // and 40 or more gives 2140.
  return difference < 40 ? kMsgAdvantageWord + difference : kMsgAdvantageWord + 40;
}

std::vector<TNarrationLine> NarrateLines(const TNarrationInput& input, const MessageTexts& texts) {
  using settings::IntArg;
  using settings::TextArg;
  std::vector<TNarrationLine> lines;
  auto add = [&lines](int message, std::vector<settings::FormatArg> args = {}) {
    lines.push_back(TNarrationLine{message, std::move(args), {}});
  };
  if (input.StandardStart && input.CurrentPly == -1) {
    add(kMsgNarrateStart);
    return lines;
  }
  // A game without an opening name shows no line of a lone full stop.
  if (input.ShowEco && input.CurrentPly >= input.FirstPly && !input.OpeningName.empty()) {
    lines.push_back(TNarrationLine{0, {}, input.OpeningName + "."});
    add(0);
  }
  if (input.GameOver) {
    add(kMsgNarrateGameOver);
    return lines;
  }
  const TNarrationCounts c = CountNarration(input);
  const std::string colourName[2] = {ColorName(texts, 0), ColorName(texts, 1)};

  // The side ahead first for the "ahead" sentences; white first for the balanced ones.
  auto ahead = [](const int32_t (&v)[2]) { return v[1] > v[0] ? 1 : 0; };
  if (c.Material[0] == c.Material[1]) {
    add(kMsgMaterialLevel, {IntArg(c.Material[0])});
  } else {
    const int a = ahead(c.Material);
    const int32_t difference = c.Material[a] - c.Material[1 - a];
    // Limited before the narrowing, as a larger value could turn negative and slip under the limit
    // of 40.
    const int word = AdvantageWordMessage(int16_t(difference > 32767 ? 32767 : difference));
    add(kMsgMaterialAhead, {TextArg(colourName[a]), IntArg(difference), TextArg(colourName[1 - a]),
                            TextArg(texts.Text(word))});
  }
  add(0);

  // With a margin of 2, figures of 30 and 28 are balanced, 31 and 28 are not. Beyond the margin
  // the two always differ, so ahead never has to settle a tie.
  auto compare = [&](const int32_t (&v)[2], int32_t margin, int balanced, int unbalanced) {
    if (std::abs(v[0] - v[1]) <= margin) {
      add(balanced, {TextArg(colourName[0]), IntArg(v[0]), TextArg(colourName[1]), IntArg(v[1])});
    } else {
      const int a = ahead(v);
      add(unbalanced, {TextArg(colourName[a]), IntArg(v[a]), TextArg(colourName[1 - a]), IntArg(v[1 - a])});
    }
    add(0);
  };
  compare(c.Mobility, 2, kMsgMobilityBalanced, kMsgMobilityAhead);
  compare(c.Control, 1, kMsgControlBalanced, kMsgControlAhead);

  if (std::abs(c.Centre[0] - c.Centre[1]) <= 2)
    add(kMsgCentreBalanced);
  else
    add(kMsgCentreAhead, {TextArg(colourName[ahead(c.Centre)])});

  const uint8_t rights[2] = {input.Position.WhiteCastling, input.Position.BlackCastling};
  // When neither side may castle, the gap line is left out too.
  if ((rights[0] | rights[1]) & (csQueenSide | csKingSide)) {
    add(0);
    for (int colour = 0; colour < 2; ++colour) {
      const bool king = rights[colour] & csKingSide, queen = rights[colour] & csQueenSide;
      if (king && queen)
        add(kMsgCastleBoth, {TextArg(colourName[colour])});
      else if (king)
        add(kMsgCastleKing, {TextArg(colourName[colour])});
      else if (queen)
        add(kMsgCastleQueen, {TextArg(colourName[colour])});
    }
  }

  const TMoveRecord* capture = nullptr;
  ForEachMove(input.MoverHints, [&capture](const TMoveRecord& m) {
    // Two pawns may be able to capture en passant, but on the same square, so the first move found
    // is enough.
    if (m.Special == mkEnPassant && !capture) capture = &m;
  });
  if (capture) {
    add(0);
    // File 5 and rank 6 become e6.
    const std::string square{char('a' + capture->ToFile - 1), char('0' + capture->ToRank)};
    add(kMsgEnPassantOn, {TextArg(colourName[input.SideToMove & 1]), TextArg(square)});
  }
  return lines;
}

} // namespace game
