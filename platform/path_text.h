#pragma once

#include <string>
#include <string_view>

// Pure text operations on file names, for DOS and Linux spellings alike: '\' and '/'
// both separate, and ':' only counts as part of a drive prefix ("C:"), since it is a
// legal character of Linux names.

namespace platform {

bool IsPathSeparator(char c);

// A path that begins with '/': a Linux absolute path, used as it stands.
bool IsLinuxAbsolutePath(std::string_view path);

// "C:..." with a letter A to Z in either case.
bool HasDriveLetter(std::string_view path);

// Whether the name holds a directory part or a drive (anything but a bare name).
bool HasDirectoryPart(std::string_view path);

// Everything up to and including the last separator (or the drive prefix); empty for a
// bare name.
std::string ExtractFilePath(std::string_view path);

// The text after ExtractFilePath.
std::string ExtractFileName(std::string_view path);

// The extension of the file-name part with its dot ("" when none).
std::string ExtractFileExt(std::string_view path);

// path with the extension of its file-name part replaced by ext (ext with its dot).
std::string ChangeFileExt(std::string_view path, std::string_view ext);

// ASCII-only case folding and comparison, the rule of every name comparison here.
char AsciiUpper(char c);
std::string AsciiUpper(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Below 0, 0 or above 0 as a sorts before, with or after b, byte by byte after folding.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

}  // namespace platform
