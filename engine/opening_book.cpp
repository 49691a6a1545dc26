/*
 * Follows the game through a byte tree of openings and picks a weighted continuation. Each byte is
 * a node: a move's index in generator order, plus flags for the last sibling and for children,
 * which come directly after their parent. ProbeBook takes the game back, lets BookFollow replay it
 * along the tree, and leaves BookCursor on the first continuation, or 0 if there is none;
 * PickBookMove then uses that cursor. The indexes hold only while GenerateMoves keeps its order.
 */
#include "engine/opening_book.h"

#include "engine/board.h"
#include "engine/engine_state.h"
#include "engine/move_stack.h"
#include "engine/random.h"

namespace {

TEngineState& S = EngineState;

const uint8_t* Book = nullptr;
int BookSize = 0;

// Cumulative thresholds of the weighted choice among the first continuations.
const int Weights[7] = {7, 10, 12, 13, 14, 15, 16};

// Byte 0 is the root, so no sibling walk may stand on it and cursor 0 can mean that there is no
// book position.
bool Inside(int cursor) { return Book && cursor >= 1 && cursor < BookSize; }

int ProbeTop = 0;      // L: the slot of the last game move
bool Followed = false; // BookFollow found every game move

// The library's lines start from the standard position with white to move.
bool StartsFromStandardPosition() {
  if (S.Side != White || S.StartCastling[0] != 3 || S.StartCastling[1] != 3 || OnBoard(S.StartEnPassant))
    return false;
  static const uint8_t backRank[8] = {ptRook, ptKnight, ptBishop, ptQueen, ptKing, ptBishop, ptKnight, ptRook};
  for (int file = 0; file < 8; ++file)
    for (int rank = 0; rank < 8; ++rank) {
      const TSquareRecord& r = S.Board[rank * 16 + file];
      uint8_t type = ptNone, colour = White;
      if (rank == 0 || rank == 7) type = backRank[file];
      if (rank == 1 || rank == 6) type = ptPawn;
      if (rank >= 6) colour = Black;
      if (r.Type != type || (type != ptNone && r.Colour != colour)) return false;
    }
  return true;
}

void BookFollow() {
  int16_t cursor = int16_t(S.BookCursor + 1);
  S.BookCursor = cursor;
  if (S.Top > ProbeTop) {
    Followed = Inside(cursor); // a node announcing children must have them
    return;
  }
  if (!Inside(cursor)) return;
  GenerateMoves();
  int index = 0;
  for (NextMove(); IsMove(S.CurrentMove) && !SameMove(S.CurrentMove, S.MoveStack[S.Top]); NextMove()) ++index;
  if (!IsMove(S.CurrentMove) || index >= BookSeparator) return; // the game left the book
  for (;;) {
    const uint8_t node = Book[cursor];
    // Stops at the last sibling too, because BookNextSibling would wrap round to the first and the
    // loop might not end.
    if ((node & BookIndexMask) == index || (node & BookLast)) break;
    if (!BookNextSibling(cursor, false)) return;
  }
  const uint8_t node = Book[cursor];
  if ((node & BookIndexMask) != index || !(node & BookChildren)) return;
  S.BookCursor = cursor;
  const TEngineMove move = S.MoveStack[S.Top];
  MakeGameMove(move);
  BookFollow();
  UnmakeGameMove(move);
}

} // namespace

void LoadBook() { SetBook(OpeningBookData, BookResourceSize); }

void FreeBook() { SetBook(nullptr, 0); }

void SetBook(const uint8_t* data, size_t size) {
  // A tree must start with its root node.
  Book = data && size > 1 && data[0] == 0xFF ? data : nullptr;
  // The size is capped because cursors are int16_t. Only the pointer is kept, so the data must
  // outlive its use.
  BookSize = Book ? int(size < 32767 ? size : 32767) : 0;
}

bool BookStepBack(int16_t& cursor) {
  int c = cursor;
  int count = 0;
  do {
    if (!Inside(c - 1)) return false;
    --c;
    // Going back, a last sibling opens a group and the parent closes it: from B in the order A, A1
    // (last), B, the count is 1 at A1 and 0 at A, the previous sibling.
    if (Book[c] & BookLast) ++count;
    if (Book[c] & BookChildren) --count;
  } while (count != 0);
  cursor = int16_t(c);
  return true;
}

bool BookFirstSibling(int16_t& cursor) {
  int16_t c = cursor;
  if (!Inside(c)) return false;
  // A byte with children directly before the cursor is its parent, so the cursor is then on a
  // first child.
  while (!(Book[c - 1] & BookChildren))
    if (!BookStepBack(c)) return false;
  cursor = c;
  return true;
}

bool BookNextSibling(int16_t& cursor, bool wrapAtSeparator) {
  if (!Inside(cursor)) return false;
  if (Book[cursor] & BookLast) return BookFirstSibling(cursor);
  int c = cursor;
  int count = 0;
  do {
    if (!Inside(c)) return false;
    if (Book[c] & BookChildren) ++count;
    if (Book[c] & BookLast) --count;
    ++c;
  } while (count > 0);
  if (!Inside(c)) return false;
  int16_t next = int16_t(c);
  // With wrapping, siblings behind the separator are not picked, though BookFollow still
  // recognises them when played.
  if (wrapAtSeparator && Book[next] == BookSeparator && !BookFirstSibling(next)) return false;
  cursor = next;
  return true;
}

void ProbeBook() {
  S.BookCursor = 0;
  if (!Book || S.PlyCount >= S.BookPlyLimit) return;
  ProbeTop = S.Top;
  Followed = false;
  while (S.Top > HistoryBottom && IsMove(S.MoveStack[S.Top])) UnmakeGameMove(S.MoveStack[S.Top]);
  if (S.MoveStack[S.Top].Captured == 1 && StartsFromStandardPosition()) {
    ++S.Top;
    BookFollow();
    --S.Top;
  }
  while (S.Top < ProbeTop) MakeGameMove(S.MoveStack[S.Top + 1]);
  if (!Followed) S.BookCursor = 0;
}

bool PickBookMove() {
  int16_t cursor = S.BookCursor;
  S.BookCursor = 0;
  if (!Inside(cursor)) return false;
  // Skips one sibling for each threshold that r reaches: 0 to 6 skips none (7 chances in 17), 7 to
  // 9 one, 10 and 11 two, and 16 all seven, going round again when the list is shorter.
  const int r = Random(17);
  int k = 0;
  for (int w : Weights)
    if (w <= r) ++k;
  for (int i = 0; i < k; ++i)
    if (!BookNextSibling(cursor, true)) return false;
  if (Book[cursor] == BookSeparator) return false;
  const uint8_t index = Book[cursor] & BookIndexMask;
  S.BookIndex = index;
  GenerateMoves();
  if (index >= S.MoveCount) return false; // the tree does not fit this position
  for (int i = 0; i <= index; ++i) NextMove();
  S.BookCursor = cursor;
  S.BestLine[0] = S.CurrentMove;
  S.BestLine[1] = NoMove;
  S.Score = 0;
  S.IterationDepth = 0;
  S.RootMoveCount = 0;
  return true;
}
