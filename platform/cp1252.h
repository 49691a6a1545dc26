#pragma once

#include <array>
#include <string>
#include <string_view>

// Windows-1252 text (the bytes every text of the programs is kept in) and UTF-8, for the
// boundary to Qt and to the file system: QString::fromUtf8(Cp1252ToUtf8(s)) and
// Utf8ToCp1252(q.toUtf8().toStdString()).

namespace platform {

// Code points of the bytes 0x80 to 0x9F. The five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so every byte
// survives a round trip. 0x00 to 0x7F and 0xA0 to 0xFF are their own code points.
extern const std::array<char16_t, 32> kCp1252High;

char32_t Cp1252ToUnicode(unsigned char byte);

// The byte of a code point; -1 when Windows-1252 has none.
int UnicodeToCp1252(char32_t codePoint);

std::string Cp1252ToUtf8(std::string_view text);

// Characters without a Windows-1252 byte, and bytes that are not valid UTF-8, become
// replacement.
std::string Utf8ToCp1252(std::string_view text, char replacement = '?');

}  // namespace platform
