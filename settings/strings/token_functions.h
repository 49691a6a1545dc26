#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Token splitters and line scanners of the game: each splitter returns the token and
// leaves the rest of the text in s.

namespace settings {

// The text before the first ch (untrimmed); s keeps the text after it, left-trimmed.
// Without ch: the whole left-trimmed s, and s becomes empty.
std::string SplitFirst(std::string& s, char ch);
// SplitFirst on a view, for readers that walk a line without copying it.
std::string_view CutFirst(std::string_view& s, char ch);

// The text after the last ch, left-trimmed; s keeps the text before it, right-trimmed.
// Without ch: empty, and s is trimmed on both sides.
std::string SplitLast(std::string& s, char ch);

// The text before the first blank, a space or a tab (as PGN and the other game files
// count white space); s keeps the text after it, left-trimmed.
std::string_view CutWord(std::string_view& s);
std::string NextWord(std::string& s);          // CutWord on a string
std::string NextEPDOperation(std::string& s);  // SplitFirst with ';'

// The next word; a move number with its dots ("12." or "12...") is split off by itself
// and the move written against it stays at the front of s.
std::string NextPGNToken(std::string& s);

// The first character of s and the digits that follow it ("$12"); s keeps the rest,
// left-trimmed.
std::string NextNumber(std::string& s);
// NextNumber on a view.
std::string_view CutNumber(std::string_view& s);

// Whether line is "[tag ...]" with tag as its first word (ignoring ASCII case).
bool IsTagLine(std::string_view line, std::string_view tag);

// The text between the first two '"' of s, trimmed; empty when s holds fewer than two.
std::string QuotedText(std::string_view s);

// Which comment is open when a line of move text ends.
enum class TOpenComment : std::uint8_t { None, Brace };
// Scans one line of a variation being skipped: the position of the ')' that closes it
// (when depth is 1; depth stays 1), or 0 at the end of the line. '(' and ')' inside a
// comment are ignored: a brace comment may run over lines (comment carries it from line
// to line, as depth carries the nesting), and a ';' outside one hides the rest of its line.
int FindVariationEnd(std::string_view line, std::int16_t& depth, TOpenComment& comment);

}  // namespace settings
