// Where everything on the board panel goes: the extents of the board, its edges and the
// bands around it, squares to pixels and pixels back to squares, with the rotation. Pure
// functions of the display settings and of the sizes of a few fixed components.
#pragma once

#include <cstdint>

#include "settings/store/settings_record.h"

namespace gamewindow {

// Square codes: file + rank * 256, both 1..8; 0 for none.
constexpr std::int16_t MakeSquare(int file, int rank) {
  return static_cast<std::int16_t>((file & 0xFF) + ((rank & 0xFF) << 8));
}
constexpr int SquareFile(std::int16_t square) { return square & 0xFF; }
constexpr int SquareRank(std::int16_t square) { return (square >> 8) & 0xFF; }

// The sizes of components the layout does not compute itself.
struct TComponentSizes {
  int ButtonWidth = 0;      // every speed button has the size of NewButton
  int ButtonHeight = 0;
  int TurnPanelWidth = 0;   // one column of the status panel
  int PlayerLabelHeight = 0;
};

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TRect&) const = default;
};

class BoardGeometry {
public:
  BoardGeometry(const settings::TSettings& s, const TComponentSizes& sizes) : s_(s), c_(sizes) {}

  int EdgeWidth() const;
  int EdgeHeight() const;
  int BoardWidth() const;
  int BoardHeight() const;
  int ButtonBarWidth() const;
  int ButtonBarHeight() const;
  int TakenHeight() const;
  int StatusWidth() const;
  int BoardClientWidth() const;
  int BoardClientHeight() const;
  int TakenStep() const;

  int SquareLeft(int file) const;
  int SquareTop(int rank) const;
  int PieceLeft(int file) const;
  int PieceTop(int rank) const;
  // From the top-left corner of the squares, without the edge.
  int SquareCentreX(int file) const;
  int SquareCentreY(int rank) const;

  // Not clamped: outside 1..8 means off the board.
  int PointFile(int x) const;
  int PointRank(int y) const;
  std::int16_t PointSquare(int x, int y) const;
  // A control of the board panel stands on the square under its centre.
  int ControlFile(const TRect& control) const;
  int ControlRank(const TRect& control) const;
  std::int16_t ControlSquare(const TRect& control) const;
  std::int16_t ControlPointSquare(const TRect& control, int x, int y) const;

  // colour 0 white, 1 black.
  int PlayerLabelTop(int colour) const;

private:
  const settings::TSettings& s_;
  TComponentSizes c_;
};

} // namespace gamewindow
