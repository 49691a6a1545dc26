#pragma once

// Integer points and rectangles in a control's own pixel coordinates. Rectangles are
// half-open as the drawing calls of the original platform take them: right and bottom
// lie just outside.

namespace orv {

struct IPoint {
    int x = 0;
    int y = 0;
    bool operator==(const IPoint&) const = default;
};

struct IRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const IRect&) const = default;
};

}  // namespace orv
