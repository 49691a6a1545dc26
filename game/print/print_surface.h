// What the game printer draws on: a page in device units with one current font. The
// window's surface is a printer or a PDF file; tests record the calls.
#pragma once

#include <string>
#include <string_view>

namespace game {

struct TPrintFont {
  std::string Name;
  int Points = 10;
  bool Bold = false;
  bool Italic = false;
  bool FixedPitch = false;
};

class PrintSurface {
public:
  virtual ~PrintSurface() = default;
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
  virtual void SelectFont(const TPrintFont& font) = 0;
  // The family the selected font really is (the printer may substitute another).
  virtual std::string FontName() const = 0;
  virtual int TextWidth(std::string_view text) const = 0;
  virtual int TextHeight(std::string_view text) const = 0;
  // Text with its top-left corner at (x, y).
  virtual void DrawText(int x, int y, std::string_view text) = 0;
  virtual void DrawLine(int x0, int y0, int x1, int y1, int penWidth) = 0;
  // A square outline, transparent inside.
  virtual void DrawFrame(int x, int y, int side, int penWidth) = 0;
  // Whether the printer's font list holds that family (ASCII case ignored).
  virtual bool HasFont(std::string_view family) const = 0;
  // One print job; false when it cannot start.
  virtual bool BeginDocument(const std::string& title) = 0;
  virtual void NewPage() = 0;
  virtual void EndDocument() = 0;
  // Lets the window handle pending events during a long print.
  virtual void ProcessMessages() {}
};

} // namespace game
