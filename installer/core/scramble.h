// Scrambled script lines. A product maker scrambles lines with ScrambleLine (the tool
// tools/scramble does it for whole scripts); the installer reads them back with
// DescrambleLine. This keeps texts from casual reading; it is no protection, since the
// key ships inside the installer.
#pragma once

#include <array>
#include <cstdint>
#include <string>

using TScrambleKey = std::array<uint8_t, 5>;

// The key used unless a setting names another one.
inline constexpr TScrambleKey kDefaultScrambleKey{0x01, 0x5A, 0xC3, 0x96, 0x3C};

// A key written as ten hexadecimal digits ("015AC3963C"); false when the text is not one.
bool ParseScrambleKey(const std::string& text, TScrambleKey& key);

// Undoes one scrambling step, from the last character to the first. Codes 0, 10, 13
// and 26 stay, and no character turns into one of them; an empty line and the marker
// line (the single character 21) stay as they are.
void DescrambleLine(std::string& line, const TScrambleKey& key = kDefaultScrambleKey);

// The inverse: DescrambleLine of the result gives line back. False, and line unchanged,
// for the one kind of line that cannot be scrambled: one whose scrambled form would be
// the marker line.
bool ScrambleLine(std::string& line, const TScrambleKey& key = kDefaultScrambleKey);
