/*
 * Keeps the end points, pen, brush and head unit of a line and paints them. Setters return early
 * when nothing changes and otherwise ask for a repaint. The colour and width setters edit a copy
 * and hand it to setPen or setBrush, so the checks there hold for them too.
 */
#include "controls/line.h"

#include <QPainter>
#include <QPolygon>

#include "controls/arrow_geometry.h"

namespace orv {

TLine::TLine(QWidget* parent) : TGraphicControl(parent)
{
    resize(50, 50);
}

void TLine::setArrowHead(int unit)
{
    if (unit == arrowHead_)
        return;
    arrowHead_ = unit;
    update();
}

// field is a reference to one member of start_ or stop_, so the four coordinate setters share this
// test.
void TLine::setCoordinate(int& field, int v)
{
    if (field == v)
        return;
    field = v;
    update();
}

void TLine::setStartX(int v) { setCoordinate(start_.x, v); }
void TLine::setStartY(int v) { setCoordinate(start_.y, v); }
void TLine::setStopX(int v) { setCoordinate(stop_.x, v); }
void TLine::setStopY(int v) { setCoordinate(stop_.y, v); }

void TLine::setPen(const TPen& pen)
{
    // A negative width refuses the whole pen, its colour and style included.
    if (pen == pen_ || pen.width < 0)
        return;
    pen_ = pen;
    styleChanged();
}

void TLine::setPenColor(TColor color)
{
    TPen p = pen_;
    p.color = color;
    setPen(p);
}

void TLine::setPenWidth(int width)
{
    TPen p = pen_;
    p.width = width;
    setPen(p);
}

void TLine::setBrush(const TBrush& brush)
{
    if (brush == brush_)
        return;
    brush_ = brush;
    styleChanged();
}

void TLine::setBrushColor(TColor color)
{
    TBrush b = brush_;
    b.color = color;
    setBrush(b);
}

void TLine::styleChanged()
{
    update();
}

std::optional<std::array<IPoint, 4>> TLine::headPolygon() const
{
    return arrowHeadPolygon(start_, stop_, arrowHead_);
}

void TLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(toQPen(pen_));
    p.setBrush(toQBrush(brush_));
    // The head comes second so that its fill covers the end of the line.
    p.drawLine(start_.x, start_.y, stop_.x, stop_.y);
    if (const auto head = headPolygon()) {
        QPolygon poly;
        for (const IPoint& pt : *head)
            poly << QPoint(pt.x, pt.y);
        p.drawPolygon(poly);
    }
}

}  // namespace orv
