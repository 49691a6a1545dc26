// A square of the board (and the keyboard move cursor): a filled rectangle with a border,
// drawn with one of three pen modes so that a square can tint the board texture under it
// (mask: pen AND screen) or flash (mask-pen-not: pen AND NOT screen).
#pragma once

#include "controls/colors.h"
#include "controls/graphic_control.h"

namespace gamewindow {

enum class TPenMode { Copy, Mask, MaskPenNot };

class TSquareShape : public orv::TGraphicControl {
public:
  explicit TSquareShape(QWidget* parent = nullptr);

  orv::TColor brushColor() const { return brush_; }
  void setBrushColor(orv::TColor c);
  // A clear brush draws only the border (the move cursor).
  bool brushClear() const { return clear_; }
  void setBrushClear(bool on);
  orv::TColor penColor() const { return pen_; }
  void setPenColor(orv::TColor c);
  int penWidth() const { return penWidth_; }
  void setPenWidth(int w);
  TPenMode penMode() const { return mode_; }
  void setPenMode(TPenMode m);

protected:
  void paintEvent(QPaintEvent* e) override;

private:
  orv::TColor brush_ = orv::clWhite;
  orv::TColor pen_ = orv::clBlack;
  int penWidth_ = 1;
  bool clear_ = false;
  TPenMode mode_ = TPenMode::Copy;
};

} // namespace gamewindow
