#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// INI files with the semantics of the Windows profile calls. Every INI access of the
// programs goes through these functions.
//
// The file argument is what the program holds: a DOS path ("C:\WINDOWS\WIN.INI",
// "SUB\X.INI" relative to the current directory), a Linux absolute path, or a bare name
// ("Default.ini"), which means a file in the Windows directory.
//
// Reading: section and key names compare ignoring ASCII case and surrounding blanks;
// the first matching section and key win; the value is trimmed; a key present with an
// empty value gives "" (not the default); results are cut to size - 1 characters (the
// buffer size of the original calls, terminator included). Lines end at CR LF, LF or CR.
// Lines beginning with ';' are comments.
//
// Writing: an existing key is replaced in place; a new key goes after the last non-empty
// line of its section; a new section goes at the end of the file. Every other line is kept
// byte for byte; lines end in CRLF. The file is written to a temporary file and renamed, so
// a failed write leaves the old file. There is no cache: every call reads the file.
// A value is cut at its first line break, so it can never add lines to the file; a
// section name holding ']' or a line break, or a key holding '=' or a line break or
// beginning with '[' or ';', is refused (the write returns false).

namespace platform {

inline constexpr std::size_t kProfileBufferSize = 256;

// The host file an INI file argument names; empty when the path is refused.
std::optional<std::string> ProfileHostPath(std::string_view file);

// --- private profile files ---------------------------------------------------------------

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file,
                                    std::size_t size = kProfileBufferSize);

// The value read as a decimal number: leading blanks, an optional sign and digits (what
// follows them is ignored); no digits give 0; a missing key gives defaultValue.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file);

// Whether the section holds the key (a key with an empty value counts as present).
bool PrivateProfileKeyExists(std::string_view section, std::string_view key,
                             std::string_view file);

// The keys of the first matching section, spelled as in the file, in file order, each
// once (ignoring case).
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, std::string_view file);

// The "key=value" entries of the first matching section, each as key and trimmed value.
struct ProfileEntry {
    std::string key;
    std::string value;
};
std::vector<ProfileEntry> GetPrivateProfileSection(std::string_view section,
                                                   std::string_view file);

// The section names of the file, spelled as in the file, in file order, each once.
std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file);

// Sets key to value, creating the section, the file and (inside the drives folder) its
// directories as needed. False when the file cannot be written.
bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view file);

// Removes the key's line (every matching line of the first matching section, so that no
// later duplicate comes to light). True also when there was nothing to remove.
bool DeletePrivateProfileKey(std::string_view section, std::string_view key,
                             std::string_view file);

// Removes the section (every section of that name): its header and every line up to the
// next header. True also when there was nothing to remove.
bool DeletePrivateProfileSection(std::string_view section, std::string_view file);

// Writes out cached changes of the file. There is no cache, so this only exists so that
// callers that must flush have one call for it; always true.
bool FlushPrivateProfile(std::string_view file);

// --- WIN.INI of the Windows directory -----------------------------------------------------

std::string WinIniPath();  // DOS path of WIN.INI

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue,
                             std::size_t size = kProfileBufferSize);
int GetProfileInt(std::string_view section, std::string_view key, int defaultValue);
std::vector<std::string> GetProfileKeys(std::string_view section);
std::vector<std::string> GetProfileSectionNames();
bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value);
bool DeleteProfileKey(std::string_view section, std::string_view key);
bool DeleteProfileSection(std::string_view section);

}  // namespace platform
