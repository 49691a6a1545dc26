/*
 * Paints a square as plain filled rectangles. The setters store a value and request a repaint just
 * when it differs, and paintEvent later reads the stored values to pick the raster operation, the
 * fill and the four border strips.
 */
#include "gamewindow/square_shape.h"

#include <QPainter>

namespace gamewindow {

TSquareShape::TSquareShape(QWidget* parent) : orv::TGraphicControl(parent) {}

void TSquareShape::setBrushColor(orv::TColor c) {
  if (c == brush_) return;
  brush_ = c;
  update();
}
void TSquareShape::setBrushClear(bool on) {
  if (on == clear_) return;
  clear_ = on;
  update();
}
void TSquareShape::setPenColor(orv::TColor c) {
  if (c == pen_) return;
  pen_ = c;
  update();
}
void TSquareShape::setPenWidth(int w) {
  // Negative widths become 0 before the comparison, so paintEvent can take 0 as "no border".
  w = std::max(w, 0);
  if (w == penWidth_) return;
  penWidth_ = w;
  update();
}
void TSquareShape::setPenMode(TPenMode m) {
  if (m == mode_) return;
  mode_ = m;
  update();
}

void TSquareShape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  switch (mode_) {
  case TPenMode::Copy: break;
  case TPenMode::Mask: p.setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
  case TPenMode::MaskPenNot: p.setCompositionMode(QPainter::RasterOp_SourceAndNotDestination); break;
  }
  const QRect all = rect();
  // The border lies inside the square, as wide as the pen; the fill takes the rest, so
  // no pixel is drawn twice (a second AND would darken it).
  const int w = std::min(penWidth_, std::min(all.width(), all.height()) / 2);
  if (!clear_) p.fillRect(all.adjusted(w, w, -w, -w), orv::toQColor(brush_));
  if (w > 0) {
    const QColor pen = orv::toQColor(pen_);
    p.fillRect(QRect(all.left(), all.top(), all.width(), w), pen);
    // QRect::bottom() is the last row inside, hence the + 1: height 40 and w 3 give rows 37 to 39.
    p.fillRect(QRect(all.left(), all.bottom() - w + 1, all.width(), w), pen);
    // The side strips leave out the corners, which the top and bottom strips have already covered.
    p.fillRect(QRect(all.left(), all.top() + w, w, all.height() - 2 * w), pen);
    p.fillRect(QRect(all.right() - w + 1, all.top() + w, w, all.height() - 2 * w), pen);
  }
}

} // namespace gamewindow
