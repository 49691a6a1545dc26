/*
 * Paints the 32 by 32 icon in code for number 1 and gives a null image for other numbers.
 */
#include "installer/window/own_pictures.h"

#include <QPainter>
#include <QPainterPath>

QImage InstallerIconResource(int number) {
    if (number != 1) return {};
    // A gold-framed corner of a chessboard with a box arrow: install a chess program.
    QImage icon(32, 32, QImage::Format_ARGB32);
    // A new QImage has uninitialized pixels.
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.fillRect(0, 0, 32, 32, QColor(176, 132, 40));
    // Four squares of 7 pixels starting at 2 cover pixels 2 to 29, which leaves a gold frame 2
    // pixels wide on each side.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            p.fillRect(2 + c * 7, 2 + r * 7, 7, 7,
                       (r + c) % 2 ? QColor(118, 150, 86) : QColor(238, 238, 210));
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(16, 24);
    arrow.lineTo(8, 15);
    arrow.lineTo(13, 15);
    arrow.lineTo(13, 6);
    arrow.lineTo(19, 6);
    arrow.lineTo(19, 15);
    arrow.lineTo(24, 15);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(200, 30, 30));
    p.drawPath(arrow);
    return icon;
}
