/*
 * Draws and measures text, lines and frames in the printer's device pixels, so measured sizes can
 * be used directly as drawing positions. Measuring needs only the selected font and works before a
 * document is open, while the drawing calls do nothing until BeginDocument has started the
 * painter. The selected font is kept outside the painter and carries over into the document.
 */
#include "gamewindow/printing/qt_print_surface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPen>
#include <QPrinter>

#include "platform/path_text.h"
#include "settings/qt/qt_text.h"

namespace gamewindow {

QtPrintSurface::QtPrintSurface(QPrinter& printer) : printer_(printer) {}

// The area inside the page margins, in pixels at the printer's resolution.
int QtPrintSurface::PageWidth() const { return printer_.pageLayout().paintRectPixels(printer_.resolution()).width(); }

int QtPrintSurface::PageHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

void QtPrintSurface::SelectFont(const game::TPrintFont& f) {
  font_ = QFont(settings::ToQString(f.Name));
  // Qt rejects point sizes of zero or less, hence the minimum of 1.
  font_.setPointSize(std::max(1, f.Points));
  font_.setBold(f.Bold);
  font_.setItalic(f.Italic);
  if (f.FixedPitch) {
    font_.setFixedPitch(true);
    // A proportional family asked for fixed pitch falls back to a fixed-pitch one.
    if (!QFontInfo(font_).fixedPitch()) font_.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  }
  if (painter_.isActive()) painter_.setFont(font_);
}

// Names the family that font matching really found, which can differ from the one asked for.
std::string QtPrintSurface::FontName() const { return settings::FromQString(QFontInfo(font_).family()); }

int QtPrintSurface::TextWidth(std::string_view text) const {
  return QFontMetrics(font_, &printer_).horizontalAdvance(settings::ToQString(std::string(text)));
}

// The height belongs to the font, so the text plays no part, even when empty.
int QtPrintSurface::TextHeight(std::string_view) const { return QFontMetrics(font_, &printer_).height(); }

void QtPrintSurface::DrawText(int x, int y, std::string_view text) {
  if (!painter_.isActive()) return;
  // Callers give the top of the text but Qt draws from the baseline: y 100 with an ascent of 30
  // draws at 130.
  painter_.drawText(x, y + QFontMetrics(font_, &printer_).ascent(), settings::ToQString(std::string(text)));
}

void QtPrintSurface::DrawLine(int x0, int y0, int x1, int y1, int penWidth) {
  if (!painter_.isActive()) return;
  painter_.setPen(QPen(Qt::black, penWidth, Qt::SolidLine));
  painter_.drawLine(x0, y0, x1, y1);
}

void QtPrintSurface::DrawFrame(int x, int y, int side, int penWidth) {
  if (!painter_.isActive()) return;
  painter_.setPen(QPen(Qt::black, penWidth, Qt::SolidLine));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(x, y, side, side);
}

bool QtPrintSurface::HasFont(std::string_view family) const {
  for (const QString& f : QFontDatabase::families())
    if (platform::EqualsIgnoreCase(settings::FromQString(f), family)) return true;
  return false;
}

bool QtPrintSurface::BeginDocument(const std::string& title) {
  printer_.setDocName(settings::ToQString(title));
  if (!painter_.begin(&printer_)) return false;
  // A newly begun painter has the device's default font, so a font selected earlier must be set
  // again.
  painter_.setFont(font_);
  return true;
}

void QtPrintSurface::NewPage() { printer_.newPage(); }

void QtPrintSurface::EndDocument() {
  if (painter_.isActive()) painter_.end();
}

// Keeps windows repainting during a long job; clicks and keys stay queued, so they start no
// command in the middle of printing.
void QtPrintSurface::ProcessMessages() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void LoadProgramFonts(const std::string& programDir) {
  static bool loaded = false;
  // An empty directory leaves the flag unset, so a later call with a real one still loads the
  // fonts.
  if (loaded || programDir.empty()) return;
  loaded = true;
  const QDir dir(QString::fromUtf8(programDir.c_str()));
  // Read into memory: the font stays usable whatever becomes of the file.
  for (const QString& name : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.TTF")}, QDir::Files)) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::ReadOnly)) QFontDatabase::addApplicationFontFromData(file.readAll());
  }
}

} // namespace gamewindow
