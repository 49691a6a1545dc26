/*
 * Converts between board coordinates and pixels by adding up bands: the edge, eight squares, and
 * the optional status, captured-piece and button bands. Extents are computed anew on each call
 * from the referenced settings, so a changed setting shows at once, but the settings object must
 * outlive this one. Squares map to pixels through SquareLeft and SquareTop, and PointFile and
 * PointRank go the other way; both directions must apply Rotated alike.
 */
#include "gamewindow/core/board_geometry.h"

#include <cstdlib>

namespace gamewindow {

int BoardGeometry::EdgeWidth() const { return s_.EdgeSize; }
// Showing the player names adds 16 pixels, and BoardHeight counts this edge twice, so the board
// grows by 32.
int BoardGeometry::EdgeHeight() const { return s_.EdgeSize + (s_.ShowPlayers ? 16 : 0); }
int BoardGeometry::BoardWidth() const { return 2 * EdgeWidth() + 8 * s_.SquareSize; }
int BoardGeometry::BoardHeight() const { return 2 * EdgeHeight() + 8 * s_.SquareSize; }
int BoardGeometry::ButtonBarWidth() const { return s_.ShowButtons == 1 ? c_.ButtonWidth : 0; }
int BoardGeometry::ButtonBarHeight() const { return s_.ShowButtons >= 2 ? c_.ButtonHeight : 0; }
int BoardGeometry::TakenHeight() const { return s_.ShowTaken ? 2 * s_.PieceMetrics.PieceHeight + 12 : 0; }

int BoardGeometry::StatusWidth() const {
  if (!s_.ShowStatus) return 0;
  return s_.ShowNarration ? 2 * c_.TurnPanelWidth + 24 : c_.TurnPanelWidth + 16;
}

int BoardGeometry::BoardClientWidth() const { return StatusWidth() + BoardWidth() + ButtonBarWidth(); }
int BoardGeometry::BoardClientHeight() const { return TakenHeight() + BoardHeight() + ButtonBarHeight(); }

// The step is slightly more than the mean of piece width and height: for 36 by 36 it is 72 * 33 /
// 64 + 1 = 38.
int BoardGeometry::TakenStep() const {
  return (s_.PieceMetrics.PieceWidth + s_.PieceMetrics.PieceHeight) * 33 / 64 + 1;
}

int BoardGeometry::SquareLeft(int file) const {
  return EdgeWidth() + (s_.Rotated ? 8 - file : file - 1) * s_.SquareSize;
}
// Pixels grow downwards while ranks grow upwards, so the unrotated board puts rank 8 in row 0 and
// rank 1 in row 7.
int BoardGeometry::SquareTop(int rank) const {
  return EdgeHeight() + (s_.Rotated ? rank - 1 : 8 - rank) * s_.SquareSize;
}
int BoardGeometry::PieceLeft(int file) const { return SquareLeft(file) + s_.PieceMetrics.PieceOffsetX; }
int BoardGeometry::PieceTop(int rank) const { return SquareTop(rank) + s_.PieceMetrics.PieceOffsetY; }

int BoardGeometry::SquareCentreX(int file) const {
  return s_.SquareSize / 2 + (s_.Rotated ? 8 - file : file - 1) * s_.SquareSize;
}
int BoardGeometry::SquareCentreY(int rank) const {
  return s_.SquareSize / 2 + (s_.Rotated ? rank - 1 : 8 - rank) * s_.SquareSize;
}

// A square size of 0 (a record not yet loaded) maps every point off the board.
int BoardGeometry::PointFile(int x) const {
  if (s_.SquareSize <= 0) return 0;
  const int column = (x - EdgeWidth()) / s_.SquareSize;
  // With an edge of 20 and squares of 36, x = 100 falls in column 80 / 36 = 2, which is file 3, or
  // file 6 when rotated.
  return s_.Rotated ? 8 - column : column + 1;
}
int BoardGeometry::PointRank(int y) const {
  if (s_.SquareSize <= 0) return 0;
  const int row = (y - EdgeHeight()) / s_.SquareSize;
  return s_.Rotated ? row + 1 : 8 - row;
}
std::int16_t BoardGeometry::PointSquare(int x, int y) const { return MakeSquare(PointFile(x), PointRank(y)); }

int BoardGeometry::ControlFile(const TRect& c) const { return PointFile(c.Left + c.Width / 2); }
int BoardGeometry::ControlRank(const TRect& c) const { return PointRank(c.Top + c.Height / 2); }
std::int16_t BoardGeometry::ControlSquare(const TRect& c) const {
  return MakeSquare(ControlFile(c), ControlRank(c));
}
std::int16_t BoardGeometry::ControlPointSquare(const TRect& c, int x, int y) const {
  return PointSquare(c.Left + x, c.Top + y);
}

int BoardGeometry::PlayerLabelTop(int colour) const {
  // Black's label is above on the normal board and white's on the rotated one; the comparison
  // swaps both together, so the two never share a place.
  const bool above = (colour == 1) != s_.Rotated;
  return above ? 1 : BoardHeight() - c_.PlayerLabelHeight - 1;
}

} // namespace gamewindow
