// Each glyph is drawn on a 20 x 20 grid and scaled to the pixmap, so the pictures stay
// sharp at any button size.
#include "gamewindow/button_glyphs.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

#include <array>

namespace gamewindow {

namespace {

// Ink and paper double as the two sides' colours: King fills the white king with kPaper and the
// black one with kInk.
const QColor kInk(48, 48, 48);
const QColor kPaper(252, 252, 248);
const QColor kArrow(32, 80, 160);
const QColor kGreen(40, 140, 60);

// Widths are in grid units and grow with the painter's scale: a width of 1 is one pixel at 20
// pixels and two on the double-density pixmap.
QPen Ink(qreal width = 1.0, const QColor& color = kInk) {
  return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The top right corner is cut off by 4 units, and the polyline then draws the fold inside the cut.
// The brush is left empty, so a caller that fills a shape next has to set its own.
void Page(QPainter& p, qreal x, qreal y, qreal w, qreal h) {
  const qreal ear = 4;
  const QPolygonF page{{x, y}, {x + w - ear, y}, {x + w, y + ear}, {x + w, y + h}, {x, y + h}};
  p.setPen(Ink());
  p.setBrush(kPaper);
  p.drawPolygon(page);
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF{{x + w - ear, y}, {x + w - ear, y + ear}, {x + w, y + ear}});
}

// Lines lie 2.5 units apart going down from y, so the count has to suit the sheet: Copy starts at
// 11 with three lines, at 11, 13.5 and 16, on a page that ends at 18.
void TextLines(QPainter& p, qreal x, qreal y, qreal w, int count) {
  p.setPen(Ink(1.0, QColor(130, 130, 130)));
  for (int i = 0; i < count; ++i) p.drawLine(QPointF(x, y + 2.5 * i), QPointF(x + w, y + 2.5 * i));
}

// The point reaches one unit beyond tip and the base lies length behind it. With tip (6, 2), 90
// degrees and length 4, the point is at (6, 1) and the base runs from x 3.6 to 8.4 at y 6, which
// hides the end of a shaft stopping at y 5.
void ArrowHead(QPainter& p, QPointF tip, qreal angleDegrees, qreal length, const QColor& color) {
  // Qt's path angles count counter-clockwise with y upwards.
  const qreal a = qDegreesToRadians(angleDegrees);
  const QPointF dir(qCos(a), -qSin(a));
  const QPointF side(-dir.y(), dir.x());
  const QPointF base = tip - dir * length;
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF{tip + dir * 1.0, base + side * (length * 0.6), base - side * (length * 0.6)});
}

// An arc of a circle round centre with radius r, from start degrees over span degrees,
// ending in an arrow head.
void ArcArrow(QPainter& p, QPointF centre, qreal r, qreal start, qreal span, const QColor& color) {
  // A negative span runs clockwise. The head takes its direction from the path's angle at its end,
  // which uses the same counter-clockwise degrees that ArrowHead expects.
  QPainterPath arc;
  const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
  // Without this move, arcTo would join the path's origin to the start of the arc with a straight
  // line.
  arc.arcMoveTo(box, start);
  arc.arcTo(box, start, span);
  p.setPen(QPen(color, 2.0, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  ArrowHead(p, arc.pointAtPercent(1.0), arc.angleAtPercent(1.0), 4.0, color);
}

// A king from DejaVu Sans, filled with fill and outlined, centred in box.
void King(QPainter& p, const QRectF& box, const QColor& fill) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(int(box.height()));
  // The character is turned into an outline and fitted by its measured bounds, so the font's own
  // margins and baseline do not shift the picture.
  QPainterPath path;
  path.addText(0, 0, font, QString(QChar(0x265A)));
  const QRectF r = path.boundingRect();
  // The smaller ratio keeps the king's proportions and fits it inside the box both ways.
  const qreal scale = std::min(box.width() / r.width(), box.height() / r.height());
  // Qt applies the last call first: the outline's centre goes to the origin, is scaled there, then
  // moves to the box's centre. Mapping the path instead of the painter keeps the pen at 0.9 units.
  QTransform t;
  t.translate(box.center().x(), box.center().y());
  t.scale(scale, scale);
  t.translate(-r.center().x(), -r.center().y());
  p.setPen(Ink(0.9));
  p.setBrush(fill);
  p.drawPath(t.map(path));
}

// The shoulders span x - 5 to x + 5 and peak at y 12, below the head, which ends at 9.5. Figures
// at 6 and 14 overlap between 9 and 11, where the later one covers the earlier.
void Person(QPainter& p, qreal x, const QColor& fill) {
  p.setPen(Ink(0.9));
  p.setBrush(fill);
  p.drawEllipse(QPointF(x, 6.5), 3, 3);
  QPainterPath body;
  body.moveTo(x - 5, 18);
  body.cubicTo(x - 5, 10, x + 5, 10, x + 5, 18);
  body.closeSubpath();
  p.drawPath(body);
}

// The order of the two x values sets the direction: a tip left of the base points back, a tip
// right of it points forward.
void Triangle(QPainter& p, qreal tipX, qreal baseX, const QColor& color) {
  p.setPen(Qt::NoPen);
  p.setBrush(color);
  p.drawPolygon(QPolygonF{{baseX, 4}, {baseX, 16}, {tipX, 10}});
}

void Bar(QPainter& p, qreal x) {
  p.setPen(Qt::NoPen);
  p.setBrush(kArrow);
  p.drawRect(QRectF(x, 4, 2.5, 12));
}

// Later shapes cover earlier ones, so the order within a case matters. The helpers change pen and
// brush and do not restore them, so a case sets its own again after calling one. A value without a
// case would leave the pixmap transparent.
void DrawGlyph(QPainter& p, TButtonGlyph glyph) {
  switch (glyph) {
  case TButtonGlyph::New:
    Page(p, 4, 2, 12, 16);
    break;
  case TButtonGlyph::Open:
    p.setPen(Ink());
    p.setBrush(QColor(200, 160, 50));
    p.drawPolygon(QPolygonF{{2, 4}, {7, 4}, {9, 6}, {16, 6}, {16, 16}, {2, 16}});
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygonF{{2, 16}, {5, 9}, {19, 9}, {16, 16}});
    break;
  case TButtonGlyph::Save:
    p.setPen(Ink());
    p.setBrush(QColor(50, 90, 170));
    p.drawPolygon(QPolygonF{{3, 3}, {15, 3}, {17, 5}, {17, 17}, {3, 17}});
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 3, 8, 5));
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(6, 11, 8, 6));
    break;
  case TButtonGlyph::Print:
    Page(p, 5, 2, 10, 8);
    p.setPen(Ink());
    p.setBrush(QColor(170, 170, 170));
    p.drawRoundedRect(QRectF(2, 8, 16, 7), 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(5, 12, 10, 6));
    TextLines(p, 7, 14, 6, 2);
    break;
  case TButtonGlyph::Copy:
    Page(p, 3, 2, 10, 12);
    Page(p, 7, 6, 10, 12);
    TextLines(p, 9, 11, 6, 3);
    break;
  case TButtonGlyph::Paste:
    p.setPen(Ink());
    p.setBrush(QColor(170, 120, 60));
    p.drawRoundedRect(QRectF(3, 3, 12, 15), 1.5, 1.5);
    p.setBrush(QColor(190, 190, 190));
    p.drawRect(QRectF(6, 1.5, 6, 3));
    Page(p, 8, 7, 9, 11);
    TextLines(p, 10, 11, 5, 3);
    break;
  case TButtonGlyph::Setup:
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        p.setBrush((row + col) % 2 ? QColor(120, 80, 40) : QColor(240, 220, 170));
        p.drawRect(QRectF(2 + 4 * col, 2 + 4 * row, 4, 4));
      }
    // The frame comes after the squares, which would otherwise cover the inner half of its line.
    p.setPen(Ink());
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, 16, 16));
    break;
  case TButtonGlyph::AutoPlay:
    King(p, QRectF(1, 2, 11, 14), kPaper);
    King(p, QRectF(8, 5, 11, 14), kInk);
    break;
  case TButtonGlyph::PlayWhite:
    King(p, QRectF(2, 2, 16, 16), kPaper);
    break;
  case TButtonGlyph::PlayBlack:
    King(p, QRectF(2, 2, 16, 16), kInk);
    break;
  case TButtonGlyph::TwoPlayer:
    Person(p, 6, kPaper);
    Person(p, 14, QColor(90, 90, 90));
    break;
  case TButtonGlyph::Analyse:
    // The handle starts inside the lens, about 4.9 units from its centre against a radius of 5.5,
    // so the lens drawn next hides that end.
    p.setPen(QPen(kInk, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 12), QPointF(17, 17));
    p.setPen(Ink(1.8));
    p.setBrush(QColor(190, 220, 250));
    p.drawEllipse(QPointF(8.5, 8.5), 5.5, 5.5);
    break;
  case TButtonGlyph::Rotate:
    // Both arcs run clockwise for 150 degrees, from 200 to 50 and from 20 to -130, which leaves
    // two gaps of 30 degrees for the heads.
    ArcArrow(p, {10, 10}, 6.5, 200, -150, kInk);
    ArcArrow(p, {10, 10}, 6.5, 20, -150, kInk);
    break;
  case TButtonGlyph::Variation:
    p.setPen(Ink(2.0));
    p.drawLine(QPointF(6, 18), QPointF(6, 5));
    ArrowHead(p, {6, 2}, 90, 4, kInk);
    {
      QPainterPath branch;
      branch.moveTo(6, 13);
      branch.cubicTo(6, 9, 12, 9, 14, 6);
      p.setPen(QPen(kArrow, 2.0, Qt::SolidLine, Qt::FlatCap));
      // ArrowHead left a solid brush, which would fill the open curve.
      p.setBrush(Qt::NoBrush);
      p.drawPath(branch);
      ArrowHead(p, branch.pointAtPercent(1.0), branch.angleAtPercent(1.0), 4, kArrow);
    }
    break;
  case TButtonGlyph::Freeze: {
    const QColor ice(40, 120, 200);
    p.setPen(Ink(1.6, ice));
    // Six arms stand 60 degrees apart. The twigs leave 5 units out at 45 degrees and end 7.2 units
    // along the arm, short of its tip at 8.
    for (int i = 0; i < 6; ++i) {
      const qreal a = qDegreesToRadians(60.0 * i + 90);
      const QPointF dir(qCos(a), qSin(a)), side(-dir.y(), dir.x());
      const QPointF c(10, 10), end = c + dir * 8, fork = c + dir * 5;
      p.drawLine(c, end);
      p.drawLine(fork, fork + (dir + side) * 2.2);
      p.drawLine(fork, fork + (dir - side) * 2.2);
    }
    break;
  }
  case TButtonGlyph::Options: {
    p.setPen(QPen(QColor(90, 90, 90), 3.0, Qt::SolidLine, Qt::FlatCap));
    // The eight teeth start at radius 5, under the disc of radius 6 painted next, so no gap shows
    // at their roots.
    for (int i = 0; i < 8; ++i) {
      const qreal a = qDegreesToRadians(45.0 * i);
      const QPointF dir(qCos(a), qSin(a));
      p.drawLine(QPointF(10, 10) + dir * 5, QPointF(10, 10) + dir * 8.5);
    }
    p.setPen(Ink());
    p.setBrush(QColor(150, 150, 150));
    p.drawEllipse(QPointF(10, 10), 6, 6);
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(10, 10), 2.5, 2.5);
    break;
  }
  case TButtonGlyph::UndoAll:
    Bar(p, 3);
    Triangle(p, 6, 16, kArrow);
    break;
  case TButtonGlyph::Undo:
    Triangle(p, 5, 14, kArrow);
    break;
  case TButtonGlyph::Redo:
    Triangle(p, 15, 6, kArrow);
    break;
  case TButtonGlyph::RedoAll:
    Triangle(p, 14, 4, kArrow);
    Bar(p, 14.5);
    break;
  case TButtonGlyph::Hint:
    p.setPen(Ink());
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPointF(10, 8), 5.5, 5.5);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(7.5, 13, 5, 4));
    p.drawLine(QPointF(7.5, 15), QPointF(12.5, 15));
    break;
  case TButtonGlyph::Computer:
    p.setPen(Ink());
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(QRectF(2, 3, 16, 11), 1.5, 1.5);
    p.setBrush(QColor(150, 200, 240));
    p.drawRect(QRectF(4, 5, 12, 7));
    p.setBrush(QColor(90, 90, 90));
    p.drawRect(QRectF(8.5, 14, 3, 2));
    p.drawRect(QRectF(5, 16, 10, 2));
    break;
  case TButtonGlyph::Stop:
    p.setPen(Ink(1.0, QColor(120, 20, 20)));
    p.setBrush(QColor(210, 40, 40));
    p.drawRoundedRect(QRectF(4, 4, 12, 12), 1.5, 1.5);
    break;
  case TButtonGlyph::Replay:
    // The positive span runs counter-clockwise from 120 to 400 degrees, that is 40, leaving the
    // ring open for 80 degrees at the top.
    ArcArrow(p, {10, 10}, 7, 120, 280, kGreen);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF{{8, 6.5}, {8, 13.5}, {13.5, 10}});
    break;
  case TButtonGlyph::Help: {
    p.setPen(Ink(1.0, QColor(20, 60, 140)));
    p.setBrush(QColor(50, 110, 200));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    // Text is drawn in the pen's colour, so the disc's blue outline pen has to be replaced first.
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
    break;
  }
  }
}

// The size is in logical pixels: size 20 at ratio 2 gives 40 x 40 real pixels. The ratio is set
// before the painter opens, so the painter doubles coordinates itself and the scale only maps the
// 20-unit grid to size.
QPixmap GlyphPixmap(TButtonGlyph glyph, int size, qreal ratio) {
  QPixmap pixmap(QSize(size, size) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  // A new pixmap's contents are undefined, so it has to be cleared before drawing.
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.scale(size / 20.0, size / 20.0);
  DrawGlyph(p, glyph);
  return pixmap;
}

} // namespace

// Both pixmaps have the same logical size, and QIcon picks the one that suits the screen's
// density. Pixmaps need the application object, so call this only after it exists.
QIcon ButtonGlyph(TButtonGlyph glyph, int size) {
  QIcon icon;
  icon.addPixmap(GlyphPixmap(glyph, size, 1.0));
  icon.addPixmap(GlyphPixmap(glyph, size, 2.0));
  return icon;
}

} // namespace gamewindow
