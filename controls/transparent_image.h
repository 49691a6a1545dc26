#pragma once

#include <QImage>

#include "controls/colors.h"
#include "controls/graphic_control.h"
#include "controls/raster_ops.h"
#include "controls/sprite_geometry.h"

namespace orv {

// One cell of a sprite sheet (the source picture, Frames columns by Filmstrips rows) shown
// plain at the top left, centred, tiled or stretched; opaque with a raster operation, or
// see-through where the frame has the transparent colour. Every mouse move tests whether
// the pointer is over an opaque pixel of the shown frame (mouseOnImage) before OnMouseMove
// runs. New images are 105 x 105, empty, opaque, source copy.
//
// The frame, its mask and the masked image are prepared once per change, so painting a
// see-through sprite is an AND of the mask and an OR of the masked image.
class TTransparentImage : public TGraphicControl {
public:
    explicit TTransparentImage(QWidget* parent = nullptr);

    // On: the control takes the frame's size, and the other placement modes go off.
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // At most one of autoSize, center, stretch and tile is on; switching one on turns the
    // others off.
    bool center() const { return center_; }
    void setCenter(bool on);
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool tile() const { return tile_; }
    void setTile(bool on);

    // The source picture, copied; any new picture cuts the frame again. An empty picture
    // leaves the frame as it was.
    const QImage& bitmain() const { return bitmain_; }
    void setBitmain(const QImage& picture);

    // The current frame, its mask (white where the frame has the transparent colour, black
    // elsewhere) and the frame with those pixels black; for callers that draw them
    // themselves.
    const QImage& bitmap() const { return bitmap_; }
    const QImage& bitmask() const { return bitmask_; }
    const QImage& maskedImage() const { return masked_; }

    // Raster operation of opaque painting; writing it turns transparent off.
    TRasterOp copyMode() const { return copyMode_; }
    void setCopyMode(TRasterOp rop);

    // The sheet's grid and the cell shown, both from 0. A grid below 1 is refused (false);
    // a cell outside the grid keeps the frame that was shown.
    int frames() const { return grid_.frames; }
    bool setFrames(int n);
    int filmstrips() const { return grid_.filmstrips; }
    bool setFilmstrips(int n);
    int showFrame() const { return grid_.showFrame; }
    void setShowFrame(int column);
    int showFilmstrip() const { return grid_.showFilmstrip; }
    void setShowFilmstrip(int row);

    bool transparent() const { return transparent_; }
    void setTransparent(bool on);
    // clNone (or any system colour) means no see-through colour.
    TColor transparentColor() const { return transparentColor_; }
    void setTransparentColor(TColor color);

    // Result of the last hit test.
    bool mouseOnImage() const { return mouseOnImage_; }
    // The hit test itself: whether the control point lies over an opaque pixel of the
    // shown frame.
    bool hitTest(int x, int y) const;

    // Moves the control only when the position differs.
    void spriteMove(int x, int y);

    // Paints the control's picture with its origin at the painter's origin, over what the
    // painter's device already holds.
    void paintTo(QPainter& painter) const;

    Placement placement() const;

    using TGraphicControl::OnClick;
    using TGraphicControl::OnDblClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoved(int x, int y) override;

private:
    void setPlacementMode(bool TTransparentImage::*mode, bool on);
    void buildFrame();
    void buildMask();
    void applyAutoSize();
    void drawAt(QPainter& painter, int x, int y) const;

    bool autoSize_ = false;
    QImage bitmain_;
    QImage bitmap_;
    QImage bitmask_;
    QImage masked_;
    bool center_ = false;
    TRasterOp copyMode_ = SRCCOPY;
    SheetGrid grid_;
    bool mouseOnImage_ = false;
    bool stretch_ = false;
    bool tile_ = false;
    bool transparent_ = false;
    TColor transparentColor_ = clNone;
};

}  // namespace orv
