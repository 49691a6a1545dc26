// The line buffer through which every text game file and the clipboard's game text is
// read and written: a cursor for readers, token wrapping at 79 columns for writers, and
// the key-and-value line syntax ("Key: value") shared by the game formats.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_io.h"

namespace game {

// What the store needs from the window: the clipboard, the busy cursor and the message
// boxes. Without a host the clipboard is empty and nothing is shown.
class GameTextHost {
public:
  virtual ~GameTextHost() = default;
  // The clipboard's text; false when it holds none.
  virtual bool GetClipboardText(std::string& text) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // A file that cannot be read (message 1025 with the name).
  virtual void ReportReadError(const std::string& fileName) = 0;
  // A file that cannot be written; reason is the system's error text.
  virtual void ReportWriteError(const std::string& fileName, const std::string& reason) = 0;
  virtual void BeginWait() {}
  virtual void EndWait() {}
};

inline constexpr int kGameLineWidth = 79;
inline constexpr std::size_t kClipboardTextMax = 32767;

class GameTextStore {
public:
  explicit GameTextStore(GameTextHost* host = nullptr) : host_(host) {}
  void SetHost(GameTextHost* host) { host_ = host; }

  // --- reading ---
  void ResetGameText(const std::string& fileName);
  // Loads a file (CRLF, LF or CR lines; bytes kept, a leading UTF-8 byte-order mark
  // dropped), or the clipboard for an empty name. The file the store already holds is
  // not read again.
  bool OpenGameText(const std::string& fileName);
  std::string ReadGameLine();
  bool GameTextEnd() const { return cursor_ >= int32_t(lines_.size()); }
  void SeekGameLine(int32_t index);
  int32_t GameLineIndex() const { return cursor_; }

  // --- writing ---
  void FlushPendingLine();
  int16_t PendingRoom() const;
  void WriteGameLine(const std::string& text);
  void WriteGameToken(const std::string& token);
  void WriteKeyString(const std::string& key, const std::string& text);
  void WriteKeyInt(const std::string& key, int32_t value);
  void WriteKeyBool(const std::string& key, bool value);
  void WriteKeyReal(const std::string& key, double value);
  void WriteKeyColor(const std::string& key, int32_t colour);
  // [Key "value"], the value escaped (see EscapePGNTagValue).
  void WritePGNTag(const std::string& key, const std::string& value, const std::string& fallback);
  // The comment in braces into the token stream; false for an empty comment.
  bool WritePGNComment(std::string_view comment);
  // The comment as own-format lines, each beginning with "COMMENT ".
  void WriteCommentLines(std::string_view comment);
  // Writes the lines to the file (through a temporary file and a rename) or, for an
  // empty name, to the clipboard; then ClearGameText. False when the file could not be
  // written (reported to the host); the old file is then left as it was.
  bool SaveGameText();
  void ClearGameText();

  // --- inspection ---
  const std::vector<std::string>& Lines() const { return lines_; }
  const std::string& FileName() const { return fileName_; }
  const std::string& PendingLine() const { return pendingLine_; }
  // The text as the clipboard gets it: every line followed by CR LF.
  std::string JoinedText() const;
  // Changes whenever the lines change; no two texts of any store share a revision, so
  // what was made from the lines can be kept while it is the same.
  uint64_t Revision() const { return revision_; }

private:
  void Changed();

  GameTextHost* host_;
  std::vector<std::string> lines_;
  std::string pendingLine_;
  std::string fileName_;
  int32_t cursor_ = 0;
  uint64_t revision_ = 0;
};

// Splits text into lines at CR LF, LF or CR; a last line without an end counts.
using platform::SplitTextLines;

// The next piece of at most about n characters of a text being wrapped, never splitting
// a word (a longer word is a piece of its own). cursor becomes nullopt when nothing is
// left.
std::string NextWrappedLine(std::optional<std::string_view>& cursor, int n);

// --- key-and-value lines ---
// Each is true exactly when word is key + ":" (ASCII case ignored); only then is the
// value changed.
bool MatchKeyString(std::string_view word, std::string_view key, std::string_view rest, std::string& value);
bool MatchKeyChar(std::string_view word, std::string_view key, std::string_view rest, char& value);
bool MatchKeyInt(std::string_view word, std::string_view key, std::string_view rest, int32_t& value);
bool MatchKeyBool(std::string_view word, std::string_view key, std::string_view rest, bool& value);
bool MatchKeyReal(std::string_view word, std::string_view key, std::string_view rest, double& value);
bool MatchKeyColor(std::string_view word, std::string_view key, std::string_view rest, int32_t& value);

// --- PGN tag values ---
// A backslash and a double quote are written with a backslash in front; line breaks and
// tabs become blanks.
std::string EscapePGNTagValue(std::string_view value);
// The value of a PGN tag line: the text after the first double quote up to the next one
// that is not escaped (or the end of the line), unescaped and trimmed. Empty when the
// line holds no double quote.
std::string PGNTagLineValue(std::string_view line);

// Decimal int32 with an optional sign, blanks around it allowed.
std::optional<int32_t> ParseDecimal(std::string_view text);
// A real in the general float format (shortest form, up to 15 significant digits).
std::string GeneralFloatText(double value);
std::optional<double> ParseReal(std::string_view text);

} // namespace game
