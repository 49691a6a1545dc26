#pragma once

#include <QBrush>
#include <QPen>

#include "controls/colors.h"

// Pens and brushes with the attributes the program sets, as plain values.

namespace orv {

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

struct TPen {
    TColor color = clBlack;
    int width = 1;
    TPenStyle style = psSolid;
    bool operator==(const TPen&) const = default;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TBrush {
    TColor color = clWhite;
    TBrushStyle style = bsSolid;
    bool operator==(const TBrush&) const = default;
};

// Wide pens get round ends and joins, as the platform draws them.
QPen toQPen(const TPen& pen);
QBrush toQBrush(const TBrush& brush);

}  // namespace orv
