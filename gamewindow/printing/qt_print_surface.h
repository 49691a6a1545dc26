// The print surface on a QPrinter (a printer or a PDF file): device units, fonts measured
// on the printer itself.
#pragma once

#include <QFont>
#include <QPainter>

#include "game/print/print_surface.h"

class QPrinter;

namespace gamewindow {

class QtPrintSurface : public game::PrintSurface {
public:
  explicit QtPrintSurface(QPrinter& printer);
  int PageWidth() const override;
  int PageHeight() const override;
  void SelectFont(const game::TPrintFont& font) override;
  std::string FontName() const override;
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;
  void DrawText(int x, int y, std::string_view text) override;
  void DrawLine(int x0, int y0, int x1, int y1, int penWidth) override;
  void DrawFrame(int x, int y, int side, int penWidth) override;
  bool HasFont(std::string_view family) const override;
  bool BeginDocument(const std::string& title) override;
  void NewPage() override;
  void EndDocument() override;
  void ProcessMessages() override;

private:
  QPrinter& printer_;
  QPainter painter_;
  QFont font_;
};

// Makes the fonts shipped in the program directory (the figurine font) known to the
// program, so the diagram prints on a machine that has none installed.
void LoadProgramFonts(const std::string& programDir);

} // namespace gamewindow
