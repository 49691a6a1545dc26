// The small pictures on the speed buttons of the main window's button bar. The button
// faces carry no text; the caption stays as the tool tip.
#pragma once

#include <QIcon>

namespace gamewindow {

enum class TButtonGlyph {
  New, Open, Save, Print, Copy, Paste, Setup, AutoPlay, PlayWhite, PlayBlack, TwoPlayer, Analyse,
  Rotate, Variation, Freeze, Options, UndoAll, Undo, Redo, RedoAll, Hint, Computer, Stop, Replay, Help
};

// Every speed button is this size, so that the whole bar fits the window's width at the
// default square size.
inline constexpr int kSpeedButtonSize = 28;
inline constexpr int kSpeedGlyphSize = 20;

// The glyph drawn at size x size pixels (and at twice that for high-density screens).
QIcon ButtonGlyph(TButtonGlyph glyph, int size = kSpeedGlyphSize);

} // namespace gamewindow
