/*
 * Reads and edits INI text as a vector of lines that lives for one call only. A reader turns the
 * file argument into a host path, loads the lines through linesOf, and lets headerName and entryOf
 * pick out headers and entries as views into those lines. A writer loads the same way, changes as
 * few lines as it can and hands the whole vector to writeLines. Lines that are neither header nor
 * entry are passed over by the readers and carried along by the writers. The WIN.INI calls at the
 * end only supply the path.
 */
#include "platform/profile.h"

#include <filesystem>

#include "platform/dos_paths.h"
#include "platform/file_io.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Upper limit handed to ReadFileBytes: 64 * 1,048,576 = 67,108,864 bytes.
constexpr std::size_t kMaxIniBytes = std::size_t{64} << 20;

using Lines = std::vector<std::string>;

bool isIniBlank(char c) { return c == ' ' || c == '\t'; }

// The result is a view into s, so it is good only as long as the text behind s.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isIniBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isIniBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Room for the terminator is taken off: size 256 keeps at most 255 characters and size 1 gives "".
// Size 0 needs its own test, since size - 1 would wrap to the largest size_t and cut nothing.
std::string cutTo(std::string_view s, std::size_t size) {
    if (size == 0) return {};
    return std::string(s.substr(0, size - 1));
}

// The section name of a header line.
std::optional<std::string_view> headerName(std::string_view line) {
    // "  [ Fonts ] x" gives "Fonts": text after the first ']' is ignored. A header without ']'
    // still counts and takes the rest of the line as its name.
    std::string_view t = trim(line);
    if (t.empty() || t.front() != '[') return std::nullopt;
    t.remove_prefix(1);
    std::size_t close = t.find(']');
    return trim(close == std::string_view::npos ? t : t.substr(0, close));
}

struct Entry {
    std::string_view key;
    std::string_view value;
};

// Splits at the first '=', so "a = b=c" gives key "a" and value "b=c". Comments, headers, blank
// lines and lines without '=' give nullopt. Both views point into line and end with it.
std::optional<Entry> entryOf(std::string_view line) {
    std::string_view t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
    std::size_t eq = t.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    return Entry{trim(t.substr(0, eq)), trim(t.substr(eq + 1))};
}

// Lines of the file; an absent file has none; nullopt when it cannot be read.
std::optional<Lines> readLines(const std::string& host) {
    // An absent file and an unreadable one must stay apart. With no lines a write goes on and
    // creates the file; with nullopt it stops, as it would otherwise replace contents it never saw
    // with the new key alone.
    std::error_code ec;
    fs::file_status st = fs::status(host, ec);
    if (st.type() == fs::file_type::not_found) return Lines{};
    std::optional<std::string> bytes = ReadFileBytes(host, kMaxIniBytes);
    if (!bytes) return std::nullopt;
    // A CR alone ends a line too: a value read never holds a line break that a write
    // would cut off.
    return SplitTextLines(*bytes);
}

bool writeLines(const std::string& host, const Lines& lines) {
    fs::path parent = fs::path(host).parent_path();
    std::error_code ec;
    if (!parent.empty() && !fs::is_directory(parent, ec)) {
        // Directories are only made inside the drives folder, which starts out empty.
        std::string root = DrivesFolder() + "/";
        // The slash at the end of root keeps out a sibling folder whose name merely begins with
        // the name of the drives folder.
        if (host.compare(0, root.size(), root) != 0) return false;
        fs::create_directories(parent, ec);
        // Judged by the result, not by ec: what counts is that the directory exists now.
        if (!fs::is_directory(parent, ec)) return false;
    }
    return WriteFileAtomic(host, JoinLinesCrlf(lines));
}

// Half-open range of line indexes; the entries are at header + 1 up to end - 1. Inserting or
// erasing lines makes the indexes stale.
struct Section {
    std::size_t header;  // index of the header line
    std::size_t end;     // index of the next header, or the line count
};

bool isHeader(const std::string& line) { return headerName(line).has_value(); }

// For the lines "[A]", "x=1", "[B]" and header 0 this gives 2. The last section ends at
// lines.size().
std::size_t sectionEnd(const Lines& lines, std::size_t header) {
    std::size_t i = header + 1;
    while (i < lines.size() && !isHeader(lines[i])) ++i;
    return i;
}

std::optional<Section> findSection(const Lines& lines, std::string_view section,
                                   std::size_t from = 0) {
    std::string_view want = trim(section);
    for (std::size_t i = from; i < lines.size(); ++i) {
        std::optional<std::string_view> name = headerName(lines[i]);
        if (name && EqualsIgnoreCase(*name, want)) return Section{i, sectionEnd(lines, i)};
    }
    return std::nullopt;
}

// Looks no further than the first section of that name, even when a later one holds the key. The
// view returned points into lines, so callers copy or parse it while their lines still exist.
std::optional<std::string_view> findValue(const Lines& lines, std::string_view section,
                                          std::string_view key) {
    std::optional<Section> s = findSection(lines, section);
    if (!s) return std::nullopt;
    std::string_view want = trim(key);
    for (std::size_t i = s->header + 1; i < s->end; ++i) {
        std::optional<Entry> e = entryOf(lines[i]);
        if (e && EqualsIgnoreCase(e->key, want)) return e->value;
    }
    return std::nullopt;
}

// A refused path and an unreadable file both give nullopt, which the readers treat like a missing
// key or an empty file.
std::optional<Lines> linesOf(std::string_view file) {
    std::optional<std::string> host = ProfileHostPath(file);
    if (!host) return std::nullopt;
    return readLines(*host);
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A ']' would end the name early when read back: "a]b" would come back as "a", and the section
// just written would not be found again.
bool validSectionName(std::string_view s) {
    return !hasLineBreak(s) && s.find(']') == std::string_view::npos;
}

// A key beginning with '[' or ';' would be read back as a header or a comment, and an '=' inside
// it would move the split. The first character is tested after trimming, because the key is
// written trimmed.
bool validKeyName(std::string_view k) {
    std::string_view t = trim(k);
    return !hasLineBreak(k) && k.find('=') == std::string_view::npos &&
           (t.empty() || (t.front() != '[' && t.front() != ';'));
}

// "  -12abc" gives -12. The blanks skipped here are all characters up to code 32, more than trim
// removes.
int parseInt(std::string_view v) {
    std::size_t i = 0;
    while (i < v.size() && static_cast<unsigned char>(v[i]) <= 32) ++i;
    bool neg = false;
    if (i < v.size() && (v[i] == '-' || v[i] == '+')) neg = v[i++] == '-';
    long long n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        n = n * 10 + (v[i] - '0');
        // The cap is one above the largest int, so that the smallest stays reachable:
        // "-2147483648" gives exactly that, while "2147483648" is lowered to 2147483647 below.
        // With n held this low, n * 10 + 9 always fits a long long.
        if (n > 0x80000000LL) n = 0x80000000LL;  // saturates instead of overflowing
    }
    if (neg) n = -n;
    if (n > 0x7FFFFFFFLL) n = 0x7FFFFFFFLL;
    return static_cast<int>(n);
}

}  // namespace

// The order of the tests matters: a Linux path is taken as it stands before anything is treated as
// a DOS name. Only a name without a directory part is put into the Windows directory.
std::optional<std::string> ProfileHostPath(std::string_view file) {
    if (file.empty()) return std::nullopt;
    if (IsLinuxAbsolutePath(file)) return std::string(file);
    if (!HasDirectoryPart(file)) return ToHostPath(WindowsDirectory() + "\\" + std::string(file));
    return ToHostPath(file);
}

// The default is cut to the buffer size just like a value from the file, so no result is longer
// than size - 1.
std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::string_view file,
                                    std::size_t size) {
    std::optional<Lines> lines = linesOf(file);
    if (lines) {
        if (std::optional<std::string_view> v = findValue(*lines, section, key)) return cutTo(*v, size);
    }
    return cutTo(defaultValue, size);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         std::string_view file) {
    std::optional<Lines> lines = linesOf(file);
    if (lines) {
        if (std::optional<std::string_view> v = findValue(*lines, section, key)) return parseInt(*v);
    }
    return defaultValue;
}

bool PrivateProfileKeyExists(std::string_view section, std::string_view key,
                             std::string_view file) {
    std::optional<Lines> lines = linesOf(file);
    return lines && findValue(*lines, section, key).has_value();
}

// Duplicate keys are all returned, in file order. The strings are copied, as the lines they come
// from go away on return.
std::vector<ProfileEntry> GetPrivateProfileSection(std::string_view section,
                                                   std::string_view file) {
    std::vector<ProfileEntry> out;
    std::optional<Lines> lines = linesOf(file);
    if (!lines) return out;
    std::optional<Section> s = findSection(*lines, section);
    if (!s) return out;
    for (std::size_t i = s->header + 1; i < s->end; ++i)
        if (std::optional<Entry> e = entryOf((*lines)[i]))
            out.push_back({std::string(e->key), std::string(e->value)});
    return out;
}

// The first spelling wins: "Run", "Load", "RUN" give "Run" and "Load". The entries belong to a
// temporary that lives as long as the loop, so their keys can be moved out.
std::vector<std::string> GetPrivateProfileKeys(std::string_view section, std::string_view file) {
    std::vector<std::string> out;
    for (ProfileEntry& e : GetPrivateProfileSection(section, file)) {
        bool seen = false;
        for (const std::string& k : out) seen = seen || EqualsIgnoreCase(k, e.key);
        if (!seen) out.push_back(std::move(e.key));
    }
    return out;
}

std::vector<std::string> GetPrivateProfileSectionNames(std::string_view file) {
    std::vector<std::string> out;
    std::optional<Lines> lines = linesOf(file);
    if (!lines) return out;
    for (const std::string& l : *lines) {
        std::optional<std::string_view> name = headerName(l);
        if (!name) continue;
        bool seen = false;
        // Sections that share a name are listed once, which fits the lookups, as they use only the
        // first of them.
        for (const std::string& k : out) seen = seen || EqualsIgnoreCase(k, *name);
        if (!seen) out.emplace_back(*name);
    }
    return out;
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, std::string_view file) {
    // Names are checked before the file is read, so a refused write touches nothing.
    if (!validSectionName(section) || !validKeyName(key)) return false;
    std::optional<std::string> host = ProfileHostPath(file);
    if (!host) return false;
    std::optional<Lines> read = readLines(*host);
    if (!read) return false;
    Lines& lines = *read;
    // Without a line break find_first_of gives npos and the whole value is kept; "a\nb" becomes
    // "a". Blanks around the value are written as given, though reading trims them.
    std::string_view cleanValue = value.substr(0, value.find_first_of("\r\n"));
    std::string_view wantKey = trim(key);

    // Only the first matching entry is changed. Later duplicates stay, hidden from the lookups,
    // which stop at the first too.
    if (std::optional<Section> s = findSection(lines, section)) {
        for (std::size_t i = s->header + 1; i < s->end; ++i) {
            std::optional<Entry> e = entryOf(lines[i]);
            if (!e || !EqualsIgnoreCase(e->key, wantKey)) continue;
            // The key keeps its spelling and indentation; only the value changes.
            std::string_view line = lines[i];
            std::string_view before = line.substr(0, line.find('='));
            while (!before.empty() && isIniBlank(before.back())) before.remove_suffix(1);
            // "  Foo = 1" with the new value 2 becomes "  Foo=2". The text is built as a new
            // string first, because before and e are views into the very line that is then
            // overwritten.
            std::string replaced = std::string(before) + "=" + std::string(cleanValue);
            // An unchanged line counts as success without writing the file again.
            if (replaced == lines[i]) return true;
            lines[i] = std::move(replaced);
            return writeLines(*host, lines);
        }
        // Walks back over the blank lines that end the section, so the new key stands before them.
        // With the header at 0, "a=1" at 1, a blank at 2 and the next header at 3, the key goes in
        // at 2. When there are only blank lines, or none, it follows the header directly.
        std::size_t at = s->header + 1;
        for (std::size_t i = s->end; i > s->header + 1; --i) {
            if (!trim(lines[i - 1]).empty()) {
                at = i;
                break;
            }
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                     std::string(wantKey) + "=" + std::string(cleanValue));
        return writeLines(*host, lines);
    }
    // Sets the new section apart with one blank line, unless the file is empty or already ends in
    // one.
    if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(trim(section)) + "]");
    lines.push_back(std::string(wantKey) + "=" + std::string(cleanValue));
    return writeLines(*host, lines);
}

bool DeletePrivateProfileKey(std::string_view section, std::string_view key,
                             std::string_view file) {
    std::optional<std::string> host = ProfileHostPath(file);
    if (!host) return false;
    std::optional<Lines> read = readLines(*host);
    if (!read) return false;
    Lines& lines = *read;
    std::optional<Section> s = findSection(lines, section);
    if (!s) return true;
    std::string_view wantKey = trim(key);
    bool changed = false;
    // Runs backwards so that an erase moves only lines already looked at; the indexes still to
    // come stay right although s->end is then out of date.
    for (std::size_t i = s->end; i > s->header + 1; --i) {
        std::optional<Entry> e = entryOf(lines[i - 1]);
        if (e && EqualsIgnoreCase(e->key, wantKey)) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i - 1));
            changed = true;
        }
    }
    // When nothing matched, the file is left alone instead of being rewritten with new line ends.
    return !changed || writeLines(*host, lines);
}

bool DeletePrivateProfileSection(std::string_view section, std::string_view file) {
    std::optional<std::string> host = ProfileHostPath(file);
    if (!host) return false;
    std::optional<Lines> read = readLines(*host);
    if (!read) return false;
    Lines& lines = *read;
    bool changed = false;
    // Searches again from the top after each erase, since the old indexes no longer fit. Each
    // round removes at least a header line, so the loop ends.
    while (std::optional<Section> s = findSection(lines, section)) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(s->header),
                    lines.begin() + static_cast<std::ptrdiff_t>(s->end));
        changed = true;
    }
    return !changed || writeLines(*host, lines);
}

bool FlushPrivateProfile(std::string_view) { return true; }

std::string WinIniPath() { return WindowsDirectory() + "\\WIN.INI"; }

// Here and in the calls below the WIN.INI path is worked out anew each time, so it follows
// whatever WindowsDirectory returns at that moment.
std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, std::size_t size) {
    return GetPrivateProfileString(section, key, defaultValue, WinIniPath(), size);
}

int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, WinIniPath());
}

std::vector<std::string> GetProfileKeys(std::string_view section) {
    return GetPrivateProfileKeys(section, WinIniPath());
}

std::vector<std::string> GetProfileSectionNames() {
    return GetPrivateProfileSectionNames(WinIniPath());
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value) {
    return WritePrivateProfileString(section, key, value, WinIniPath());
}

bool DeleteProfileKey(std::string_view section, std::string_view key) {
    return DeletePrivateProfileKey(section, key, WinIniPath());
}

bool DeleteProfileSection(std::string_view section) {
    return DeletePrivateProfileSection(section, WinIniPath());
}

}  // namespace platform
