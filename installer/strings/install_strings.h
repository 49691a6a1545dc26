// The installer's string and path functions: taking script and log lines apart field
// by field, building paths, testing directories and files. Texts are Windows-1252 bytes;
// positions count from 1, 0 meaning "not found". A blank is any code of 32 or less.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "settings/strings/number_text.h"

// The class library's string-to-integer conversion, shared with the game.
using settings::TextToInt;
using settings::TextToIntDef;

// The text before the first sep (whole text when sep is absent or empty); text keeps
// what follows the separator.
std::string SplitHead(std::string& text, std::string_view sep);
// SplitHead, then the head loses trailing blanks and the rest leading blanks.
std::string SplitTrimmed(std::string& text, std::string_view sep);
// SplitTrimmed at the field delimiter (the script's DELIMIT text).
std::string NextField(std::string& line, std::string_view delimiter);
// SplitTrimmed at one blank.
std::string SplitWord(std::string& text);
// The first word of text, which stays as it is.
std::string FirstWord(std::string_view text);
// NextField read as a number; 0 when empty or not a number.
int32_t NextIntField(std::string& line, std::string_view delimiter);

// Drops one trailing "\" except from a drive root ("C:\"); a lone "\" becomes empty.
std::string StripBackslash(std::string_view path);
// Appends "\" to a non-empty path that does not end with one (nor with the "/" of a
// Linux directory).
std::string AddBackslash(std::string_view path);
// name taken in dir: unchanged when it holds ":" or is a Linux absolute path; "\X" gets
// the drive of dir (when dir has one); otherwise dir, a backslash and name.
std::string MakeAbsolute(std::string_view dir, std::string_view name);

// Replaces search by replacement as long as search occurs, each time from the start, so
// that occurrences formed with the neighbours are replaced too ("\\\\" to "\\" leaves
// one backslash of any run). When the replacement holds the searched text itself, the
// search goes on after each inserted replacement instead, so that it ends. The text is
// cut to maxLength after every step.
void ReplaceText(std::string& text, std::string_view search, std::string_view replacement,
                 std::size_t maxLength = 255);

// Makes dir (trailing "\" stripped) the current drive and directory of the DOS path
// layer; true when that succeeded. The current directory stays changed.
bool DirAccessible(std::string_view dir);

// Position of search in text, both upper-cased (a to z only).
int PosNoCase(std::string_view search, std::string_view text);

// Size in bytes of the named file (read access only); 0 when it cannot be opened.
int32_t FileSizeOfName(std::string_view name);

// A text read from a file as a message box can show it: printable characters as they
// are, every other byte (control codes, codes Windows-1252 leaves undefined) as \xHH;
// cut to maxLength characters, "..." marking the cut.
std::string ShowableText(std::string_view text, std::size_t maxLength = 80);

// A file the installer writes is first written to a temporary file beside it, named
// kInstallTempName with its "XXXXXX" made free letters and digits, and then renamed. The
// uninstall removes one that an install stopped halfway left behind.
inline constexpr char kInstallTempName[] = "I$N$S$T$.XXXXXX";
bool IsInstallTempName(std::string_view name);
