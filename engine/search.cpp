#include "engine/search.h"

#include <algorithm>
#include <cstring>

#include "engine/board.h"
#include "engine/evaluation.h"
#include "engine/move_stack.h"
#include "engine/move_visitors.h"
#include "engine/random.h"
#include "engine/slice_hook.h"

TSearchValues Search;

namespace {

TEngineState& S = EngineState;

// What a node hands its child: the child lies on the previous best line, and the
// static value of its position from the view of the side that moved into it.
struct TNodeRecord {
  bool FollowLine;
  int16_t NodeValue;
  int16_t StandPatValue;
};

enum TOrderingPhase { phLine = 0, phRecapture, phKiller, phCapture, phSeventhPawn, phQuiet, phEnPassant };

struct TNode {
  int16_t Alpha;
  int16_t Beta;
  int16_t Depth;
  const TNodeRecord* Record;
  TEngineMove* Line; // the line handed by the parent; the node writes its best line here
  bool QuiescenceNode;
  int16_t Best;
  TOrderingPhase Phase;
  int16_t ChildDepth;
  bool NullWindow;
  bool ChildFollow;
  TNodeRecord Child;
  bool CheckKnown; // Check holds the position's check and pin information
  TCheckInfo Check;
  TEngineMove LineBuffer[MaxPly + 1];
};

int16_t AlphaBeta(int16_t alpha, int16_t beta, int16_t depth, const TNodeRecord& record, TEngineMove* line);

int16_t Clamp16(int value) { return int16_t(std::clamp(value, -32768, 32767)); }

void ExchangeSides() { std::swap(S.Side, S.Opponent); }

int KingSquare(int colour) { return S.PieceList[colour][0].Square; }

bool Thinking() { return (S.Flags & efThinking) != 0; }
bool Pondering() { return (S.Flags & efPondering) != 0; }

const TEngineMove& PreviousMove() { return S.MoveStack[S.Top - 1]; }

int16_t MatedScore() { return int16_t(S.Top * 128 - MateScore); }

void UpdateBestLine(TNode& node, const TEngineMove& move) {
  // The buffer is copied whole, so the target must hold MaxPly + 1 entries too. The move goes in
  // afterwards, as the copy overwrites its slot.
  std::memcpy(node.Line, node.LineBuffer, sizeof(node.LineBuffer));
  node.Line[S.Top] = move;
  if (S.Top == 0) S.Score = node.Best;
}

void StoreKiller(const TEngineMove& move) {
  if (!IsMove(move)) return;
  const TEngineMove& last = PreviousMove();
  if (IsMove(last) && move.To == last.To) return; // a recapture
  TEngineMove* k = Search.Killer[S.Top];
  // A new killer replaces the second slot and is promoted when it recurs: from A, B a repeated B
  // gives B, A, while a new C gives A, C.
  if (!IsMove(k[1]) || SameMove(move, k[1])) {
    k[1] = k[0];
    k[0] = move;
  } else if (!SameMove(move, k[0])) {
    k[1] = move;
  }
}

// True refuses the move. The move is MoveStack[Top], Side is the mover.
bool TryMakeMove(TNode& node, const TEngineMove& move) {
  ++S.Nodes;
  node.ChildDepth = int16_t(node.Depth - 1);
  if (S.IterationDepth <= 1 && node.QuiescenceNode && S.Top >= 2 && node.Phase != phRecapture &&
      move.Captured != ptNone && move.Captured >= move.Type && move.From != S.MoveStack[S.Top - 2].To)
    return true;
  node.Child.NodeValue = Clamp16(MoveScore(move) - node.Record->NodeValue);
  const bool check = PieceAttacks(move.Type, S.Side, move.To, KingSquare(S.Opponent));
  Search.InCheck(S.Top) = check;
  if (check) node.ChildDepth = node.Depth;
  Search.SeventhPawn(S.Top) = Search.SeventhPawn(S.Top - 2);
  const int toRank = move.To >> 4;
  if (move.Type == ptPawn && move.Special == 0 && (toRank <= 1 || toRank >= 6)) {
    Search.SeventhPawn(S.Top) = move.To;
    node.ChildDepth = node.Depth;
  }
  if (node.ChildDepth <= 0 && !check && S.Top > 0 && node.Child.NodeValue <= node.Alpha) {
    node.Best = std::max(node.Best, node.Child.NodeValue);
    return true;
  }
  // Full-width nodes try many moves: their legality comes from the check and pin
  // information found once. Quiescence nodes try a few captures, each tested after it
  // is made.
  if (!node.CheckKnown && !node.QuiescenceNode) {
    FindCheckInfo(node.Check);
    node.CheckKnown = true;
  }
  const int known = node.CheckKnown ? LegalityByCheckInfo(node.Check, move) : -1;
  if (known == 1) return true;
  MakeUnmake(move, false);
  if (known < 0 && SquareAttacked(S.Opponent, KingSquare(S.Side))) {
    MakeUnmake(move, true);
    return true;
  }
  const int seventh = Search.SeventhPawn(S.Top);
  if (seventh >= 0 && !movegen::HoldsPiece(seventh, ptPawn, S.Side)) Search.SeventhPawn(S.Top) = -1;
  if (S.Top == 0) {
    ++S.RootMoveCount;
    node.Child.NodeValue = Clamp16(node.Child.NodeValue + Random(4));
  }
  node.Child.StandPatValue = node.Child.NodeValue;
  return false;
}

// The move is made and Top is its ply. True when it is scored without recursion.
bool DrawCheck(TNode& node) {
  if (S.Top == 1) {
    const int reversible = ReversibleCount();
    const int repetitions = RepetitionCount(false);
    if (repetitions >= 3) {
      node.Child.StandPatValue = 0;
      return true;
    }
    // With a reference score of 200, a reversible count of 96 gives 3 * 50 = 150 to the root
    // side's opponent, who moves at ply 1. A lead thus shrinks as the draw nears, and a deficit
    // shrinks likewise.
    const int c = reversible >= 96 ? 3 : repetitions == 2 ? 2 : reversible >= 20 ? 1 : 0;
    const int shift = c * (Search.DrawReference / 4);
    node.Child.NodeValue = Clamp16(node.Child.NodeValue + shift);
    node.Child.StandPatValue = Clamp16(node.Child.StandPatValue + shift);
    return false;
  }
  if (S.Top >= 3 && RepetitionCount(true) >= 2) {
    node.Child.StandPatValue = 0;
    return true;
  }
  return false;
}

// Searches one move (already written to MoveStack[Top]). True stops the node.
bool SearchMove(TNode& node, const TEngineMove& moveRef) {
  const TEngineMove move = moveRef;
  const int top = S.Top;
  // Each move is tried once. The line move comes first even when it is a killer too
  // (every node's best move becomes one), so killers are skipped only after phase 0.
  if (node.Phase != phLine && SameMove(move, node.Line[top])) return false;
  if (!node.QuiescenceNode && node.Phase != phLine && node.Phase != phKiller &&
      (SameMove(move, Search.Killer[top][0]) || SameMove(move, Search.Killer[top][1])))
    return false;
  S.MoveStack[top] = move;
  if (top < MaxPly) {
    node.LineBuffer[top + 1] = NoMove;
    if (node.Phase == phLine) std::memcpy(node.LineBuffer, node.Line, sizeof(node.LineBuffer));
  }
  node.ChildFollow = false;
  node.NullWindow = false;
  if (node.Record->FollowLine) {
    if (node.Phase == phLine)
      node.ChildFollow = top < MaxPly && IsMove(node.Line[top + 1]);
    else
      node.NullWindow = node.Best >= node.Alpha;
  }
  for (;;) {
    if (TryMakeMove(node, move)) return false;
    int16_t score = 0;
    if (!DrawCheck(node) && top < MaxPly) {
      const TNodeRecord child{node.ChildFollow, node.Child.NodeValue, node.Child.StandPatValue};
      ExchangeSides();
      ++S.Top;
      if (node.NullWindow)
        score = Clamp16(-AlphaBeta(Clamp16(-node.Alpha - 1), Clamp16(-node.Alpha), node.ChildDepth, child,
                                   node.LineBuffer));
      else
        score = Clamp16(-AlphaBeta(Clamp16(-node.Beta), Clamp16(-node.Alpha), node.ChildDepth, child,
                                   node.LineBuffer));
      --S.Top;
      ExchangeSides();
    } else {
      score = node.Child.StandPatValue;
    }
    MakeUnmake(move, true);
    if (Search.AbortSearch) return true;
    CheckTimeSlice();
    if (!Search.AbortSearch && Thinking()) {
      Search.AbortSearch = SearchHooks.MoveWatchExpired();
      // The move budget never ends the first iteration; a cancel does.
      if (S.IterationDepth <= 1) Search.AbortSearch = false;
    }
    node.Best = std::max(node.Best, score);
    if (SameMove(move, node.Line[top])) UpdateBestLine(node, move);
    if (node.Best <= node.Alpha) return Search.AbortSearch;
    UpdateBestLine(node, move);
    if (node.Best >= node.Beta) return true;
    if (node.Depth >= 2 && node.Record->FollowLine && !node.NullWindow)
      node.Best = std::min<int16_t>(int16_t(node.Best + 8), int16_t(node.Beta - 1));
    node.Alpha = node.Best;
    if (!node.NullWindow || Search.AbortSearch) return Search.AbortSearch;
    node.NullWindow = false; // search the move again with the full window
  }
}

bool SearchCapturesOn(TNode& node, int square) {
  return movegen::VisitCapturesOn(square, [&](const TEngineMove& m) { return SearchMove(node, m); });
}

bool SearchPieceMoves(TNode& node, int square) {
  return movegen::VisitPieceMoves(square, [&](const TEngineMove& m) { return SearchMove(node, m); });
}

// The move phases, in order, stopping at the first cut-off or abort.
void SearchMoves(TNode& node) {
  const int top = S.Top;
  const TEngineMove last = PreviousMove();

  node.Phase = phLine;
  if (IsMove(node.Line[top]) && SearchMove(node, node.Line[top])) return;

  node.Phase = phRecapture;
  if (IsMove(last) && last.Type != ptKing && SearchCapturesOn(node, last.To)) return;

  if (!node.QuiescenceNode) {
    node.Phase = phKiller;
    for (int k = 0; k < 2; ++k) {
      const TEngineMove killer = Search.Killer[top][k];
      if (IsMove(killer) && IsPseudoLegal(killer) && SearchMove(node, killer)) return;
    }
  }

  node.Phase = phCapture;
  if (movegen::VisitAllCaptures(IsMove(last) ? int(last.To) : NoSquare,
                                [&](const TEngineMove& m) { return SearchMove(node, m); }))
    return;

  if (node.QuiescenceNode) {
    node.Phase = phSeventhPawn;
    const int seventh = Search.SeventhPawn(top - 2);
    if (seventh >= 0 && movegen::HoldsPiece(seventh, ptPawn, S.Side) && SearchPieceMoves(node, seventh)) return;
  } else {
    node.Phase = phQuiet;
    if (movegen::VisitCastling([&](const TEngineMove& m) { return SearchMove(node, m); })) return;
    for (int slot = S.LastSlot[S.Side]; slot >= 0; --slot) {
      const TPieceSlot piece = S.PieceList[S.Side][slot];
      if (piece.Type != ptNone && SearchPieceMoves(node, piece.Square)) return;
    }
  }

  node.Phase = phEnPassant;
  movegen::VisitEnPassant([&](const TEngineMove& m) { return SearchMove(node, m); });
}

int16_t AlphaBeta(int16_t alpha, int16_t beta, int16_t depth, const TNodeRecord& record, TEngineMove* line) {
  TNode node{};
  node.Alpha = alpha;
  node.Beta = beta;
  node.Depth = depth;
  node.Record = &record;
  node.Line = line;
  // After a direct check the node is not quiescent even at depth 0: it has no stand-pat value and
  // gets its quiet replies, so a mate can be found.
  node.QuiescenceNode = depth <= 0 && !Search.InCheck(S.Top - 1);
  if (node.QuiescenceNode) {
    node.Best = Clamp16(-record.StandPatValue);
    if (node.Best > node.Alpha) {
      node.Alpha = node.Best;
      if (node.Best >= node.Beta) return node.Best;
    }
  } else {
    node.Best = MatedScore();
  }
  SearchMoves(node);
  // After an abort Best may be partial, so it is not read as mate or stalemate and sets no killer.
  if (Search.AbortSearch) return node.Best;
  // A real attack test: the check flag of the last move sees direct checks only,
  // and a mate by discovered check must not be scored as stalemate.
  if (node.Best == MatedScore() && !SquareAttacked(S.Opponent, KingSquare(S.Side)))
    node.Best = 0;
  else
    StoreKiller(line[S.Top]);
  return node.Best;
}

TNodeRecord RootRecord;

// Takes every search move back down to the root, and the pondered move too.
void RetractToRoot(int top, bool pondering) {
  for (int p = top - 1; p >= 0; --p) {
    ExchangeSides();
    MakeUnmake(S.MoveStack[p], true);
  }
  S.Top = -1;
  if (pondering) UnmakeGameMove(S.MoveStack[-1]);
}

void ReplayFromRoot(int top, bool remakePondered) {
  if (remakePondered) MakeGameMove(S.MoveStack[S.Top + 1]);
  for (int p = 0; p < top; ++p) {
    MakeUnmake(S.MoveStack[p], false);
    ExchangeSides();
  }
  S.Top = int16_t(top);
}

} // namespace

bool MoveTimeUp() { return Thinking() && SearchHooks.MoveWatchExpired(); }

void CheckTimeSlice() {
  if (!SearchHooks.SliceWatchExpired()) return;
  const int top = S.Top;
  const bool pondering = Pondering();
  // The hand-over happens on the plain game position; Top was saved because the path is rebuilt
  // from MoveStack afterwards.
  RetractToRoot(top, pondering);
  const TEngineMove pondered = S.MoveStack[-1];
  // The search moves were made on top of the pondered move; it is made again for the
  // replay unless a ponder hit has made it a game move (on a cancel as well, so that
  // the search can unwind; the ponder job then takes it back).
  bool remakePondered = pondering;
  const uint16_t reply = SearchHooks.Transfer(6);
  switch (reply) {
  case 5:
    Search.AbortSearch = true;
    S.Flags |= efOpponentMoved;
    // Ponder hit: the tree was built on this very move, so it becomes a game move and the search
    // goes on beneath it, with the move watch started afresh.
    if (pondering && SameMove(S.FoundMove, pondered)) {
      S.Flags &= uint8_t(~(efOpponentMoved | efPondering));
      Search.AbortSearch = false;
      PlayUserMove();
      remakePondered = false;
      if (!SearchHooks.AwaitCommand(1, 1)) {
        Search.AbortSearch = true;
        break;
      }
      S.Flags |= efThinking;
      if (SearchHooks.AwaitCommand(4, 3)) {
        SearchHooks.StartMoveWatch();
      } else {
        S.Flags &= uint8_t(~efThinking);
        Search.AbortSearch = true;
      }
    }
    break;
  case 7:
    S.Flags &= uint8_t(~(efThinking | efPondering));
    Search.AbortSearch = true;
    break;
  default: // 3, the next slice; any other reply goes on as well
    Search.AbortSearch = false;
    break;
  }
  ReplayFromRoot(top, remakePondered);
}

// Also clears the killers. Ply -2 gets the root side's pawn and ply -1 the opponent's, matching
// the Top - 2 lookup at plies 0 and 1; of several pawns on the rank, the one on the highest file
// is kept.
void FindSeventhRankPawns() {
  std::memset(Search.Killer, 0, sizeof(Search.Killer));
  Search.InCheck(-1) = false;
  for (int colour : {int(S.Side), int(S.Opponent)}) {
    const int rank = colour == White ? 6 : 1;
    int16_t found = -1;
    for (int file = 0; file < 8; ++file)
      if (movegen::HoldsPiece(rank * 16 + file, ptPawn, colour)) found = int16_t(rank * 16 + file);
    Search.SeventhPawn(colour == S.Side ? -2 : -1) = found;
  }
}

int16_t SearchIteration(int16_t alpha, int16_t beta) {
  RootRecord.FollowLine = IsMove(S.BestLine[0]);
  S.RootMoveCount = 0;
  const int16_t v = AlphaBeta(alpha, beta, S.IterationDepth, RootRecord, S.BestLine);
  // No root move was made, so the value is mate or stalemate and UpdateBestLine has not set Score.
  if (S.RootMoveCount == 0) S.Score = v;
  return v;
}

void SearchRoot() {
  SearchHooks.StartMoveWatch();
  S.Nodes = 0;
  Search.AbortSearch = false;
  FindSeventhRankPawns();
  PrepareEvaluation();
  RootRecord = TNodeRecord{false, int16_t(-Evaluation.RootEval), int16_t(-Evaluation.RootEval)};
  S.IterationDepth = 0;
  for (auto& m : S.BestLine) m = NoMove;
  S.Score = Evaluation.RootEval;
  int16_t alpha = 32767;
  for (;;) {
    if (S.IterationDepth <= 1) Search.DrawReference = S.Score;
    // Alpha never rises between iterations: a score of 50 gives -78, and a later 100 would give
    // -28 but leaves -78 in place.
    alpha = std::min<int16_t>(alpha, Clamp16(S.Score - 128));
    ++S.IterationDepth;
    const int16_t v = SearchIteration(alpha, SearchInfinity);
    // The root failed low, so a second pass runs below alpha; the count of 2 afterwards keeps the
    // single-move exit from firing.
    if (v <= alpha && !Search.AbortSearch && S.RootMoveCount > 0) {
      S.Score = alpha;
      SearchIteration(int16_t(-SearchInfinity), Clamp16(alpha - 16));
      S.RootMoveCount = 2;
    }
    // A lone legal move needs no deeper search. A mate at ply 20 scores 32000 - 2560 = 29440,
    // which is past the 28800 limit and ends the deepening.
    if (Search.AbortSearch || MoveTimeUp() || S.IterationDepth >= S.MaxDepth || S.RootMoveCount <= 1 ||
        std::abs(S.Score) >= 28800)
      break;
  }
  SearchHooks.StopMoveWatch();
}
