/*
 * Checks the mapping between DOS paths and host paths, and the file functions built on it. The
 * fixture fills a temporary drives folder, where each drive is a folder named by its lower-case
 * letter, and the tests then name the same files in DOS spelling. Current directories and WINDIR
 * are state of the whole process, so steps inside a test depend on the ones before. The wildcard
 * and path-text tests at the end need no files, apart from the listing test between them.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dos_paths.h"
#include "platform/path_text.h"
#include "temp_drives.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

// The folders "both" and "BOTH" differ only in case, so these tests need a host file system that
// tells case apart.
class DosPathsTest : public TempDrives {
protected:
    void SetUp() override {
        TempDrives::SetUp();
        fs::create_directories(drive() + "/Games/Old");
        fs::create_directories(drive() + "/WINDOWS/SYSTEM");
        fs::create_directories(drive() + "/both");
        fs::create_directories(drive() + "/BOTH");
        fs::create_directories(drive('d') + "/data");
        writeFile(drive() + "/Games/Match.PGN", "x");
    }
};

struct MapCase {
    const char* dos;
    const char* host;  // below the drives folder; nullptr: refused
};

TEST_F(DosPathsTest, MapsDosPathsToHostPaths) {
    // For "C:\\Both" neither folder matches exactly, and "BOTH" wins because 'B' (0x42) sorts
    // before 'b' (0x62). Components that exist take their spelling from the disk; those that do
    // not, such as "New Dir", keep the one given.
    const MapCase cases[] = {
        {"C:\\GAMES\\MATCH.PGN", "c/Games/Match.PGN"},   // each component ignoring case
        {"c:/games/match.pgn", "c/Games/Match.PGN"},     // '/' separates too
        {"C:\\Games\\Old\\..\\.\\Match.PGN", "c/Games/Match.PGN"},
        {"C:\\games\\New Dir\\NEW.TXT", "c/Games/New Dir/NEW.TXT"},  // new names as written
        {"C:\\both", "c/both"},                          // exact match preferred
        {"C:\\BOTH", "c/BOTH"},
        {"C:\\Both", "c/BOTH"},                          // otherwise the first in byte order
        {"D:\\DATA", "d/data"},
        {"C:\\", "c"},
        {"C:\\\\games\\\\", "c/Games"},
        {"\\Games", "c/Games"},                          // root of the current drive
        {"Games\\Old", "c/Games/Old"},                   // relative to the current directory
        {"C:\\..", nullptr},                             // never above the root
        {"C:\\Games\\..\\..\\etc", nullptr},
        {"..", nullptr},
        {"", nullptr},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.dos);
        std::optional<std::string> host = ToHostPath(c.dos);
        // A null host means the path must be refused, not mapped to some nearby folder such as the
        // root of the drive.
        if (!c.host) {
            EXPECT_FALSE(host.has_value());
        } else {
            ASSERT_TRUE(host.has_value());
            EXPECT_EQ(*host, DrivesFolder() + "/" + c.host);
        }
    }
}

TEST_F(DosPathsTest, LinuxAbsolutePathsPassThrough) {
    EXPECT_EQ(ToHostPath("/home/u/games.pgn"), "/home/u/games.pgn");
    // The ".." stays in place: Linux paths are not normalized, unlike DOS paths.
    EXPECT_EQ(ToHostPath("/home/u/../x"), "/home/u/../x");
    EXPECT_EQ(ToDosPath("/home/u/games.pgn"), "/home/u/games.pgn");
}

TEST_F(DosPathsTest, HostPathsInsideTheDrivesReadAsDos) {
    EXPECT_EQ(ToDosPath(drive() + "/Games/Match.PGN"), "C:\\Games\\Match.PGN");
    EXPECT_EQ(ToDosPath(drive('d')), "D:\\");
    // The drive letter is put in upper case, but "games" keeps the caller's spelling although the
    // folder is "Games". With no backslash after the colon the path starts at drive C:'s current
    // directory, here still the root.
    EXPECT_EQ(ExpandPath("c:games\\x.pgn"), "C:\\games\\x.pgn");
}

TEST_F(DosPathsTest, CurrentDirectoryPerDrive) {
    EXPECT_EQ(GetCurrentDirectory(), "C:\\");
    ASSERT_TRUE(SetCurrentDirectory("c:\\games"));
    // The directory is reported as the caller spelled it, not as "Games" on disk.
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
    ASSERT_TRUE(SetCurrentDirectory("D:\\DATA"));
    EXPECT_EQ(GetCurrentDrive(), 'D');
    EXPECT_EQ(GetCurrentDirectoryOf('c'), "C:\\games");   // drive C: remembers its directory
    // A drive letter without a backslash uses that drive's own directory, even while D: is
    // current. The next path has no drive at all and so lands in D:\DATA.
    EXPECT_EQ(ToHostPath("C:Match.pgn"), drive() + "/Games/Match.PGN");
    EXPECT_EQ(ToHostPath("x.txt"), drive('d') + "/data/x.txt");
    // A bare drive only switches drives; the directory remembered for C: becomes current again.
    ASSERT_TRUE(SetCurrentDirectory("C:"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
    ASSERT_TRUE(SetCurrentDirectory("Old"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games\\Old");
    ASSERT_TRUE(SetCurrentDirectory(".."));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
    // Refused changes keep the current directory.
    EXPECT_FALSE(SetCurrentDirectory("C:\\NoSuchDir"));
    // From C:\games the first ".." reaches the root and the second would leave the drive, so the
    // whole change is refused rather than stopped at the root.
    EXPECT_FALSE(SetCurrentDirectory("..\\.."));
    EXPECT_FALSE(SetCurrentDirectory("E:"));
    // The name exists below C:\games but is a file.
    EXPECT_FALSE(SetCurrentDirectory("Match.PGN"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
}

TEST_F(DosPathsTest, CurrentDirectoryOutsideTheDrives) {
    ASSERT_TRUE(SetCurrentDirectory(tempRoot()));
    EXPECT_EQ(GetCurrentDirectory(), tempRoot());
    // Backslashes separate in relative names even when the current directory is a Linux path.
    EXPECT_EQ(ToHostPath("sub\\x.pgn"), tempRoot() + "/sub/x.pgn");
    EXPECT_EQ(ToHostPath("C:\\Games"), drive() + "/Games");
    // A Linux path inside the drives becomes the DOS directory.
    ASSERT_TRUE(SetCurrentDirectory(drive() + "/Games/Old"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\Games\\Old");
}

TEST_F(DosPathsTest, SystemDirectories) {
    EXPECT_EQ(WindowsDirectory(), "C:\\WINDOWS");
    EXPECT_EQ(SystemDirectory(), "C:\\WINDOWS\\SYSTEM");
    ::setenv("WINDIR", "e:\\win31\\", 1);
    // The trailing backslash goes and the drive letter is raised, so callers can append "\\SYSTEM"
    // without doubling the separator.
    EXPECT_EQ(WindowsDirectory(), "E:\\win31");
    // Drive E: has no folder yet; this call creates it together with both directories.
    ASSERT_TRUE(EnsureWindowsDirectories());
    EXPECT_TRUE(fs::is_directory(drive('e') + "/win31/SYSTEM"));
    ::setenv("WINDIR", "not a dos path", 1);
    // A value that is no DOS path is ignored in favour of the default directory.
    EXPECT_EQ(WindowsDirectory(), "C:\\WINDOWS");
    ::unsetenv("WINDIR");
}

TEST_F(DosPathsTest, FilesAndDirectories) {
    EXPECT_TRUE(FileExists("c:\\games\\match.pgn"));
    EXPECT_FALSE(FileExists("c:\\games"));
    EXPECT_TRUE(DirectoryExists("c:\\games"));
    EXPECT_TRUE(CreateDirectory("C:\\games\\NEW"));
    EXPECT_TRUE(fs::is_directory(drive() + "/Games/NEW"));
    // CreateDirectory makes only the last component, so the missing parent C:\a is an error here;
    // CreateDirectories makes both levels.
    EXPECT_FALSE(CreateDirectory("C:\\a\\b"));
    EXPECT_TRUE(CreateDirectories("C:\\a\\b"));
    EXPECT_TRUE(CreateDirectory("F:\\FIRST"));  // a drive folder appears with its first directory
    EXPECT_TRUE(fs::is_directory(drive('f') + "/FIRST"));
}

struct WildCase {
    const char* pattern;
    const char* name;
    bool match;
};

// The special patterns follow DOS: "*.*" also takes names without a dot, and "*." takes only
// those. In "G*E.*" the part before the dot must end in E, so "game" matches with nothing left for
// ".*", while "gameon" does not. '?' needs a character, so "GAME?.PGN" refuses "game.pgn".
TEST(DosWildcard, Matches) {
    const WildCase cases[] = {
        {"*.*", "README", true},  {"*.*", "a.b.c", true},    {"*", "x.pgn", true},
        {"*.PGN", "game.pgn", true}, {"*.PGN", "game.pgnx", false}, {"*.PGN", "pgn", false},
        {"GAME?.PGN", "game1.pgn", true}, {"GAME?.PGN", "game.pgn", false},
        {"G*E.*", "gameon", false}, {"G*E.*", "game", true}, {"*.", "README", true},
        {"*.", "x.txt", false}, {"A*B*C", "aXXbYYc", true}, {"A*B*C", "aXXbYY", false},
        {"\xC9*", "\xC9t\xE9", true}, {"\xE9*", "\xC9t\xE9", false},  // ASCII case only
    };
    for (const WildCase& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(MatchesDosWildcard(c.pattern, c.name), c.match);
    }
}

// Names sort ignoring case, with byte order deciding between equals: "A.PGN" comes before "a.pgn".
// Plain byte order would put "NODOT" ahead of "a.pgn".
TEST_F(DosPathsTest, ListsInFixedOrder) {
    for (const char* n : {"b.pgn", "A.PGN", "a.pgn", "c.txt", "NODOT"}) writeFile(drive() + "/list/" + n, "12");
    fs::create_directories(drive() + "/list/SubDir");
    auto names = [](const std::vector<DirEntry>& v) {
        std::vector<std::string> out;
        for (const DirEntry& e : v) out.push_back(e.name);
        return out;
    };
    EXPECT_EQ(names(ListDirectory("C:\\LIST\\*.pgn")), (std::vector<std::string>{"A.PGN", "a.pgn", "b.pgn"}));
    EXPECT_EQ(names(ListDirectory("c:\\list\\*.*")),
              (std::vector<std::string>{"A.PGN", "a.pgn", "b.pgn", "c.txt", "NODOT"}));
    // Without a flag directories are left out; kListAll adds them in the same sort order.
    EXPECT_EQ(names(ListDirectory("c:\\list\\*.*", kListAll)),
              (std::vector<std::string>{"A.PGN", "a.pgn", "b.pgn", "c.txt", "NODOT", "SubDir"}));
    // A path that names a directory, with or without the final backslash, lists what is inside it.
    EXPECT_EQ(names(ListDirectory("c:\\list\\", kListDirectories)), std::vector<std::string>{"SubDir"});
    EXPECT_EQ(names(ListDirectory("c:\\list", kListDirectories)), std::vector<std::string>{"SubDir"});
    std::vector<DirEntry> one = ListDirectory("c:\\list\\c.TXT");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size, 2u);
    EXPECT_FALSE(one[0].directory);
    // A directory that does not exist gives an empty list, the same result as a pattern with no
    // match.
    EXPECT_TRUE(ListDirectory("c:\\nowhere\\*.*").empty());
    ASSERT_TRUE(SetCurrentDirectory("C:\\LIST"));
    EXPECT_EQ(names(ListDirectory("*.TXT")), std::vector<std::string>{"c.txt"});
}

struct TextCase {
    const char* path;
    const char* dir;
    const char* name;
    const char* ext;
};

// The directory part keeps its last separator, so directory plus name gives back the path. A colon
// separates only after a drive letter. The dot in "dir.d/file" belongs to the directory, so the
// file has no extension.
TEST(PathText, SplitsNames) {
    const TextCase cases[] = {
        {"C:\\VRD\\VRD16.EXE", "C:\\VRD\\", "VRD16.EXE", ".EXE"},
        {"/home/u/x.pgn", "/home/u/", "x.pgn", ".pgn"},
        {"/home/u/a:b.pgn", "/home/u/", "a:b.pgn", ".pgn"},  // ':' is a name character
        {"C:GAME.PGN", "C:", "GAME.PGN", ".PGN"},
        {"VRD16.EXE", "", "VRD16.EXE", ".EXE"},
        {"dir.d/file", "dir.d/", "file", ""},
        {"", "", "", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFilePath(c.path), c.dir);
        EXPECT_EQ(ExtractFileName(c.path), c.name);
        EXPECT_EQ(ExtractFileExt(c.path), c.ext);
    }
    EXPECT_EQ(ChangeFileExt("C:\\A.B\\X.TTF", ".FOT"), "C:\\A.B\\X.FOT");
    // The dot in "A.B" is not taken for an extension; the new one is appended to "X".
    EXPECT_EQ(ChangeFileExt("C:\\A.B\\X", ".FOT"), "C:\\A.B\\X.FOT");
    EXPECT_TRUE(EqualsIgnoreCase("C:\\Win", "c:\\WIN"));
    // These two bytes are the small and capital e with acute in Windows-1252; only ASCII letters
    // are folded.
    EXPECT_FALSE(EqualsIgnoreCase("\xE9", "\xC9"));
    EXPECT_TRUE(ContainsIgnoreCase("C:\\WINDOWS\\win.ini", "\\WIN.INI"));
}

}  // namespace
