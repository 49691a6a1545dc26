// The window layout's own arithmetic: the square size a resizable window gives, the
// largest square size the screen holds, the coordinate labels, the move grid's cells and
// plies, and the working panel's room.
#pragma once

#include <optional>
#include <string>

#include "gamewindow/core/board_geometry.h"

namespace gamewindow {

inline constexpr int kLayoutMinSquareSize = 20;

// The square size of a resizable window's client area (the squares follow its size).
int SquareSizeFromClient(const BoardGeometry& g, int clientWidth, int clientHeight, bool maximised);
// The largest square size whose window still fits the screen's available area, and at
// least the minimum.
int MaxSquareSizeForScreen(const BoardGeometry& g, int screenWidth, int screenHeight);

// The square size the user chose and the one the layout last gave when the screen was too
// small for it. The layout works with the smaller size; the settings keep the choice, so
// one run on a small screen does not shrink the board for good.
struct TSquareSizeChoice {
  int Chosen = 0; // 0: the layout gave what was chosen
  int Laid = 0;
};
// The size to lay out for the setting as it stands and the screen's largest size. A
// setting still equal to the size laid out last keeps the earlier choice (and is only
// held to the screen); any other value is a new choice.
int FitSquareSize(TSquareSizeChoice& choice, int setting, int screenMax);
// The window's own size gives the squares size (squares follow the window): no larger
// than the size laid out, the earlier choice stays; larger, it is the user's new choice.
void FollowWindowSquareSize(TSquareSizeChoice& choice, int setting, int size);
// The size the settings file should keep for the setting as it stands.
int SquareSizeToSave(const TSquareSizeChoice& choice, int setting);

// A coordinate label's height and font: small edges get a small font of their own.
struct TLabelStyle {
  bool Visible = false;
  int Height = 14;
  bool OwnFont = false; // "Arial" of FontSize points; else the parent's font
  int FontSize = 0;
  bool operator==(const TLabelStyle&) const = default;
};
TLabelStyle CoordinateLabelStyle(bool showLabels, int edgeSize);

// The move grid: rows from 0, column 0 the move number, 1 white, 2 black.
struct TGridCell {
  int Column = 1, Row = 0;
  bool operator==(const TGridCell&) const = default;
};
// The cell of the ply that comes next, and the number of rows the grid needs for it.
struct TGridFocus {
  TGridCell Cell;
  int RowCount = 1;
  bool operator==(const TGridFocus&) const = default;
};
TGridFocus GridFocus(int currentPly, int firstPly);
bool GridCellSelectable(int column, int row, int lastPly);
bool GridRowShown(int row, int lastPly);
int GridMoveNumber(int row, int firstPly);
int GridCellPly(int column, int row, int firstPly);
// The ply a click on a move cell goes to; none when the cell holds no move.
std::optional<int> GridClickPly(int column, int row, int firstPly, int lastPly);
// The first visible row after keeping the selected row in view.
int GridTopRowFor(int selectedRow, int topRow, int visibleRows);

// The move grid's row height and column widths. The rule of the form: rows 4/5 of the
// turn panel's height, the move columns 16/5 of it less 1, the number column what is left
// of the grid's width beside the scroll bar; never less than the grid's font needs for a
// line, "100." and the longest move text.
struct TGridSizes {
  int RowHeight = 0, NumberWidth = 0, MoveWidth = 0;
  bool operator==(const TGridSizes&) const = default;
};
struct TGridFont {
  int LineHeight = 0;      // the font's line height
  int NumberTextWidth = 0; // "100."
  int MoveTextWidth = 0;   // the longest move text, "a7-a8=Q+"
};
inline constexpr int kGridTextIndent = 3; // cell texts are drawn 3 pixels in
TGridSizes MoveGridSizes(int turnPanelHeight, int columnsWidth, const TGridFont& font);
// The grid's height for whole rows in the room given (frame included), at least one row.
int WholeRowsHeight(int room, int frame, int rowHeight);

// Whether the working panel has room for three move rows above it.
bool WorkingPanelShown(bool showWorking, bool showComment, int workingTop, int movesTop, int rowHeight);

} // namespace gamewindow
