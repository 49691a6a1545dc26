/*
 * Converts between stored settings and what the options dialog shows or accepts. Limits come from
 * the settings field table through OptionRange, so bars and typed numbers follow the same bounds.
 * The functions hold no state; the figure sample is a constant table, and the language list is
 * built anew from the file names passed in.
 */
#include "gamewindow/core/options_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/path_text.h"
#include "settings/store/settings_fields.h"
#include "settings/strings/number_text.h"
#include "settings/strings/text_functions.h"

namespace gamewindow {

namespace {

constexpr int kSquareStep = 4;

// Two halves of eight cells with alternating square colours, the first starting light and the
// second dark. The Blank entry is the gap between them, whereas {0, 0, 0} without the flag is an
// empty light square.
constexpr TFigureCell kFigureCells[] = {
    {0, 1, 3}, {1, 1, 5}, {0, 1, 4}, {1, 1, 2}, {0, 1, 1}, {1, 1, 4}, {0, 1, 5}, {1, 1, 3},
    {0, 0, 0, true},
    {1, 1, 6}, {0, 1, 6}, {1, 1, 6}, {0, 0, 0}, {1, 0, 0}, {0, 0, 5}, {1, 0, 4}, {0, 1, 6},
};

} // namespace

// An unknown key or one that is not an int gives {0, 0}, so anything clamped to that range becomes
// 0.
TOptionRange OptionRange(std::string_view key) {
  const settings::SettingField* field = settings::FindSettingField(key);
  if (!field || field->type != settings::SettingType::Int) return {0, 0};
  return {field->minValue, field->maxValue};
}

int RadioIndexShown(int value, int itemCount) {
  if (value < 0 || itemCount <= 0) return -1;
  return std::min(value, itemCount - 1);
}

int BarPositionShown(int value, TOptionRange range) { return std::clamp(value, range.Min, range.Max); }

// Bounds in bar positions, not pixels. The division rounds down, so the last position times 4 does
// not exceed the largest size.
TOptionRange SquareSizeBarRange() {
  const TOptionRange sizes = OptionRange("SquareSize");
  return {sizes.Min / kSquareStep, sizes.Max / kSquareStep};
}

int SquareSizeBarPosition(int squareSize) {
  // Rounded down, but never below the bar's first position.
  return BarPositionShown(squareSize / kSquareStep, SquareSizeBarRange());
}

// A size that is not a multiple of 4 does not survive the round trip: within the range, 38 becomes
// position 9 and comes back as 36.
int SquareSizeOfBarPosition(int position) { return BarPositionShown(position, SquareSizeBarRange()) * kSquareStep; }

std::string SearchLabelText(int depth, std::string_view unit) {
  return (depth > 0 ? std::to_string(depth) : std::string("1/2")) + " " + std::string(unit);
}

std::string NumberLabelText(int value, std::string_view unit) { return std::to_string(value) + " " + std::string(unit); }

// Whole arithmetic avoids any rounding: 7 half seconds give 7 / 2 = 3 and 1 * 5 = 5, shown as
// "3.5".
std::string DelayLabelText(int halfSeconds, std::string_view unit) {
  return std::to_string(halfSeconds / 2) + "." + std::to_string((halfSeconds % 2) * 5) + " " + std::string(unit);
}

std::string SquareSizeLabelText(int position, std::string_view unit) {
  return NumberLabelText(position * kSquareStep, unit);
}

std::string RefreshLabelText(int ticks, std::string_view unit) {
  // Ticks of 1/18 second, rounded to one significant digit.
  double seconds = ticks / 18.0;
  // Zero must skip this step, because its logarithm is not finite; it is shown as "0.00".
  if (seconds > 0) {
    // The scale is the power of ten of the leading digit: 5 ticks are 0.278 seconds, the scale is
    // 0.1, and the label reads "0.30".
    const double scale = std::pow(10.0, std::floor(std::log10(seconds)));
    seconds = std::round(seconds / scale) * scale;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", seconds);
  return std::string(text) + " " + std::string(unit);
}

// Limit types and edit numbers do not run in step: type 5 selects leSand, which is 3, and type 4
// falls to the default with no edit.
TIntervalShown IntervalFor(int limitType) {
  switch (limitType) {
  case 1: return {leGame, 1041};
  case 2: return {leTurn, 1042};
  case 3: return {leHour, 1043};
  case 5: return {leSand, 1045};
  default: return {leNone, 0};
  }
}

std::optional<int> TypedSettingValue(std::string_view text, std::string_view key) {
  const std::optional<std::int32_t> n = settings::TextToInt(text);
  if (!n) return std::nullopt;
  const TOptionRange r = OptionRange(key);
  return std::clamp(int(*n), r.Min, r.Max);
}

std::string FigureMapText(std::string_view text) {
  std::string map(text.substr(0, std::min(text.size(), settings::kFontCharsLength)));
  map.resize(settings::kFontCharsLength, ' ');
  return map;
}

bool IsFigureFontName(std::string_view family) {
  return family.size() >= 5 && platform::EqualsIgnoreCase(family.substr(0, 5), "Chess");
}

// The span refers to the static table, so it stays valid and the caller owns nothing.
std::span<const TFigureCell> FigureSampleCells() { return kFigureCells; }

std::vector<std::string> LanguageEntries(const std::vector<std::string>& fileNames) {
  std::vector<std::string> entries;
  for (const std::string& name : fileNames) {
    std::string title = settings::CapitalisedFileTitle(name);
    // Names are compared after capitalising and without regard to case, so the first file of
    // several alike supplies the entry.
    if (!title.empty() && ListIndexOf(entries, title) < 0) entries.push_back(title);
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

bool IsPlainLanguageName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  // The cast to unsigned keeps bytes from 128 up from counting as control characters where char is
  // signed.
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '.' || c == '*' || c == '?' || static_cast<unsigned char>(c) < 32)
      return false;
  // Refuses a name with blanks at either end, which trimming would change.
  return settings::TrimBoth(name) == name;
}

int ListIndexOf(const std::vector<std::string>& list, std::string_view value) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (platform::EqualsIgnoreCase(list[i], value)) return int(i);
  return -1;
}

} // namespace gamewindow
