/*
 * Translates between DOS paths and host paths under one drives folder, in which each drive is a
 * folder named by its lower-case letter. parse turns a text into a host path or into a drive with
 * components, filling gaps from the current directories in CurrentState; confinedHost then finds
 * the spelling on disk and refuses links that lead outside. The file and directory calls build on
 * ToHostPath. The shared state starts from the process's working directory on first use and is
 * read and changed under stateMutex.
 */
#include "platform/dos_paths.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/path_links.h"
#include "platform/path_text.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

using Components = std::vector<std::string>;

// Each drive keeps its own current directory, indexed by letter. While hostDir is set, paths
// without a drive letter start there, except that a leading separator still means the root of
// drive.
struct CurrentState {
    bool initialised = false;
    char drive = 'C';
    std::array<Components, 26> dirs;
    std::optional<std::string> hostDir;  // a current directory outside the drives
};

// Not recursive: code that holds it must not call a public function that locks, such as
// ToHostPath.
std::mutex& stateMutex() {
    static std::mutex m;
    return m;
}

// The state without its first-use set-up; other code goes through state().
CurrentState& rawState() {
    static CurrentState s;
    return s;
}

Components splitComponents(std::string_view s) {
    Components out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
        // The end of the text acts as a last separator. Empty pieces are dropped, so "\A\\B\"
        // gives A and B.
        if (i == s.size() || IsPathSeparator(s[i])) {
            if (i > start) out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

// Applies "." and ".." to base; false when ".." would leave the root.
bool applyComponents(Components& base, const Components& parts) {
    for (const std::string& p : parts) {
        if (p == ".") continue;
        if (p == "..") {
            // base may already be partly changed at this point, so callers drop it on false.
            if (base.empty()) return false;
            base.pop_back();
            continue;
        }
        base.push_back(p);
    }
    return true;
}

// The root keeps its backslash, "C:\", while deeper paths end without one, as "C:\A\B".
std::string dosSpelling(char drive, const Components& comps) {
    std::string out{drive, ':', '\\'};
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (i) out += '\\';
        out += comps[i];
    }
    return out;
}

// stat follows links, so a link to a directory counts as a directory.
bool isDir(const std::string& host) {
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Finds the name in dir: exact first, else the first case-insensitive match in byte order.
std::optional<std::string> matchInDirectory(const std::string& dir, const std::string& name) {
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as an
    // existing name.
    if (fs::symlink_status(dir + "/" + name, ec).type() != fs::file_type::not_found && !ec)
        return name;
    std::optional<std::string> best;
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        // Keeping the smallest match makes the choice independent of the order in which the disk
        // lists entries: of "ReadMe" and "README", the name "readme" finds "README".
        if (EqualsIgnoreCase(entry, name) && (!best || entry < *best)) best = entry;
    }
    return best;
}

// Walks down from the drive's folder, taking the spelling on disk of each name found. From the
// first missing name on, the caller's spelling stays, so the result also serves for files yet to
// be created.
std::string hostOfComponents(char drive, const Components& comps) {
    std::string host = DriveFolder(drive);
    bool lookUp = true;
    for (const std::string& c : comps) {
        if (lookUp) {
            std::optional<std::string> found = matchInDirectory(host, c);
            if (found) {
                host += "/" + *found;
                continue;
            }
            lookUp = false;  // nothing below a missing name exists either
        }
        host += "/" + c;
    }
    return host;
}

// The host path of a DOS path, unless a symbolic link on the way leads out of the drives
// folder. A link in the last place that names no directory stands for itself: writes
// replace it through a rename and deletions remove the link, never what it names.
std::optional<std::string> confinedHost(char drive, const Components& comps) {
    std::string host = hostOfComponents(drive, comps);
    if (!LeadsInside(host, DrivesFolder(), isDir(host))) return std::nullopt;
    return host;
}

// A working directory that cannot be read, for instance because it was deleted, counts as "/".
std::string processWorkingDirectory() {
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    return ec ? std::string("/") : p.string();
}

// With host set only hostPath has meaning; otherwise only drive and comps do.
struct Parsed {
    bool host = false;      // a Linux path (absolute, or relative to a host current dir)
    std::string hostPath;
    char drive = 'C';
    Components comps;
};

std::optional<Parsed> parse(std::string_view path, const CurrentState& st);

// Maps a host path inside the drives folder to drive and components.
std::optional<Parsed> fromHost(const std::string& hostPath) {
    std::string root = DrivesFolder();
    // The separator test keeps a neighbour such as "drives2" from passing as the folder "drives".
    if (hostPath.size() < root.size() + 2 || hostPath.compare(0, root.size(), root) != 0 ||
        hostPath[root.size()] != '/')
        return std::nullopt;
    Components comps = splitComponents(std::string_view(hostPath).substr(root.size() + 1));
    if (comps.empty() || comps[0].size() != 1) return std::nullopt;
    char letter = AsciiUpper(comps[0][0]);
    // Only a lower-case letter names a drive, matching what DriveFolder builds; a folder "C" is
    // not drive C.
    if (letter < 'A' || letter > 'Z' || comps[0][0] != static_cast<char>(letter + 32))
        return std::nullopt;
    Components rest(comps.begin() + 1, comps.end());
    Components norm;
    if (!applyComponents(norm, rest)) return std::nullopt;
    Parsed p;
    p.drive = letter;
    p.comps = std::move(norm);
    return p;
}

// Needs stateMutex held for st. Works on the text alone and does not look at the disk.
std::optional<Parsed> parse(std::string_view path, const CurrentState& st) {
    // A NUL would end the path early in the system calls, which would then act on a different
    // name.
    if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
    Parsed p;
    if (IsLinuxAbsolutePath(path)) {
        p.host = true;
        p.hostPath = std::string(path);
        return p;
    }
    std::string_view rest = path;
    bool driveGiven = HasDriveLetter(path);
    if (driveGiven) {
        p.drive = AsciiUpper(path[0]);
        rest = path.substr(2);
    } else if (st.hostDir) {
        if (!rest.empty() && IsPathSeparator(rest[0])) {
            p.drive = st.drive;  // "\X" is the current drive's root even then
        } else {
            std::string joined = *st.hostDir;
            // Separators become "/", but ".." stays in the text for the host to resolve.
            for (const std::string& c : splitComponents(rest)) joined += "/" + c;
            p.host = true;
            p.hostPath = joined;
            return p;
        }
    } else {
        p.drive = st.drive;
    }
    Components base;
    // "D:X" starts from drive D's own current directory: with \GAMES there it means D:\GAMES\X,
    // while "D:\X" starts at the root.
    if (rest.empty() || !IsPathSeparator(rest[0])) base = st.dirs[p.drive - 'A'];
    if (!applyComponents(base, splitComponents(rest))) return std::nullopt;
    p.comps = std::move(base);
    return p;
}

// Needs stateMutex held. A working directory inside the drives folder sets the drive and its
// directory; otherwise it becomes hostDir and the drive stays C.
CurrentState& state() {
    CurrentState& s = rawState();
    if (!s.initialised) {
        s.initialised = true;
        std::string cwd = processWorkingDirectory();
        if (std::optional<Parsed> inDrives = fromHost(cwd)) {
            s.drive = inDrives->drive;
            s.dirs[s.drive - 'A'] = inDrives->comps;
        } else {
            s.hostDir = cwd;
        }
    }
    return s;
}

std::string homeDirectory() {
    if (const char* h = std::getenv("HOME"); h && *h) return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// The normal form can keep a final "/", which would upset the prefix comparison in fromHost; a
// lone "/" is left alone.
std::string lexicallyClean(const std::string& p) {
    std::string s = fs::path(p).lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

}  // namespace

// Reads the environment on each call, so a changed DOS_DRIVES takes effect at once. A relative
// value is taken from the process's working directory.
std::string DrivesFolder() {
    std::string root;
    if (const char* d = std::getenv("DOS_DRIVES"); d && *d) root = d;
    else root = homeDirectory() + "/.local/share/VardelPrame/drives";
    if (!IsLinuxAbsolutePath(root)) root = processWorkingDirectory() + "/" + root;
    return lexicallyClean(root);
}

std::string DriveFolder(char driveLetter) {
    char lower = static_cast<char>(AsciiUpper(driveLetter) + 32);
    return DrivesFolder() + "/" + lower;
}

std::string WindowsDirectory() {
    // WINDIR counts only as a drive letter followed by a rooted path; anything else, or a ".."
    // above the root, gives the default.
    if (const char* w = std::getenv("WINDIR"); w && HasDriveLetter(w) && IsPathSeparator(w[2])) {
        Components comps;
        if (applyComponents(comps, splitComponents(std::string_view(w).substr(2))))
            return dosSpelling(AsciiUpper(w[0]), comps);
    }
    return "C:\\WINDOWS";
}

std::string SystemDirectory() {
    std::string w = WindowsDirectory();
    // Only a drive root already ends in a backslash; this avoids doubling it.
    if (w.back() != '\\') w += '\\';
    return w + "SYSTEM";
}

bool EnsureWindowsDirectories() { return CreateDirectories(SystemDirectory()); }

std::optional<std::string> ToHostPath(std::string_view path) {
    std::optional<Parsed> p;
    {
        // The lock covers the parsing alone and is released before the walk over the disk.
        std::lock_guard lock(stateMutex());
        p = parse(path, state());
    }
    if (!p) return std::nullopt;
    // A host path is returned as it was given; the drives folder is a limit for DOS paths only.
    if (p->host) return p->hostPath;
    return confinedHost(p->drive, p->comps);
}

// A path outside the drives folder has no DOS spelling and comes back unchanged.
std::string ToDosPath(std::string_view hostPath) {
    std::string h(hostPath);
    std::optional<Parsed> p = fromHost(h);
    return p ? dosSpelling(p->drive, p->comps) : h;
}

// Makes a path absolute without consulting the disk, so the caller's letter case stays and the
// target need not exist. An unusable path gives an empty string.
std::string ExpandPath(std::string_view path) {
    std::optional<Parsed> p;
    {
        std::lock_guard lock(stateMutex());
        p = parse(path, state());
    }
    if (!p) return {};
    if (p->host) return p->hostPath;
    return dosSpelling(p->drive, p->comps);
}

// While the current directory lies outside the drives, this still names the drive last in use.
char GetCurrentDrive() {
    std::lock_guard lock(stateMutex());
    return state().drive;
}

std::string GetCurrentDirectory() {
    std::lock_guard lock(stateMutex());
    CurrentState& s = state();
    if (s.hostDir) return *s.hostDir;
    return dosSpelling(s.drive, s.dirs[s.drive - 'A']);
}

std::string GetCurrentDirectoryOf(char driveLetter) {
    char d = AsciiUpper(driveLetter);
    if (d < 'A' || d > 'Z') return {};
    std::lock_guard lock(stateMutex());
    return dosSpelling(d, state().dirs[d - 'A']);
}

// The state changes only after the target has been checked, so a failed call leaves the old
// directory in force.
bool SetCurrentDirectory(std::string_view path) {
    std::lock_guard lock(stateMutex());
    CurrentState& s = state();
    // A bare "D:" switches to the drive and returns to the directory last current there.
    if (path.size() == 2 && HasDriveLetter(path)) {
        char d = AsciiUpper(path[0]);
        if (!isDir(DriveFolder(d))) return false;
        s.drive = d;
        s.hostDir.reset();
        return true;
    }
    std::optional<Parsed> p = parse(path, s);
    if (!p) return false;
    if (p->host) {
        std::string host = lexicallyClean(p->hostPath);
        if (!isDir(host)) return false;
        // A host path that lies inside the drives folder is stored as drive and components, so
        // later relative paths keep DOS rules.
        if (std::optional<Parsed> inDrives = fromHost(host)) {
            p = inDrives;
        } else {
            s.hostDir = host;
            return true;
        }
    }
    const std::optional<std::string> dir = confinedHost(p->drive, p->comps);
    if (!dir || !isDir(*dir)) return false;
    s.drive = p->drive;
    s.dirs[p->drive - 'A'] = p->comps;
    s.hostDir.reset();
    return true;
}

void ResetCurrentDirectories() {
    std::lock_guard lock(stateMutex());
    CurrentState& s = rawState();
    s = CurrentState{};
    s.initialised = true;
}

// Directories and devices do not count, but a link to a regular file does.
bool FileExists(std::string_view path) {
    std::optional<std::string> h = ToHostPath(path);
    struct stat st;
    return h && ::stat(h->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
    std::optional<std::string> h = ToHostPath(path);
    return h && isDir(*h);
}

// An existing directory is a success. Only the last level is made, so a missing parent makes the
// call fail, apart from the drive's own folder.
bool CreateDirectory(std::string_view path) {
    std::optional<std::string> h = ToHostPath(path);
    if (!h) return false;
    if (isDir(*h)) return true;
    // The drives folder and a drive's folder are created along with their first directory.
    std::optional<Parsed> p = fromHost(*h);
    if (p && p->comps.size() == 1) {
        std::error_code ec;
        fs::create_directories(DriveFolder(p->drive), ec);
    }
    // The second look covers a directory that something else created in the meantime.
    return ::mkdir(h->c_str(), 0777) == 0 || isDir(*h);
}

bool CreateDirectories(std::string_view path) {
    std::optional<std::string> h = ToHostPath(path);
    if (!h) return false;
    std::error_code ec;
    fs::create_directories(*h, ec);
    // What is on disk decides the result, so the error code needs no look of its own.
    return isDir(*h);
}

namespace {

// Matches without regard to case. On a mismatch it returns to the latest star and lets that take
// one more character: "*B" on "ABB" first spends B on the middle letter, then goes back and
// matches the last one.
bool globMatch(std::string_view pat, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pat.size() && (pat[p] == '?' || AsciiUpper(pat[p]) == AsciiUpper(name[n]))) {
            ++p;
            ++n;
        } else if (p < pat.size() && pat[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == '*') ++p;
    return p == pat.size();
}

}  // namespace

bool MatchesDosWildcard(std::string_view pattern, std::string_view name) {
    bool hasDot = name.find('.') != std::string_view::npos;
    // "*.*" has to match a name without a dot such as README, so the ".*" may stand for no
    // extension at all.
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !hasDot &&
        globMatch(pattern.substr(0, pattern.size() - 2), name))
        return true;
    // A single final dot asks for names without extension: "READ*." matches README but not
    // README.TXT.
    if (!pattern.empty() && pattern.back() == '.' &&
        (pattern.size() < 2 || pattern[pattern.size() - 2] != '.')) {
        return !hasDot && globMatch(pattern.substr(0, pattern.size() - 1), name);
    }
    return globMatch(pattern, name);
}

// Accepts a pattern, a directory or a path ending in a separator. A folder that is missing or
// cannot be opened gives an empty list.
std::vector<DirEntry> ListDirectory(std::string_view pattern, unsigned flags) {
    std::string dirPart = ExtractFilePath(pattern);
    std::string namePart = ExtractFileName(pattern);
    bool wild = namePart.find_first_of("*?") != std::string::npos;
    std::optional<std::string> dirHost;
    // An existing directory named without wildcards is listed itself rather than looked up as an
    // entry of its parent.
    if (!namePart.empty() && !wild && DirectoryExists(pattern)) {
        dirHost = ToHostPath(pattern);
        namePart = "*.*";
    } else {
        if (namePart.empty()) namePart = "*.*";
        // A pattern without a directory part searches the current directory.
        dirHost = ToHostPath(dirPart.empty() ? std::string_view(".") : std::string_view(dirPart));
    }
    std::vector<DirEntry> out;
    if (!dirHost || !isDir(*dirHost)) return out;
    std::error_code ec;
    fs::directory_iterator it(*dirHost, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!MatchesDosWildcard(namePart, name)) continue;
        std::error_code e2;
        bool dir = it->is_directory(e2);
        if (!(flags & (dir ? kListDirectories : kListFiles))) continue;
        DirEntry d;
        d.name = name;
        d.directory = dir;
        struct stat st;
        // An entry whose stat fails, such as a link without a target, stays in the list with its
        // default size and time.
        if (::stat(it->path().c_str(), &st) == 0) {
            d.size = dir ? 0 : static_cast<std::uintmax_t>(st.st_size);
            d.modified = static_cast<std::int64_t>(st.st_mtime);
        }
        out.push_back(std::move(d));
    }
    std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) {
        std::string ua = AsciiUpper(a.name), ub = AsciiUpper(b.name);
        // Names that differ only in case are ordered by their exact bytes, so the result does not
        // depend on the order on disk.
        return ua != ub ? ua < ub : a.name < b.name;
    });
    return out;
}

}  // namespace platform
