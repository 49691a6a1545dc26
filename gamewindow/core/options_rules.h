// The options dialog without its window: the ranges of its controls, the texts of its
// value labels, which time-limit edit shows, the figure map and its sample, and the
// lists of languages and figure fonts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gamewindow {

// The values an int setting's control can show (a bar's ends, an edit's numbers): the
// range the settings field table gives the key.
struct TOptionRange {
  int Min = 0;
  int Max = 0;
};
TOptionRange OptionRange(std::string_view key);

// A radio group's item for a stored value: the last item for a value above it, none
// (-1) for a negative one.
int RadioIndexShown(int value, int itemCount);
// A bar's position for a stored value: the nearer end when outside the range.
int BarPositionShown(int value, TOptionRange range);
// The square-size bar counts in steps of 4 pixels.
int SquareSizeBarPosition(int squareSize);
int SquareSizeOfBarPosition(int position);
TOptionRange SquareSizeBarRange();

// Value labels; unit is the message text that follows the number.
std::string SearchLabelText(int depth, std::string_view unit);
std::string NumberLabelText(int value, std::string_view unit);
std::string DelayLabelText(int halfSeconds, std::string_view unit);
std::string SquareSizeLabelText(int position, std::string_view unit);
std::string RefreshLabelText(int ticks, std::string_view unit);

// The time-limit edit shown for a limit type, and the message of its unit label.
enum TLimitEdit { leNone = -1, leGame = 0, leTurn = 1, leHour = 2, leSand = 3 };
struct TIntervalShown {
  TLimitEdit Edit = leNone;
  int Message = 0; // 0: the label is hidden
};
TIntervalShown IntervalFor(int limitType);

// A typed number for a key, clamped to its range; none when the text is not a number.
std::optional<int> TypedSettingValue(std::string_view text, std::string_view key);

// The figure character map as stored: padded with blanks and cut to 22 characters.
std::string FigureMapText(std::string_view text);
// Fonts offered as figure fonts: names beginning with "Chess", ignoring case.
bool IsFigureFontName(std::string_view family);

// The cells of the figure font sample in order; a blank between the two halves.
struct TFigureCell {
  int SquareColour = 0; // 0 light, 1 dark
  int PieceColour = 0;  // 0 white, 1 black
  int PieceType = 0;    // 0 empty square, 1 king .. 6 pawn
  bool Blank = false;
};
std::span<const TFigureCell> FigureSampleCells();

// The entries of the language list for the *.lng file names of a directory: capitalised
// base names, sorted and each once.
std::vector<std::string> LanguageEntries(const std::vector<std::string>& fileNames);
// A language text the dialog may store: a plain base name (no path, drive, wildcard or dot).
bool IsPlainLanguageName(std::string_view name);
// The index of value in list ignoring ASCII case, or -1.
int ListIndexOf(const std::vector<std::string>& list, std::string_view value);

} // namespace gamewindow
