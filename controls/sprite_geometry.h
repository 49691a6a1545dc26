#pragma once

#include <optional>
#include <vector>

#include "controls/geometry.h"

namespace orv {

// How a sprite sheet is divided: Frames columns by Filmstrips rows, and the cell shown.
struct SheetGrid {
    int frames = 1;
    int filmstrips = 1;
    int showFrame = 0;
    int showFilmstrip = 0;
};

// The rectangle of the sheet that becomes the frame. A 1 x 1 grid gives the whole sheet;
// otherwise the cell of the grid (sheet pixels beyond the last whole cell never show).
// None for an empty sheet, a grid below 1 x 1, a cell outside the grid or an empty cell.
std::optional<IRect> frameCell(int sheetWidth, int sheetHeight, const SheetGrid& grid);

// At most one placement mode is on at a time.
enum class Placement { Plain, Center, Stretch, Tile };

// The top-left corners at which a fw x fh frame is drawn in a control of the given size.
// Tiling covers the partly visible last row and column. Stretch draws once at (0, 0) over
// the whole control. No corners for an empty frame.
std::vector<IPoint> framePositions(Placement placement, int width, int height, int fw, int fh);

// The frame pixel under the control point p, or none when p lies outside the shown frame.
std::optional<IPoint> frameHitPoint(Placement placement, IPoint p, int width, int height,
                                    int fw, int fh);

}  // namespace orv
