#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Plain functions over short texts (Windows-1252 bytes), shared by the game and the
// installer. A blank is any byte of code 32 or less; codes 128 and above never are. Case
// changes touch a to z only. Positions count from 1, 0 meaning "none".

namespace settings {

inline constexpr std::size_t kShortTextMax = 255;

inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

// s cut to capacity characters.
std::string CutText(std::string_view s, std::size_t capacity = kShortTextMax);

// n in decimal with "0" in front when n is below 10 (so -5 gives "0-5").
std::string TwoDigitStr(std::int32_t n);

std::string TrimRight(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimBoth(std::string_view s);
// The same trims as views of s, for readers that walk a line without copying it.
std::string_view TrimmedRight(std::string_view s);
std::string_view TrimmedLeft(std::string_view s);

std::string UpperText(std::string_view s);

// Position of the last occurrence of sub in s, compared exactly; 0 when none or when sub
// is longer than s; an empty sub gives length(s) + 1.
int LastPos(std::string_view sub, std::string_view s);

// Position of the first occurrence of sub in s; 0 when none.
int FirstPos(std::string_view sub, std::string_view s);

// The file-name part of path (after the last '\' or '/', or after a drive prefix "C:"),
// cut before its first ".".
std::string FileBaseName(std::string_view path);

// FileBaseName, lower-cased with its first letter upper-cased (ASCII): ENGLISH.LNG and
// english.lng both give "English".
std::string CapitalisedFileTitle(std::string_view path);

// The first n characters of the zero-terminated text p, fewer when it ends sooner; n is
// clamped to 0..255, and a null p gives "".
std::string PCharToStr(const char* p, int n);

}  // namespace settings
