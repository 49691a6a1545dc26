#pragma once

#include <array>
#include <optional>

#include "controls/gdi_style.h"
#include "controls/geometry.h"
#include "controls/graphic_control.h"

namespace orv {

// A straight line between two points of the control, drawn with its pen, with an optional
// arrow head at the end point filled with its brush. New lines are 50 x 50, from (5, 5)
// to (45, 45), with a head unit of 8, a black pen of width 1 and a white brush.
// Offers mouse and drag events, no clicks.
class TLine : public TGraphicControl {
public:
    explicit TLine(QWidget* parent = nullptr);

    // Unit of the head in pixels; 0 or less draws no head.
    int arrowHead() const { return arrowHead_; }
    void setArrowHead(int unit);

    int startX() const { return start_.x; }
    int startY() const { return start_.y; }
    int stopX() const { return stop_.x; }
    int stopY() const { return stop_.y; }
    void setStartX(int v);
    void setStartY(int v);
    void setStopX(int v);
    void setStopY(int v);

    const TPen& pen() const { return pen_; }
    void setPen(const TPen& pen);
    void setPenColor(TColor color);
    // A negative width is refused.
    void setPenWidth(int width);

    const TBrush& brush() const { return brush_; }
    void setBrush(const TBrush& brush);
    void setBrushColor(TColor color);

    // Repaints; every change of the pen or the brush comes through here.
    void styleChanged();

    // The head as it is drawn, or none.
    std::optional<std::array<IPoint, 4>> headPolygon() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void setCoordinate(int& field, int v);

    int arrowHead_ = 8;
    TBrush brush_;
    TPen pen_;
    IPoint start_{5, 5};
    IPoint stop_{45, 45};
};

}  // namespace orv
