/*
 * Keeps a text as a vector of lines that readers walk with a cursor and writers append to, and
 * converts values to and from "Key: value" lines and PGN tags. Tokens gather in a pending line
 * that joins the vector once the next token does not fit, a whole line is written or the text is
 * saved. Loading and saving go to a file, or to the host's clipboard when the name is empty. The
 * free functions below the class wrap long text and parse values; the MatchKey functions read what
 * the WriteKey methods write.
 */
#include "game/core/game_text_store.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"
#include "settings/strings/text_functions.h"
#include "settings/strings/token_functions.h"

namespace game {

namespace {

// The length test comes first, so back() is not reached with an empty word. For the key "Level",
// "level:" matches while "level" and "levels:" do not.
bool KeyMatches(std::string_view word, std::string_view key) {
  return word.size() == key.size() + 1 && word.back() == ':' &&
         platform::EqualsIgnoreCase(word.substr(0, key.size()), key);
}

// Line breaks and other control characters of a comment would break the line structure
// of the file; they are written as blanks, as the readers join comment lines with blanks.
std::string FlattenComment(std::string_view comment, bool pgn) {
  std::string text(comment);
  for (char& c : text) {
    // Replacement is one for one, so a CR LF pair becomes two blanks and the length stays the
    // same.
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
    // A brace comment cannot hold its own closing brace.
    if (pgn && c == '}') c = ')';
  }
  return text;
}

} // namespace

// --- reading -------------------------------------------------------------------------------

void GameTextStore::Changed() {
  // One counter serves all stores, which keeps revisions distinct between them. It is raised
  // before use, so 0 remains the mark of a store whose lines were not yet touched.
  static uint64_t lastRevision = 0;
  revision_ = ++lastRevision;
}

void GameTextStore::ResetGameText(const std::string& fileName) {
  Changed();
  lines_.clear();
  pendingLine_.clear();
  fileName_ = fileName;
  cursor_ = 0;
}

bool GameTextStore::OpenGameText(const std::string& fileName) {
  // An empty name does not take this shortcut, so the clipboard is fetched afresh at each call.
  // For a file already held, the cursor goes back to the start and a half-built pending line is
  // dropped.
  if (!fileName.empty() && fileName == fileName_) {
    pendingLine_.clear();
    cursor_ = 0;
    return true;
  }
  ResetGameText(fileName);
  if (fileName.empty()) {
    std::string text;
    if (host_ == nullptr || !host_->GetClipboardText(text)) return false;
    if (text.size() > kClipboardTextMax) text.resize(kClipboardTextMax);
    lines_ = SplitTextLines(text);
    Changed();
    return true;
  }
  if (host_ != nullptr) host_->BeginWait();
  std::optional<std::string> bytes;
  if (auto hostPath = platform::ToHostPath(fileName)) bytes = platform::ReadFileBytes(*hostPath);
  if (host_ != nullptr) host_->EndWait();
  if (!bytes) {
    // ResetGameText has already stored the name. Clearing it makes the next open of this file try
    // the disk again instead of returning true with no lines.
    ClearGameText();
    if (host_ != nullptr) host_->ReportReadError(fileName);
    return false;
  }
  std::string_view view(*bytes);
  if (view.substr(0, 3) == "\xEF\xBB\xBF") view.remove_prefix(3);
  lines_ = SplitTextLines(view);
  Changed();
  return true;
}

std::string GameTextStore::ReadGameLine() {
  // At the end the result is an empty string, just as for a blank line; callers tell the two apart
  // with GameTextEnd.
  if (GameTextEnd()) return {};
  return lines_[std::size_t(cursor_++)];
}

void GameTextStore::SeekGameLine(int32_t index) {
  if (index < 0) index = 0;
  // The line count itself is a permitted position: it is the end, where GameTextEnd is true.
  if (index > int32_t(lines_.size())) index = int32_t(lines_.size());
  cursor_ = index;
}

// --- writing -------------------------------------------------------------------------------

void GameTextStore::FlushPendingLine() {
  if (pendingLine_.empty()) return;
  lines_.push_back(std::move(pendingLine_));
  Changed();
  // A moved-from string has an unspecified value, so it is emptied explicitly; an empty pending
  // line is what marks that nothing is waiting.
  pendingLine_.clear();
}

int16_t GameTextStore::PendingRoom() const {
  if (pendingLine_.empty()) return kGameLineWidth;
  // One column is set aside for the blank that joins the next token: with 70 characters pending,
  // 79 - 1 - 70 = 8 remain. The result turns negative when an overlong token is pending.
  return int16_t(kGameLineWidth - 1 - int(pendingLine_.size()));
}

void GameTextStore::WriteGameLine(const std::string& text) {
  // Tokens still pending were written earlier, so they must enter the vector before this line to
  // keep the order.
  FlushPendingLine();
  lines_.push_back(text);
  Changed();
}

void GameTextStore::WriteGameToken(const std::string& token) {
  // A token longer than the full width is not split: it becomes a pending line of its own, and the
  // next token flushes it.
  if (int(token.size()) > PendingRoom()) {
    FlushPendingLine();
    pendingLine_ = token;
    return;
  }
  if (!pendingLine_.empty()) pendingLine_ += ' ';
  pendingLine_ += token;
}

void GameTextStore::WriteKeyString(const std::string& key, const std::string& text) {
  if (!text.empty()) WriteGameLine(key + ": " + text);
}

void GameTextStore::WriteKeyInt(const std::string& key, int32_t value) {
  WriteGameLine(key + ": " + std::to_string(value));
}

void GameTextStore::WriteKeyBool(const std::string& key, bool value) {
  WriteGameLine(key + (value ? ": Y" : ": N"));
}

void GameTextStore::WriteKeyReal(const std::string& key, double value) {
  WriteGameLine(key + ": " + GeneralFloatText(value));
}

void GameTextStore::WriteKeyColor(const std::string& key, int32_t colour) {
  // The lowest byte is written first: 0x00FF8040 gives "64,128,255". MatchKeyColor packs the parts
  // back in the same order.
  const uint32_t c = uint32_t(colour);
  WriteGameLine(key + ": " + std::to_string(c & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," +
                std::to_string((c >> 16) & 0xFF));
}

void GameTextStore::WritePGNTag(const std::string& key, const std::string& value, const std::string& fallback) {
  const std::string& text = value.empty() ? fallback : value;
  if (text.empty()) return;
  WriteGameLine("[" + key + " \"" + EscapePGNTagValue(text) + "\"]");
}

std::string EscapePGNTagValue(std::string_view value) {
  std::string text;
  text.reserve(value.size());
  for (char c : value) {
    // The backslash must be escaped as well as the quote, or PGNTagLineValue would take a
    // backslash of the value for the start of an escape.
    if (c == '\\' || c == '"') text += '\\';
    text += (c == '\r' || c == '\n' || c == '\t') ? ' ' : c;
  }
  return text;
}

std::string PGNTagLineValue(std::string_view line) {
  const std::size_t open = line.find('"');
  if (open == std::string_view::npos) return {};
  std::string value;
  bool closed = false;
  for (std::size_t i = open + 1; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      closed = true;
      break;
    }
    // Only a backslash before a quote or another backslash is an escape; in front of other
    // characters it stays in the value, so a\b is read unchanged.
    if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
      value += line[++i];
      continue;
    }
    value += c;
  }
  // An unclosed value ends before the tag's closing bracket.
  if (!closed && !value.empty() && value.back() == ']') value.pop_back();
  return settings::TrimBoth(value);
}

bool GameTextStore::WritePGNComment(std::string_view comment) {
  if (comment.empty()) return false;
  const std::string flat = FlattenComment(comment, true);
  // rest and the words cut from it are views into flat, which therefore has to live until the loop
  // ends.
  std::string_view rest = settings::TrimmedRight(settings::TrimmedLeft(flat));
  if (rest.empty()) return false;
  // Word by word, so that the closing brace counts against the line's width and no line
  // of the comment begins with "%", which readers take for an escape line. The words are
  // views of the text, so that a comment of megabytes is walked once, not copied at
  // every word.
  std::string word = "{";
  for (std::string_view next = settings::CutWord(rest); !next.empty();) {
    word += next;
    // The following word is fetched before the current one is written, because only then is it
    // known whether this one is the last and takes the closing brace. "good move" becomes the
    // tokens "{good" and "move}".
    next = settings::CutWord(rest);
    if (next.empty()) word += '}';
    if (int(word.size()) <= PendingRoom()) {
      WriteGameToken(word);
    } else {
      // The word starts a new line. One that begins with "%" takes words before it along.
      std::string carried = word;
      // Takes words off the end of the pending line until the carried text no longer begins with
      // "%". If the line ends in "about 50" and "%x" does not fit, the line is cut after "about"
      // and the new one starts with "50 %x".
      while (carried.front() == '%' && !pendingLine_.empty()) {
        const std::size_t blank = pendingLine_.rfind(' ');
        const std::size_t from = blank == std::string::npos ? 0 : blank + 1;
        carried = pendingLine_.substr(from) + ' ' + carried;
        pendingLine_.resize(blank == std::string::npos ? 0 : blank);
      }
      FlushPendingLine();
      // A line's room at once: a long comment's lines would otherwise grow word by word.
      pendingLine_.reserve(kGameLineWidth + 1);
      pendingLine_ = carried;
    }
    word.clear();
  }
  return true;
}

void GameTextStore::WriteCommentLines(std::string_view comment) {
  if (comment.empty()) return;
  const std::string text = FlattenComment(comment, false);
  // The cursor is a view into text, so text must outlive the loop. The keyword and its blank take
  // 8 columns, which with pieces of 71 makes 79, the line width; a single longer word still
  // overruns it.
  std::optional<std::string_view> cursor(text);
  // Every line carries the keyword, so that no reader takes a continuation line for a
  // move line or a header key; older files with indented continuation lines still read.
  while (cursor) WriteGameLine("COMMENT " + NextWrappedLine(cursor, 71));
}

std::string GameTextStore::JoinedText() const { return platform::JoinLinesCrlf(lines_); }

bool GameTextStore::SaveGameText() {
  // JoinedText sees only the finished lines, so without this the last tokens would be lost.
  FlushPendingLine();
  bool ok = true;
  if (fileName_.empty()) {
    if (host_ != nullptr) host_->SetClipboardText(JoinedText());
  } else {
    const auto hostPath = platform::ToHostPath(fileName_);
    // Reset so that the reason reported below stems from this write and not from an earlier call.
    errno = 0;
    ok = hostPath && platform::WriteFileAtomic(*hostPath, JoinedText());
    if (!ok && host_ != nullptr)
      host_->ReportWriteError(fileName_, hostPath ? std::strerror(errno) : "invalid file name");
  }
  // Comes after the report, which needs the file name. The lines are dropped on failure too, so a
  // caller that wants another attempt has to write the text again.
  ClearGameText();
  return ok;
}

void GameTextStore::ClearGameText() {
  Changed();
  lines_.clear();
  pendingLine_.clear();
  fileName_.clear();
  cursor_ = 0;
}

// --- wrapping ------------------------------------------------------------------------------

std::string NextWrappedLine(std::optional<std::string_view>& cursor, int n) {
  if (!cursor) return {};
  const std::string_view text = *cursor;
  if (n >= 0 && int(text.size()) <= n) {
    cursor.reset();
    return settings::TrimBoth(text);
  }
  // Starts at index n, which exists because the text is longer than n, and walks back to a blank.
  // With "one two three" and n = 5 it goes from the "w" back to index 3: the piece is "one" and
  // the cursor moves on to "two three".
  std::size_t k = n < 0 ? 0 : std::size_t(n);
  while (k > 0 && !settings::IsBlank(text[k])) --k;
  // No blank to break at within reach, so the piece runs forward to the end of the first word,
  // past n if need be.
  if (k == 0) {
    while (k < text.size() && !settings::IsBlank(text[k])) ++k;
  }
  std::string piece = settings::TrimBoth(text.substr(0, k));
  while (k < text.size() && settings::IsBlank(text[k])) ++k;
  // Trailing blanks were skipped above, so they do not produce an empty last piece.
  if (k >= text.size())
    cursor.reset();
  else
    cursor = text.substr(k);
  return piece;
}

// --- key-and-value lines -------------------------------------------------------------------

std::optional<int32_t> ParseDecimal(std::string_view text) {
  const std::string trimmed = settings::TrimBoth(text);
  std::string_view s(trimmed);
  // from_chars accepts a minus sign but no plus sign, so the plus is removed here.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be consumed: "12a" is refused, as is a number outside the int32 range.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

std::optional<double> ParseReal(std::string_view text) {
  const std::string trimmed = settings::TrimBoth(text);
  std::string_view s(trimmed);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars also reads "inf" and "nan"; the finite test keeps them out.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string GeneralFloatText(double value) {
  // Infinity and NaN have no number form that ParseReal would accept, so they are written as 0.
  if (!std::isfinite(value)) return "0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string text(buffer);
  // "1.5E-07" -> "1.5E-7", "1E+20" -> "1E20"
  const std::size_t e = text.find('E');
  if (e != std::string::npos) {
    std::string mantissa = text.substr(0, e);
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
      if (exponent[0] == '-') sign = "-";
      exponent.erase(0, 1);
    }
    while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
    text = mantissa + "E" + sign + exponent;
  }
  return text;
}

bool MatchKeyString(std::string_view word, std::string_view key, std::string_view rest, std::string& value) {
  if (!KeyMatches(word, key)) return false;
  value = std::string(rest);
  return true;
}

bool MatchKeyChar(std::string_view word, std::string_view key, std::string_view rest, char& value) {
  if (!KeyMatches(word, key)) return false;
  value = rest.empty() ? ' ' : rest.front();
  return true;
}

bool MatchKeyInt(std::string_view word, std::string_view key, std::string_view rest, int32_t& value) {
  if (!KeyMatches(word, key)) return false;
  // A malformed number leaves the old value in place, yet the result is true: it tells that the
  // key was recognised, not that the value could be read.
  if (auto n = ParseDecimal(rest)) value = *n;
  return true;
}

bool MatchKeyBool(std::string_view word, std::string_view key, std::string_view rest, bool& value) {
  if (!KeyMatches(word, key)) return false;
  // Anything but a single Y in either case reads as false, "yes" included.
  value = settings::UpperText(rest) == "Y";
  return true;
}

bool MatchKeyReal(std::string_view word, std::string_view key, std::string_view rest, double& value) {
  if (!KeyMatches(word, key)) return false;
  // Unlike MatchKeyInt, a malformed number here overwrites the old value with 0.
  value = ParseReal(rest).value_or(0.0);
  return true;
}

bool MatchKeyColor(std::string_view word, std::string_view key, std::string_view rest, int32_t& value) {
  if (!KeyMatches(word, key)) return false;
  std::string s(rest);
  int32_t parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const std::string part = i < 2 ? settings::SplitFirst(s, ',') : s;
    // A missing or malformed part counts as 0, and the mask keeps each part in its own byte: 300
    // becomes 44 rather than spilling into the next colour.
    parts[i] = ParseDecimal(part).value_or(0) & 0xFF;
  }
  value = parts[0] | (parts[1] << 8) | (parts[2] << 16);
  return true;
}

} // namespace game
