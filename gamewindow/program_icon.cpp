/*
 * Paints a framed board of two by two squares into a transparent pixmap and centres a piece glyph
 * on it, with the measures taken from the requested size.
 */
#include "gamewindow/program_icon.h"

#include <QFont>

#include <algorithm>
#include <QPainter>
#include <QPainterPath>

namespace gamewindow {

QPixmap ProgramIcon(int size) {
  QPixmap icon(size, size);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const int half = size / 2;
  const QColor light(0xE8, 0xD8, 0xB0), dark(0x80, 0x10, 0x10);
  p.fillRect(0, 0, half, half, light);
  // The right and lower squares take size - half, so an odd size leaves no gap: 33 gives 16 and
  // 17.
  p.fillRect(half, 0, size - half, half, dark);
  p.fillRect(0, half, half, size - half, dark);
  p.fillRect(half, half, size - half, size - half, light);
  p.setPen(QPen(QColor(0x40, 0x30, 0x10), 1));
  p.drawRect(0, 0, size - 1, size - 1);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(size * 7 / 8);
  p.setFont(font);
  // The knight in white with a black outline, so it reads on both colours.
  QPainterPath knight;
  knight.addText(0, 0, font, QString(QChar(0x265E)));
  const QRectF box = knight.boundingRect();
  knight.translate((size - box.width()) / 2 - box.left(), (size - box.height()) / 2 - box.top());
  p.setPen(QPen(Qt::white, std::max(1.0, size / 16.0)));
  p.setBrush(Qt::black);
  p.drawPath(knight);
  // Filling again without a pen covers the inner half of the outline, so the stroke does not thin
  // the glyph.
  p.setPen(Qt::NoPen);
  p.drawPath(knight);
  return icon;
}

} // namespace gamewindow
