/*
 * Does the window's size and move grid arithmetic on plain numbers, without touching a widget.
 * Square sizes come from the room left once the status area, edges and button bars are taken off,
 * and never fall below the minimum. A TSquareSizeChoice owned by the caller passes through
 * FitSquareSize, FollowWindowSquareSize and SquareSizeToSave, and remembers a choice the screen
 * could not hold. The grid functions share one numbering of cells and plies, so a change to one
 * must be matched in the others.
 */
#include "gamewindow/core/window_layout.h"

#include <algorithm>

namespace gamewindow {

namespace {
int FreeWidth(const BoardGeometry& g, int clientWidth) {
  return clientWidth - g.StatusWidth() - 2 * g.EdgeWidth() - g.ButtonBarWidth();
}
int FreeHeight(const BoardGeometry& g, int clientHeight) {
  return clientHeight - g.TakenHeight() - 2 * g.EdgeHeight() - g.ButtonBarHeight();
}
} // namespace

int SquareSizeFromClient(const BoardGeometry& g, int clientWidth, int clientHeight, bool maximised) {
  const int w = FreeWidth(g, clientWidth), h = FreeHeight(g, clientHeight);
  // Sizes are multiples of 4. With 600 by 500 free, a maximised window takes the shorter side: 500
  // / 32 = 15, so 60. Otherwise both sides are averaged, so dragging either edge counts: 1100 / 64
  // = 17, so 68.
  const int size = maximised ? (std::min(w, h) / 32) * 4 : ((w + h) / 64) * 4;
  return std::max(size, kLayoutMinSquareSize);
}

int MaxSquareSizeForScreen(const BoardGeometry& g, int screenWidth, int screenHeight) {
  const int size = std::min(FreeWidth(g, screenWidth), FreeHeight(g, screenHeight)) / 8;
  return std::max(size, kLayoutMinSquareSize);
}

int FitSquareSize(TSquareSizeChoice& choice, int setting, int screenMax) {
  const int limit = std::max(screenMax, kLayoutMinSquareSize);
  // A setting equal to Laid has not been changed since the last layout, so Chosen must survive.
  if (choice.Chosen != 0 && setting == choice.Laid) {
    choice.Laid = std::min(setting, limit);
    return choice.Laid;
  }
  const int wanted = std::max(setting, kLayoutMinSquareSize);
  const int laid = std::min(wanted, limit);
  // Setting 60 on a screen that holds 48 stores {60, 48} and lays out 48; SquareSizeToSave then
  // still returns 60 for setting 48.
  choice = laid < wanted ? TSquareSizeChoice{wanted, laid} : TSquareSizeChoice{};
  return laid;
}

void FollowWindowSquareSize(TSquareSizeChoice& choice, int setting, int size) {
  if (choice.Chosen != 0 && setting == choice.Laid && size <= choice.Laid)
    choice.Laid = size;
  else
    choice = {};
}

int SquareSizeToSave(const TSquareSizeChoice& choice, int setting) {
  return choice.Chosen != 0 && setting == choice.Laid ? choice.Chosen : setting;
}

TGridSizes MoveGridSizes(int turnPanelHeight, int columnsWidth, const TGridFont& font) {
  const int numberFloor = font.NumberTextWidth + kGridTextIndent + 2;
  const int moveFloor = font.MoveTextWidth + kGridTextIndent + 2;
  TGridSizes sizes;
  sizes.RowHeight = std::max(turnPanelHeight * 4 / 5, font.LineHeight + 2);
  sizes.MoveWidth = std::max(turnPanelHeight * 16 / 5 - 1, moveFloor);
  sizes.NumberWidth = columnsWidth - 2 * sizes.MoveWidth;
  if (sizes.NumberWidth < numberFloor) {
    // A narrow grid: the number keeps its room and the moves share the rest.
    sizes.NumberWidth = numberFloor;
    sizes.MoveWidth = std::max(moveFloor, (columnsWidth - numberFloor) / 2);
  }
  return sizes;
}

int WholeRowsHeight(int room, int frame, int rowHeight) {
  // With room 105, frame 4 and rows of 20, five rows fit and the height is 104. The inner max
  // prevents a division by zero.
  const int rows = std::max(1, (room - frame) / std::max(1, rowHeight));
  return rows * rowHeight + frame;
}

TLabelStyle CoordinateLabelStyle(bool showLabels, int edgeSize) {
  TLabelStyle style;
  style.Visible = showLabels && edgeSize >= 8;
  if (edgeSize < 14) {
    style.Height = edgeSize;
    style.OwnFont = true;
    style.FontSize = edgeSize / 2 + 1;
  }
  return style;
}

TGridFocus GridFocus(int currentPly, int firstPly) {
  // The cell is the one GridCellPly maps to currentPly + 1. For currentPly 4 and firstPly 0, r is
  // 3 and c is 2, so the cell is column 2, row 2, which is ply 5.
  const int r = (currentPly + 3) / 2 - firstPly / 2;
  const int c = (currentPly + 1) % 2 + 1;
  return {{c, r - 1}, r};
}

bool GridCellSelectable(int column, int row, int lastPly) {
  return (column == 1 || column == 2) && column + 2 * row <= lastPly + 1;
}

bool GridRowShown(int row, int lastPly) { return 2 * row <= lastPly; }

int GridMoveNumber(int row, int firstPly) { return row + firstPly / 2 + 1; }

int GridCellPly(int column, int row, int firstPly) { return 2 * row + 2 * (firstPly / 2) + column - 1; }

std::optional<int> GridClickPly(int column, int row, int firstPly, int lastPly) {
  if (!GridCellSelectable(column, row, lastPly)) return std::nullopt;
  // std::clamp needs its lower bound not above the upper one, hence the max when lastPly is below
  // firstPly.
  return std::clamp(GridCellPly(column, row, firstPly), firstPly, std::max(firstPly, lastPly));
}

int GridTopRowFor(int selectedRow, int topRow, int visibleRows) {
  if (visibleRows < 1) visibleRows = 1;
  // With top row 0 and 5 visible rows, selecting row 7 gives top row 3, which makes row 7 the last
  // one shown.
  if (selectedRow - topRow + 1 > visibleRows) return selectedRow - visibleRows + 1;
  return topRow;
}

bool WorkingPanelShown(bool showWorking, bool showComment, int workingTop, int movesTop, int rowHeight) {
  return (showWorking || showComment) && workingTop - movesTop >= 3 * rowHeight + 6;
}

} // namespace gamewindow
