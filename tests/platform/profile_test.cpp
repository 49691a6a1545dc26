/*
 * Exercises reading, writing, listing and deleting entries of Windows-style INI files on real
 * files below the temporary drives. Tests mostly put exact bytes into one INI file, call the
 * profile functions, then compare the returned value or the whole file, so line endings, blank
 * lines and key spelling are part of the expected result. Further tests cover how a file argument
 * is resolved, the WIN.INI variants and the move of the Windows directory by WINDIR. The last ones
 * make the file system itself fail and check that old content or defaults survive.
 */
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "platform/profile.h"
#include "temp_drives.h"

namespace {

using namespace platform;

class ProfileTest : public TempDrives {
protected:
    // An absolute Linux path on drive C, so these tests do not depend on how bare names or DOS
    // paths are resolved.
    std::string ini() const { return drive() + "/WINDOWS/TEST.INI"; }
    // Bypasses the profile functions, so a test controls every byte, including line ends the
    // writer itself would not produce.
    void put(const std::string& bytes) { writeFile(ini(), bytes); }
};

// Shared by the read, integer and list tests, so a changed line can alter the expected results of
// all three. It holds the awkward cases on purpose: a key repeated in another case, a section that
// appears twice, blanks around names and values, an empty value and a commented-out key.
const char* const kFixture =
    "; leading comment\r\n"
    "[Settings]\r\n"
    "Name=First\r\n"
    "  Spaced Key  =  padded value  \r\n"
    "Empty=\r\n"
    "name=Second\r\n"
    "Long=0123456789\r\n"
    ";Hidden=comment\r\n"
    "Number= -42xyz\r\n"
    "Hex=$1F\r\n"
    "\r\n"
    "[ Other ]\r\n"
    "Name=Other\r\n"
    "[settings]\r\n"
    "Late=second section\r\n";

// The size counts the terminating zero as a Windows buffer does: 5 leaves room for four
// characters, so "0123456789" comes back as "0123".
struct ReadCase {
    const char* section;
    const char* key;
    const char* def;
    std::size_t size;
    const char* want;
};

TEST_F(ProfileTest, ReadsWithWindowsRules) {
    put(kFixture);
    // The size limit applies to the default as well: "default" with size 4 gives "def". Size 0
    // gives an empty string, whatever the value is.
    const ReadCase cases[] = {
        {"Settings", "Name", "d", 256, "First"},            // first match wins
        {"SETTINGS", "NAME", "d", 256, "First"},            // case ignored
        {" Settings ", " Name ", "d", 256, "First"},        // blanks around names ignored
        {"Settings", "spaced key", "d", 256, "padded value"},
        {"Settings", "Empty", "d", 256, ""},                // present but empty is not the default
        {"Settings", "Missing", "dflt", 256, "dflt"},
        {"Settings", "Long", "d", 5, "0123"},               // cut to the buffer size
        {"Settings", "Long", "d", 0, ""},
        {"Settings", "Missing", "default", 4, "def"},
        {"Settings", ";Hidden", "d", 256, "d"},             // comment lines are no keys
        {"Other", "Name", "d", 256, "Other"},               // "[ Other ]" trimmed
        {"Settings", "Late", "d", 256, "d"},                // only the first section is read
        {"Nowhere", "Name", "d", 256, "d"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, c.def, ini(), c.size), c.want);
    }
}

TEST_F(ProfileTest, ReadsLfFilesAndFilesWithoutFinalNewline) {
    // Three line-end styles in one file: LF, CRLF, and a last line with none, whose value must not
    // lose its final character.
    put("[A]\nk=lf\n[B]\r\nk=crlf\r\n[C]\nk=last");
    EXPECT_EQ(GetPrivateProfileString("A", "k", "", ini()), "lf");
    EXPECT_EQ(GetPrivateProfileString("B", "k", "", ini()), "crlf");
    EXPECT_EQ(GetPrivateProfileString("C", "k", "", ini()), "last");
}

// A CR alone ends a line, as the writer takes it: what is read can be written back whole.
TEST_F(ProfileTest, ALoneCarriageReturnEndsALine) {
    // The bytes after the first lone CR form a line of their own without an equals sign, so they
    // belong to no value.
    put("[S]\r\nName=Eng\r\xff\xffTail\r\nNext=2\rLast=3\n");
    const struct {
        const char* key;
        const char* want;
    } cases[] = {{"Name", "Eng"}, {"Next", "2"}, {"Last", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const std::string read = GetPrivateProfileString("S", c.key, "?", ini());
        EXPECT_EQ(read, c.want);
        // Each write rewrites the file before the next key is read, so the later cases also show
        // that lines parted by a lone CR stay apart. A CR left in the value would be cut here and
        // the second read would differ.
        ASSERT_TRUE(WritePrivateProfileString("S", c.key, read, ini()));
        EXPECT_EQ(GetPrivateProfileString("S", c.key, "?", ini()), read);
    }
}

TEST_F(ProfileTest, ReadsIntegers) {
    put(kFixture);
    // The blank before the sign is skipped and reading stops at the first character that is no
    // digit: " -42xyz" gives -42.
    EXPECT_EQ(GetPrivateProfileInt("Settings", "Number", 7, ini()), -42);
    // "$1F" does not begin with a digit, so the result is 0. The default 7 is for missing keys
    // only; a key that is present but empty gives 0 as well.
    EXPECT_EQ(GetPrivateProfileInt("Settings", "Hex", 7, ini()), 0);
    EXPECT_EQ(GetPrivateProfileInt("Settings", "Empty", 7, ini()), 0);
    EXPECT_EQ(GetPrivateProfileInt("Settings", "Missing", 7, ini()), 7);
    put("[S]\nbig=99999999999\nsmall=-99999999999\n");
    // Numbers beyond 32 bits stop at the nearest limit instead of wrapping.
    EXPECT_EQ(GetPrivateProfileInt("S", "big", 0, ini()), 2147483647);
    EXPECT_EQ(GetPrivateProfileInt("S", "small", 0, ini()), -2147483647 - 1);
}

TEST_F(ProfileTest, ListsKeysAndSections) {
    put(kFixture);
    // The second "name" is listed once under its first spelling, the comment line is left out, and
    // "Late" is absent because it stands in the second [settings] section.
    EXPECT_EQ(GetPrivateProfileKeys("settings", ini()),
              (std::vector<std::string>{"Name", "Spaced Key", "Empty", "Long", "Number", "Hex"}));
    EXPECT_EQ(GetPrivateProfileSectionNames(ini()),
              (std::vector<std::string>{"Settings", "Other"}));
    EXPECT_TRUE(PrivateProfileKeyExists("Settings", "Empty", ini()));
    EXPECT_FALSE(PrivateProfileKeyExists("Settings", "Missing", ini()));
    EXPECT_TRUE(GetPrivateProfileKeys("Nowhere", ini()).empty());
}

// Before and after are the complete file contents; the name only labels a failure.
struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(ProfileTest, WritesKeepEveryOtherLine) {
    // Replacing keeps the indent and spelling of the key but drops the blanks around the equals
    // sign. A new section is set off by one empty line, which is not doubled when the file already
    // ends with one and not added when the file is empty. A value stops at its first line break,
    // since the rest would otherwise become lines, even a section header, of their own.
    const WriteCase cases[] = {
        {"replace in place, spelling kept",
         "; c\r\n[S]\r\n  KEY = old\r\nnext=1\r\n", "s", "key", "new",
         "; c\r\n[S]\r\n  KEY=new\r\nnext=1\r\n"},
        {"new key after the last non-empty line",
         "[S]\r\na=1\r\n\r\n\r\n[T]\r\nb=2\r\n", "S", "c", "3",
         "[S]\r\na=1\r\nc=3\r\n\r\n\r\n[T]\r\nb=2\r\n"},
        {"new key in an empty section goes right after the header",
         "[S]\r\n\r\n[T]\r\n", "S", "c", "3", "[S]\r\nc=3\r\n\r\n[T]\r\n"},
        {"new section at the end",
         "[S]\r\na=1\r\n", "New", "k", "v", "[S]\r\na=1\r\n\r\n[New]\r\nk=v\r\n"},
        {"new section after a trailing empty line",
         "[S]\r\na=1\r\n\r\n", "New", "k", "v", "[S]\r\na=1\r\n\r\n[New]\r\nk=v\r\n"},
        {"LF file is written with CRLF, bytes of lines kept",
         "[S]\n;\xE9t\xE9 x\n a = 1 \n", "S", "b", "2", "[S]\r\n;\xE9t\xE9 x\r\n a = 1 \r\nb=2\r\n"},
        {"empty value", "[S]\r\na=1\r\n", "S", "a", "", "[S]\r\na=\r\n"},
        {"value cut at its line break", "", "S", "a", "one\r\n[Evil]\r\nx=1",
         "[S]\r\na=one\r\n"},
        {"first matching key only", "[S]\r\na=1\r\nA=2\r\n", "S", "a", "9", "[S]\r\na=9\r\nA=2\r\n"},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        put(c.before);
        ASSERT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, ini()));
        EXPECT_EQ(readFile(ini()), c.after);
    }
}

// A name with such characters would be read back as something else: "a=b" as key "a", "[x" as a
// section header. Unlike a value with a line break, which is cut, these are refused and the file
// stays untouched.
TEST_F(ProfileTest, RefusesNamesThatWouldBreakTheFile) {
    put("[S]\r\na=1\r\n");
    EXPECT_FALSE(WritePrivateProfileString("S", "a=b", "1", ini()));
    EXPECT_FALSE(WritePrivateProfileString("S", "a\nb", "1", ini()));
    EXPECT_FALSE(WritePrivateProfileString("S]x", "a", "1", ini()));
    EXPECT_FALSE(WritePrivateProfileString("S", "[x", "1", ini()));
    EXPECT_EQ(readFile(ini()), "[S]\r\na=1\r\n");
}

TEST_F(ProfileTest, DeletesKeysAndSections) {
    put("[S]\r\na=1\r\n;keep\r\nA=dup\r\nb=2\r\n\r\n[T]\r\nx=1\r\n[s]\r\nz=9\r\n");
    // Deleting removes every match in the section, here "a=1" and "A=dup", where writing changes
    // the first match only. The comment between them stays.
    ASSERT_TRUE(DeletePrivateProfileKey("s", "a", ini()));
    EXPECT_EQ(readFile(ini()), "[S]\r\n;keep\r\nb=2\r\n\r\n[T]\r\nx=1\r\n[s]\r\nz=9\r\n");
    // Deleting what is not there counts as success, for keys and sections alike.
    ASSERT_TRUE(DeletePrivateProfileKey("S", "missing", ini()));
    // Both [S] and the later [s] go, although reading looks at the first one only.
    ASSERT_TRUE(DeletePrivateProfileSection("S", ini()));
    EXPECT_EQ(readFile(ini()), "[T]\r\nx=1\r\n");
    EXPECT_TRUE(DeletePrivateProfileSection("Nowhere", ini()));
}

TEST_F(ProfileTest, FileThatDoesNotExistYet) {
    std::string path = drive() + "/WINDOWS/NEW.INI";
    EXPECT_EQ(GetPrivateProfileString("S", "k", "dflt", path), "dflt");
    // Deleting from a missing file succeeds without creating it; only a write does that.
    EXPECT_TRUE(DeletePrivateProfileKey("S", "k", path));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "v", path));
    EXPECT_EQ(readFile(path), "[S]\r\nk=v\r\n");
}

TEST_F(ProfileTest, FileArgumentForms) {
    // Bare name: the Windows directory, created inside the drives folder on first write.
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "bare", "Default.ini"));
    EXPECT_EQ(readFile(drive() + "/WINDOWS/Default.ini"), "[S]\r\nk=bare\r\n");
    // DOS path, matched ignoring case against what exists.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", "c:\\windows\\DEFAULT.INI"), "bare");
    // Linux absolute path, used as it stands.
    std::string linux = tempRoot() + "/outside.ini";
    ASSERT_TRUE(WritePrivateProfileString("S", "k", "linux", linux));
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", linux), "linux");
    // Outside the drives no directory is created.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", tempRoot() + "/no/such/dir.ini"));
    // A path that leaves its drive is refused.
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", "C:\\..\\x.ini"));
    // The refused path reads like a missing file and yields the default.
    EXPECT_EQ(GetPrivateProfileString("S", "k", "d", "C:\\..\\x.ini"), "d");
}

TEST_F(ProfileTest, WinIniVariants) {
    // No WIN.INI exists yet, so the default comes back.
    EXPECT_EQ(GetProfileString("Extensions", "vrd", "none"), "none");
    ASSERT_TRUE(WriteProfileString("Extensions", "vrd", "C:\\VRD\\VRD16.EXE ^.vrd"));
    EXPECT_EQ(readFile(drive() + "/WINDOWS/WIN.INI"), "[Extensions]\r\nvrd=C:\\VRD\\VRD16.EXE ^.vrd\r\n");
    EXPECT_EQ(GetProfileString("extensions", "VRD", ""), "C:\\VRD\\VRD16.EXE ^.vrd");
    EXPECT_EQ(GetProfileKeys("Extensions"), std::vector<std::string>{"vrd"});
    ASSERT_TRUE(WriteProfileString("fonts", "n", "1"));
    EXPECT_EQ(GetProfileInt("fonts", "n", 0), 1);
    ASSERT_TRUE(DeleteProfileKey("fonts", "n"));
    EXPECT_EQ(GetProfileInt("fonts", "n", 5), 5);
    ASSERT_TRUE(DeleteProfileSection("fonts"));
    EXPECT_EQ(GetProfileSectionNames(), std::vector<std::string>{"Extensions"});
    // WINDIR moves the Windows directory.
    ::setenv("WINDIR", "D:\\WIN", 1);
    // Earlier calls used the old directory, so this also shows that WINDIR is looked up anew and
    // not remembered from the first use.
    EXPECT_EQ(WinIniPath(), "D:\\WIN\\WIN.INI");
    ASSERT_TRUE(WriteProfileString("A", "b", "c"));
    EXPECT_EQ(readFile(drive('d') + "/WIN/WIN.INI"), "[A]\r\nb=c\r\n");
    ::unsetenv("WINDIR");
}

TEST_F(ProfileTest, NoStaleCache) {
    // Both contents have the same length and are written in quick succession, so a cache that
    // compared only size and a coarse file time would return the old value.
    put("[S]\r\nk=1\r\n");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", ini()), "1");
    put("[S]\r\nk=2\r\n");
    EXPECT_EQ(GetPrivateProfileString("S", "k", "", ini()), "2");
}

TEST_F(ProfileTest, FailedWriteLeavesTheOldFile) {
    put("[S]\r\nk=1\r\n");
    // A file-size limit makes the write fail, for any user (a full disk in small).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, because an ordinary process may raise it again up to the
    // hard limit. The 200-character value cannot fit into 64 bytes.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, after the limit and the signal are restored, since
    // both apply to the whole process and would hit the test's own output too.
    bool written = WritePrivateProfileString("S", "k", std::string(200, 'x'), ini());
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(ini()), "[S]\r\nk=1\r\n");
    // The folder must hold TEST.INI alone.
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(ini()).parent_path())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);  // no temporary file left behind
}

TEST_F(ProfileTest, UnreadableFileGivesDefaultsAndRefusesWrites) {
    // A directory cannot be opened as a file by any user, whereas permission bits would not stop
    // root.
    std::filesystem::create_directories(ini());  // a directory where the file should be
    EXPECT_EQ(GetPrivateProfileString("S", "k", "d", ini()), "d");
    EXPECT_FALSE(WritePrivateProfileString("S", "k", "v", ini()));
}

}  // namespace
