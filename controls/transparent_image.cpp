/*
 * Shows one cell of a sprite sheet, either opaque or with one see-through colour. Changes flow one
 * way: bitmain_ and grid_ give bitmap_ in buildFrame, and buildMask derives bitmask_ and masked_
 * from it. Painting and hit testing both take the placement from placement() and use the mask only
 * when transparent_ is on and a mask exists. Setters that touch an earlier stage must rerun the
 * later ones.
 */
#include "controls/transparent_image.h"

#include <QPainter>

namespace orv {
namespace {

// System colours and "none" are negative; palette-relative codes carry the colour in their
// low 24 bits.
bool isKeyColor(TColor c)
{
    return c >= 0 && c <= 0x0FFFFFFF;
}

}  // namespace

TTransparentImage::TTransparentImage(QWidget* parent) : TGraphicControl(parent)
{
    resize(105, 105);
}

// mode points to one of the four flags. Switching one on clears all four first, which keeps at
// most one set; switching one off leaves the others alone.
void TTransparentImage::setPlacementMode(bool TTransparentImage::*mode, bool on)
{
    if (this->*mode == on)
        return;
    if (on) {
        autoSize_ = center_ = stretch_ = tile_ = false;
    }
    this->*mode = on;
    if (on && mode == &TTransparentImage::autoSize_)
        applyAutoSize();
    update();
}

void TTransparentImage::setAutoSize(bool on) { setPlacementMode(&TTransparentImage::autoSize_, on); }
void TTransparentImage::setCenter(bool on) { setPlacementMode(&TTransparentImage::center_, on); }
void TTransparentImage::setStretch(bool on) { setPlacementMode(&TTransparentImage::stretch_, on); }
void TTransparentImage::setTile(bool on) { setPlacementMode(&TTransparentImage::tile_, on); }

Placement TTransparentImage::placement() const
{
    if (center_)
        return Placement::Center;
    if (stretch_)
        return Placement::Stretch;
    if (tile_)
        return Placement::Tile;
    // Auto-size also ends here, since the control then has the frame's size and one drawing at (0,
    // 0) fills it.
    return Placement::Plain;
}

void TTransparentImage::setBitmain(const QImage& picture)
{
    // The fixed 32-bit format carries over to bitmap_, whose lines buildMask reads as QRgb.
    bitmain_ = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
    buildFrame();
}

void TTransparentImage::setCopyMode(TRasterOp rop)
{
    if (rop == copyMode_)
        return;
    copyMode_ = rop;
    transparent_ = false;
    update();
}

bool TTransparentImage::setFrames(int n)
{
    if (n < 1)
        return false;
    // The shown column is not adjusted; if it falls outside the new grid, buildFrame keeps the old
    // frame.
    if (n != grid_.frames) {
        grid_.frames = n;
        buildFrame();
    }
    return true;
}

bool TTransparentImage::setFilmstrips(int n)
{
    if (n < 1)
        return false;
    if (n != grid_.filmstrips) {
        grid_.filmstrips = n;
        buildFrame();
    }
    return true;
}

// A new cell is cut at once, so the control always shows the cell it names.
void TTransparentImage::setShowFrame(int column)
{
    if (column == grid_.showFrame)
        return;
    grid_.showFrame = column;
    buildFrame();
}

void TTransparentImage::setShowFilmstrip(int row)
{
    if (row == grid_.showFilmstrip)
        return;
    grid_.showFilmstrip = row;
    buildFrame();
}

void TTransparentImage::setTransparent(bool on)
{
    if (on == transparent_)
        return;
    transparent_ = on;
    // When switching off, buildMask returns at once and the old masks stay; the tests of
    // transparent_ in drawAt and hitTest keep them out of use.
    buildMask();
    update();
}

void TTransparentImage::setTransparentColor(TColor color)
{
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    // While transparent_ is off only the colour is stored, and the mask follows when it is
    // switched on.
    buildMask();
    update();
}

void TTransparentImage::spriteMove(int x, int y)
{
    // The parameters hide the widget's own x() and y(), hence this->.
    if (x != this->x() || y != this->y())
        move(x, y);
}

void TTransparentImage::buildFrame()
{
    // Without a valid cell the old frame, its masks and the control's size all stay.
    if (const auto cell = frameCell(bitmain_.width(), bitmain_.height(), grid_)) {
        bitmap_ = bitmain_.copy(cell->left, cell->top, cell->width(), cell->height());
        buildMask();
        if (autoSize_)
            applyAutoSize();
    }
    update();
}

void TTransparentImage::applyAutoSize()
{
    // With no frame yet, the control keeps its size instead of shrinking to nothing.
    if (bitmap_.width() > 0 && bitmap_.height() > 0)
        resize(bitmap_.width(), bitmap_.height());
}

void TTransparentImage::buildMask()
{
    if (!transparent_ || bitmap_.isNull())
        return;
    if (!isKeyColor(transparentColor_)) {
        // Without a see-through colour the image paints opaque.
        bitmask_ = QImage();
        // An empty mask has width 0, which sends drawAt to the opaque branch with copyMode_.
        masked_ = QImage();
        return;
    }
    // The first mask drops the flag bits, so 0x02FF00FF is looked up as 0x00FF00FF. The second
    // drops alpha, as the pixel test below does.
    const QRgb key = toQColor(transparentColor_ & 0x00FFFFFF).rgb() & 0x00FFFFFFu;
    const int w = bitmap_.width();
    const int h = bitmap_.height();
    bitmask_ = QImage(w, h, QImage::Format_RGB32);
    // A deep copy, so blackening pixels here leaves bitmap_ whole.
    masked_ = bitmap_.copy();
    for (int y = 0; y < h; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(bitmap_.constScanLine(y));
        auto* mask = reinterpret_cast<QRgb*>(bitmask_.scanLine(y));
        auto* img = reinterpret_cast<QRgb*>(masked_.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const bool seeThrough = (src[x] & 0x00FFFFFFu) == key;
            // White keeps the background under the later AND, black clears it for the sprite's
            // pixel.
            mask[x] = seeThrough ? 0xFFFFFFFFu : 0xFF000000u;
            if (seeThrough)
                img[x] = 0xFF000000u;
        }
    }
}

void TTransparentImage::drawAt(QPainter& painter, int x, int y) const
{
    const bool stretched = stretch_;
    // Stretching fills from the corner to the control's far edges; framePositions gives (0, 0), so
    // that is the whole control.
    const QRect target = stretched ? QRect(x, y, width() - x, height() - y)
                                   : QRect(x, y, bitmap_.width(), bitmap_.height());
    if (transparent_ && bitmask_.width() > 0) {
        // The AND must come first. Over background 204060, an opaque pixel A01030 is cleared to 0
        // and then ORed to A01030, while a see-through pixel stays 204060 through both steps. In
        // the other order the AND would erase the sprite.
        drawImageRop(painter, target, bitmask_, SRCAND);
        drawImageRop(painter, target, masked_, SRCPAINT);
    } else {
        drawImageRop(painter, target, bitmap_, copyMode_);
    }
}

void TTransparentImage::paintTo(QPainter& painter) const
{
    for (const IPoint& at : framePositions(placement(), width(), height(), bitmap_.width(), bitmap_.height()))
        drawAt(painter, at.x, at.y);
}

void TTransparentImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintTo(p);
}

bool TTransparentImage::hitTest(int x, int y) const
{
    const auto hit = frameHitPoint(placement(), {x, y}, width(), height(), bitmap_.width(), bitmap_.height());
    if (!hit)
        return false;
    if (transparent_ && bitmask_.width() > 0)
        return hit->x < bitmask_.width() && hit->y < bitmask_.height() &&
               (bitmask_.pixel(hit->x, hit->y) & 0x00FFFFFFu) == 0;
    return true;
}

void TTransparentImage::mouseMoved(int x, int y)
{
    // The base class calls this before OnMouseMove, so the handler reads the result for the
    // current point. It changes only on a mouse move, not when the frame or the control's position
    // does.
    mouseOnImage_ = hitTest(x, y);
}

}  // namespace orv
