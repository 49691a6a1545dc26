/*
 * Decides how the board and its menus look, from the arguments alone and without touching a
 * window. The functions feed one another through the caller's values: a piece height sets the rows
 * of taken pieces, and the step count from AnimationSteps serves as n for the points and waits of
 * a move. Several tests compare game states by order, so they depend on the sequence of the
 * TGameState enumerators.
 */
#include "gamewindow/core/board_view_rules.h"

#include <algorithm>
#include <cstdlib>

namespace gamewindow {

std::string PieceSetFileName(int set) { return "pieces" + std::to_string(set) + ".bmp"; }
std::string TextureFileName(int texture) { return "texture" + std::to_string(texture) + ".bmp"; }

// The bitmap is a sheet of six cells by two. One too small to give each cell a pixel yields no
// metrics, which also keeps the divisor below from being zero.
std::optional<settings::TPieceMetrics> PieceMetricsFor(int bitmapWidth, int bitmapHeight, int squareSize,
                                                       bool scalePieces) {
  settings::TPieceMetrics m;
  m.PieceCellWidth = bitmapWidth / 6;
  m.PieceCellHeight = bitmapHeight / 2;
  if (m.PieceCellWidth <= 0 || m.PieceCellHeight <= 0) return std::nullopt;
  // Pieces larger than their squares would overlap their neighbours: they shrink as
  // scaled pieces do.
  const bool fits = m.PieceCellWidth <= squareSize && m.PieceCellHeight <= squareSize;
  if (scalePieces || !fits) {
    // Width and height together come to 1.6 squares, in the cell's proportions. A 60 by 60 cell on
    // a 50 pixel square has divisor 600 and gives 40 by 40, with offsets of 5.
    const int divisor = (m.PieceCellWidth + m.PieceCellHeight) * 5;
    m.PieceWidth = squareSize * 8 * m.PieceCellWidth / divisor;
    m.PieceHeight = squareSize * 8 * m.PieceCellHeight / divisor;
  } else {
    m.PieceWidth = m.PieceCellWidth;
    m.PieceHeight = m.PieceCellHeight;
  }
  m.PieceOffsetX = (squareSize - m.PieceWidth) / 2;
  m.PieceOffsetY = (squareSize - m.PieceHeight) / 2;
  return m;
}

// Colour 1 gets the upper row: with a board height of 400 and pieces of 40, the tops are 404 for
// colour 1 and 446 for colour 0.
int TakenRowTop(int boardHeight, int pieceHeight, int colour) {
  return boardHeight + 6 + pieceHeight - colour * (pieceHeight + 2);
}

int ClampMoveSpeed(int speed) { return std::clamp(speed, 1, 16); }

// At least 1 in every case, so the result can be used as the divisor in AnimationPoint.
int AnimationSteps(int moveSpeed, TGameState state, bool visible) {
  if (state > gsQuietReplay && state != gsSetup && visible) return ClampMoveSpeed(moveSpeed);
  return 1;
}

TPoint AnimationPoint(TPoint from, TPoint to, int i, int n) {
  return {from.X + (to.X - from.X) * i / n, from.Y + (to.Y - from.Y) * i / n};
}

// Longest at the ends and shortest in the middle: n = 4 gives 16, 10, 8, 10, 16 for i = 0 to 4.
int AnimationWait(int i, int n) { return (n - i) * (n - i) + i * i; }

namespace {
// One axis of the marker: left, start and stop.
struct TAxis {
  int Low, Start, Stop, Extent;
};
// Start and Stop are relative to Low, whichever way the move runs. From 100 to 40 with margin 10,
// Low is 30, Start 70, Stop 10 and Extent 80.
TAxis MarkerAxis(int a0, int a1, int margin) {
  if (a1 >= a0) return {a0 - margin, margin, a1 - a0 + margin, a1 - a0 + 2 * margin};
  return {a1 - margin, a0 - a1 + margin, margin, a0 - a1 + 2 * margin};
}
} // namespace

TMarkerPlacement MarkerPlacement(int x0, int y0, int x1, int y1, int arrowHead) {
  // The margin surrounds both ends, so a straight move, with no distance on one axis, still gets a
  // marker with some thickness.
  const int margin = 2 * arrowHead;
  const TAxis h = MarkerAxis(x0, x1, margin), v = MarkerAxis(y0, y1, margin);
  return {{h.Low, v.Low, h.Extent, v.Extent}, {h.Start, v.Start}, {h.Stop, v.Stop}};
}

bool MarkerVisible(bool moveMarker, int currentPly, TGameState state) {
  return moveMarker && currentPly >= 0 &&
         (state == gsReplay || state == gsStopped || state == gsPlaying || state == gsHint);
}

// A highlight whose setting is off falls through to a one pixel border in the square's own colour.
TSquareBorder SquareBorder(const settings::TSettings& s, bool dark, int highlight) {
  if (highlight == 1 && s.ShowAttacks) return {s.AttackColor, s.BorderSize};
  if (highlight == 2 && s.ShowJeopardies) return {s.JeopardyColor, s.BorderSize};
  return {dark ? s.BlackColor : s.WhiteColor, 1};
}

// Set-up is decided first, so there neither the side to move nor a finished game matters.
int PieceCursor(const TCursorInput& in) {
  if (in.State == gsSetup) return 888 + in.PieceColour;
  if (in.ComputersTurn || in.GameOver || in.State == gsReplay || in.Captured) return 0;
  if (in.PieceColour == in.SideToMove && in.SquareHasMoves) return 888 + in.SideToMove;
  return 0;
}

namespace {
bool InPlayStates(TGameState s) { return s == gsStopped || s == gsAnalyse || s == gsPlaying; }
} // namespace

// LastPly lies one past the last recorded ply: equal to FirstPly it means no moves, and with
// LastPly 4, redo ends at ply 3. Undo also stays open after the game is over, unless time expired.
TTurnMenus TurnMenuStates(const TMenuInput& in) {
  TTurnMenus m;
  const bool play = InPlayStates(in.State);
  m.SetBoardState = (in.State == gsSetup || in.State == gsStopped || in.State == gsAnalyse) &&
                    in.LastPly == in.FirstPly;
  m.Opening = in.StandardStart && in.CurrentPly < 0;
  m.SpeakMove = in.CurrentPly >= in.FirstPly;
  m.Undo = in.CurrentPly >= in.FirstPly && (in.GameOver || play) && in.Mode != pmAutoPlay && !in.TimeExpired;
  m.Redo = in.CurrentPly < in.LastPly - 1 && play && in.Mode != pmAutoPlay;
  m.EnterMove = play && !in.ComputersTurn;
  m.Resign = !in.GameOver && play && !in.ComputersTurn;
  return m;
}

// A finished game disables everything but the board set-up. The marks depend on distinct states
// and modes, so no two are set together.
TModeMenus ModeMenuStates(const TMenuInput& in) {
  TModeMenus m;
  const bool any = in.State >= gsSetup && in.State <= gsPlaying;
  const bool play = any && !in.GameOver;
  const bool playing = in.State == gsPlaying;
  m.BoardSetup = {any, in.State == gsSetup};
  m.AutoPlay = {play, playing && in.Mode == pmAutoPlay};
  m.PlayWhite = {play, playing && in.Mode == pmPlayWhite};
  m.PlayBlack = {play, playing && in.Mode == pmPlayBlack};
  m.TwoPlayer = {play, playing && in.Mode == pmTwoPlayer};
  m.Analyse = {play, in.State == gsAnalyse};
  return m;
}

} // namespace gamewindow
