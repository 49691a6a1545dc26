// The text rules of the AUTOEXEC.BAT and CONFIG.SYS editors and of byte stamps, without
// the window object.
#pragma once

#include <cstdint>
#include <string>

#include "installer/core/script_items.h"

// Whether the line (trailing blanks already removed) sets the search path: its first
// word (after any leading blanks) is PATH, or SET followed by PATH before the first
// "=". "PATH=..." is not one.
bool IsPathLine(const std::string& line);

// The PATH line with the directory removed where it stands as a whole element (the
// text between the PATH word or "=" and ";" or the end, or between two ";"), ignoring
// case; every ";;" then becomes ";" and a ";" at the end is dropped.
std::string RemovePathElement(const std::string& line, const std::string& dir);

// Whether the PATH line names no directory at all ("PATH " or "SET PATH=").
bool PathLineIsEmpty(const std::string& line);

// The line split at its first "=": key without trailing blanks, value without leading
// blanks (no "=": the whole line is the key).
struct TConfigEntry {
    std::string Key;
    std::string Value;
};
TConfigEntry SplitConfigLine(const std::string& line);

// The bytes a B, C or P stamp writes: the text, C adds a zero byte, P puts a length byte
// before it. A count above 0 is the size of the field at the offset: the stamp never
// writes more bytes than that (the text is shortened, C keeps its zero byte).
std::string StampBytes(char mode, const std::string& text, int32_t count);

// Writes bytes into the file image at offset, extending it when they reach past its
// end. False, and nothing written, for an offset below 0 or past the end.
bool PlaceStamp(std::string& file, int32_t offset, const std::string& bytes);

// Takes every entry whose text equals the line (both trimmed, ignoring case) off the
// list; true when there was one.
bool TakeMatchingItems(TRecordList<TScriptItem>& list, const std::string& line);

// The text without its trailing blanks (codes of 32 or less).
std::string TrimTrailingBlanks(std::string text);
