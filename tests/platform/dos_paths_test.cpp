/*
 * Checks the layer that lets DOS paths work on a Linux folder tree, where each drive is a
 * subfolder named by its letter. The fixture builds a fresh tree for each test, and the tests send
 * paths through the mapping, the current directories, the file calls and the listing, then compare
 * the results with the real tree. The current directory is state shared by these calls: relative
 * paths depend on it, so the order of the steps within a test matters. Wildcards and the splitting
 * of names are pure text and need no tree.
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

class DosPathsTest : public TempDrives {
protected:
    void SetUp() override {
        // The base class goes first, since drive() has to name the temporary tree before folders
        // are made in it.
        TempDrives::SetUp();
        fs::create_directories(drive() + "/Games/Old");
        fs::create_directories(drive() + "/WINDOWS/SYSTEM");
        // Two folders that differ in case alone need a host file system that tells them apart.
        // They show which one wins: "Both" matches neither exactly and gets BOTH, because 'B'
        // sorts before 'b' as a byte.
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
        if (!c.host) {
            EXPECT_FALSE(host.has_value());
        } else {
            ASSERT_TRUE(host.has_value());
            EXPECT_EQ(*host, DrivesFolder() + "/" + c.host);
        }
    }
}

// Symbolic links on the drives: those that stay inside the drives folder are followed,
// one that leads out of it refuses every path through it, as ".." above the root does.
TEST_F(DosPathsTest, LinksOutOfTheDrivesAreRefused) {
    // This folder lies beside the drives folder, so a link to it leaves the drives although it
    // stays in the temporary tree.
    const std::string outside = tempRoot() + "/outside";
    fs::create_directories(outside + "/sub");
    writeFile(outside + "/secret.txt", "x");
    fs::create_directory_symlink(outside, drive() + "/OUT");
    // A relative target counts from the folder that holds the link: from drives/c two steps up
    // reach the temporary root, and then outside/sub.
    fs::create_directory_symlink("../../outside/sub", drive() + "/RELOUT");
    fs::create_directory_symlink(drive('d') + "/data", drive() + "/DATA");
    fs::create_directory_symlink("Games", drive() + "/G");
    // LOOP2 does not exist yet; a symbolic link may point at nothing, and the next line closes the
    // loop.
    fs::create_directory_symlink(drive() + "/LOOP2", drive() + "/LOOP1");
    fs::create_directory_symlink(drive() + "/LOOP1", drive() + "/LOOP2");
    // A last part that links to a file or to nothing is returned as the link itself, even when its
    // target is outside. The same dangling link is refused as soon as another part follows it, as
    // GONE shows.
    fs::create_symlink(outside + "/secret.txt", drive() + "/Games/FILE.LNK");
    fs::create_symlink(outside + "/missing.txt", drive() + "/Games/DANGLING.LNK");
    fs::create_symlink(outside + "/nothere", drive() + "/GONE");
    fs::create_directory_symlink(outside, drive('d') + "/data/deeper");
    const MapCase cases[] = {
        {"C:\\OUT", nullptr},                      // a folder link out, as the last part
        {"C:\\OUT\\secret.txt", nullptr},          // and on the way
        {"C:\\OUT\\NEW\\NEW.TXT", nullptr},        // below it, also what does not exist yet
        {"C:\\out\\sub", nullptr},                 // found ignoring case, like any name
        {"C:\\RELOUT\\x", nullptr},                // a relative link target
        {"C:\\DATA\\deeper\\x", nullptr},          // a link inside, then one out
        {"C:\\LOOP1\\x", nullptr},                 // a loop of links
        {"C:\\GONE\\x", nullptr},                  // a dangling link on the way
        {"C:\\DATA\\x.txt", "c/DATA/x.txt"},       // a link to another drive stays inside
        {"C:\\G\\Match.PGN", "c/G/Match.PGN"},     // and one inside the drive
        {"C:\\Games\\FILE.LNK", "c/Games/FILE.LNK"},  // a file link stands for itself
        {"C:\\Games\\DANGLING.LNK", "c/Games/DANGLING.LNK"},
        {"C:\\GONE", "c/GONE"},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.dos);
        std::optional<std::string> host = ToHostPath(c.dos);
        if (!c.host) {
            // The text after << is evaluated only when the check fails, and then host holds a
            // value, so reading it is valid.
            EXPECT_FALSE(host.has_value()) << *host;
        } else {
            ASSERT_TRUE(host.has_value());
            EXPECT_EQ(*host, DrivesFolder() + "/" + c.host);
        }
    }
    // What goes through the mapping refuses them too.
    EXPECT_FALSE(DirectoryExists("C:\\OUT"));
    EXPECT_FALSE(FileExists("C:\\OUT\\secret.txt"));
    EXPECT_FALSE(CreateDirectories("C:\\OUT\\MADE"));
    // The refusal must come before anything is created, so the target is looked at directly, past
    // the mapping.
    EXPECT_FALSE(fs::exists(outside + "/MADE"));
    EXPECT_TRUE(ListDirectory("C:\\OUT\\*.*").empty());
    EXPECT_FALSE(SetCurrentDirectory("C:\\OUT"));
    // The refused change leaves the directory where it was.
    EXPECT_EQ(GetCurrentDirectory(), "C:\\");
    EXPECT_TRUE(SetCurrentDirectory("C:\\G"));
    // Linux absolute paths still pass as they are.
    EXPECT_EQ(ToHostPath(outside + "/secret.txt"), outside + "/secret.txt");
}

// A drives folder reached through a link of its own is the same folder.
TEST_F(DosPathsTest, ALinkedDrivesFolderMapsAsUsual) {
    const std::string link = tempRoot() + "/drives-link";
    fs::create_directory_symlink(tempRoot() + "/drives", link);
    ::setenv("DOS_DRIVES", link.c_str(), 1);
    // The result keeps the link's own name in front; resolving it would give a path that no longer
    // starts with DOS_DRIVES.
    EXPECT_EQ(ToHostPath("C:\\Games\\Match.PGN"), link + "/c/Games/Match.PGN");
    EXPECT_TRUE(FileExists("C:\\Games\\Match.PGN"));
}

TEST_F(DosPathsTest, LinuxAbsolutePathsPassThrough) {
    EXPECT_EQ(ToHostPath("/home/u/games.pgn"), "/home/u/games.pgn");
    // The ".." stays in place: a Linux path is handed on as written, without being tidied.
    EXPECT_EQ(ToHostPath("/home/u/../x"), "/home/u/../x");
    EXPECT_EQ(ToDosPath("/home/u/games.pgn"), "/home/u/games.pgn");
}

TEST_F(DosPathsTest, HostPathsInsideTheDrivesReadAsDos) {
    EXPECT_EQ(ToDosPath(drive() + "/Games/Match.PGN"), "C:\\Games\\Match.PGN");
    EXPECT_EQ(ToDosPath(drive('d')), "D:\\");
    // A drive letter without a backslash means relative to that drive's directory, here the root.
    // The letter becomes upper case, but "games" stays as typed although the folder is called
    // Games.
    EXPECT_EQ(ExpandPath("c:games\\x.pgn"), "C:\\games\\x.pgn");
}

TEST_F(DosPathsTest, CurrentDirectoryPerDrive) {
    EXPECT_EQ(GetCurrentDirectory(), "C:\\");
    ASSERT_TRUE(SetCurrentDirectory("c:\\games"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
    ASSERT_TRUE(SetCurrentDirectory("D:\\DATA"));
    EXPECT_EQ(GetCurrentDrive(), 'D');
    EXPECT_EQ(GetCurrentDirectoryOf('c'), "C:\\games");   // drive C: remembers its directory
    // D: is current here, yet "C:" with no backslash uses the directory remembered for C:. So
    // C:Match.pgn becomes C:\games\Match.pgn and then finds Games/Match.PGN.
    EXPECT_EQ(ToHostPath("C:Match.pgn"), drive() + "/Games/Match.PGN");
    EXPECT_EQ(ToHostPath("x.txt"), drive('d') + "/data/x.txt");
    // A bare drive letter goes back to that drive's remembered directory, not to its root.
    ASSERT_TRUE(SetCurrentDirectory("C:"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
    ASSERT_TRUE(SetCurrentDirectory("Old"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games\\Old");
    ASSERT_TRUE(SetCurrentDirectory(".."));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
    // Refused changes keep the current directory.
    EXPECT_FALSE(SetCurrentDirectory("C:\\NoSuchDir"));
    // From C:\games the first ".." reaches the root and the second would leave it. E: has no
    // folder, and Match.PGN is found but is a file.
    EXPECT_FALSE(SetCurrentDirectory("..\\.."));
    EXPECT_FALSE(SetCurrentDirectory("E:"));
    EXPECT_FALSE(SetCurrentDirectory("Match.PGN"));
    EXPECT_EQ(GetCurrentDirectory(), "C:\\games");
}

TEST_F(DosPathsTest, CurrentDirectoryOutsideTheDrives) {
    // The temporary root is the parent of the drives folder, so it has no DOS name and is reported
    // as a Linux path. Relative DOS paths still work from it, with backslashes turned into
    // slashes.
    ASSERT_TRUE(SetCurrentDirectory(tempRoot()));
    EXPECT_EQ(GetCurrentDirectory(), tempRoot());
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
    // The drive letter is raised and the closing backslash dropped, while the rest keeps its case.
    // A value that is no DOS path falls back to C:\WINDOWS.
    EXPECT_EQ(WindowsDirectory(), "E:\\win31");
    ASSERT_TRUE(EnsureWindowsDirectories());
    // The fixture makes no drive E:, so the drive folder, win31 and SYSTEM all have to be created
    // by the one call.
    EXPECT_TRUE(fs::is_directory(drive('e') + "/win31/SYSTEM"));
    ::setenv("WINDIR", "not a dos path", 1);
    EXPECT_EQ(WindowsDirectory(), "C:\\WINDOWS");
    ::unsetenv("WINDIR");
}

TEST_F(DosPathsTest, FilesAndDirectories) {
    EXPECT_TRUE(FileExists("c:\\games\\match.pgn"));
    EXPECT_FALSE(FileExists("c:\\games"));
    EXPECT_TRUE(DirectoryExists("c:\\games"));
    EXPECT_TRUE(CreateDirectory("C:\\games\\NEW"));
    EXPECT_TRUE(fs::is_directory(drive() + "/Games/NEW"));
    // One level is made at a time, and C:\a does not exist. This has to come before the next call,
    // which creates the whole chain.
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

// A name without a dot counts as having an empty extension, so "*.*" and "*." both match README.
// "G*E.*" matches "game" because * takes "am" and the rest matches nothing, but in "gameon" the
// "on" is left over. A question mark needs exactly one character.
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

TEST_F(DosPathsTest, ListsInFixedOrder) {
    // Each file holds two bytes, which is the size checked further down.
    for (const char* n : {"b.pgn", "A.PGN", "a.pgn", "c.txt", "NODOT"}) writeFile(drive() + "/list/" + n, "12");
    fs::create_directories(drive() + "/list/SubDir");
    auto names = [](const std::vector<DirEntry>& v) {
        std::vector<std::string> out;
        for (const DirEntry& e : v) out.push_back(e.name);
        return out;
    };
    EXPECT_EQ(names(ListDirectory("C:\\LIST\\*.pgn")), (std::vector<std::string>{"A.PGN", "a.pgn", "b.pgn"}));
    // The order ignores case, and names equal that way go by bytes: A.PGN comes before a.pgn, and
    // NODOT after c.txt, where plain byte order would put it ahead of a.pgn. Folders are left out
    // unless asked for.
    EXPECT_EQ(names(ListDirectory("c:\\list\\*.*")),
              (std::vector<std::string>{"A.PGN", "a.pgn", "b.pgn", "c.txt", "NODOT"}));
    EXPECT_EQ(names(ListDirectory("c:\\list\\*.*", kListAll)),
              (std::vector<std::string>{"A.PGN", "a.pgn", "b.pgn", "c.txt", "NODOT", "SubDir"}));
    EXPECT_EQ(names(ListDirectory("c:\\list\\", kListDirectories)), std::vector<std::string>{"SubDir"});
    // A folder given without a pattern lists its contents, with or without the closing backslash,
    // and not its own entry.
    EXPECT_EQ(names(ListDirectory("c:\\list", kListDirectories)), std::vector<std::string>{"SubDir"});
    std::vector<DirEntry> one = ListDirectory("c:\\list\\c.TXT");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size, 2u);
    EXPECT_FALSE(one[0].directory);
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

// Folder part and name joined together give the path back, so the separator, or the colon of "C:",
// stays with the folder part. A dot in a folder name, as in dir.d/file, starts no extension.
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
    // The dot in the folder A.B must not be taken for the extension, so a name without one gets
    // the new extension added at its end.
    EXPECT_EQ(ChangeFileExt("C:\\A.B\\X.TTF", ".FOT"), "C:\\A.B\\X.FOT");
    EXPECT_EQ(ChangeFileExt("C:\\A.B\\X", ".FOT"), "C:\\A.B\\X.FOT");
    EXPECT_TRUE(EqualsIgnoreCase("C:\\Win", "c:\\WIN"));
    // Only ASCII letters are folded; bytes from 0x80 up must be equal, as in the wildcard match.
    EXPECT_FALSE(EqualsIgnoreCase("\xE9", "\xC9"));
    EXPECT_TRUE(ContainsIgnoreCase("C:\\WINDOWS\\win.ini", "\\WIN.INI"));
}

}  // namespace
