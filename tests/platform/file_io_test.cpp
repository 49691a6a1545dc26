/*
 * Checks line splitting and joining and the whole-file functions. The write tests look at the
 * folder as well as the file, since a replaced file must keep its mode and a failed write must
 * leave nothing behind.
 */
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "platform/file_io.h"
#include "temp_drives.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

using FileIoTest = TempDrives;

// A final line break ends the last line and does not start another, so "\n" is one empty line and
// "" is none.
TEST(FileIo, SplitsAndJoinsLines) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> cases[] = {
        {"", V{}},
        {"a\r\nb\nc", V{"a", "b", "c"}},
        {"a\r\n\r\n", V{"a", ""}},
        {"\n", V{""}},
        {"a\rb\n", V{"a\rb"}},  // a lone CR is part of the line
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(SplitLines(text), lines) << text;
    EXPECT_EQ(JoinLinesCrlf({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST_F(FileIoTest, WritesAtomicallyAndKeepsPermissions) {
    std::string path = tempRoot() + "/f.txt";
    writeFile(path, "old");
    ::chmod(path.c_str(), 0600);
    // The explicit length 9 carries the NUL inside the text; a plain literal would stop after
    // "new".
    ASSERT_TRUE(WriteFileAtomic(path, std::string("new\0bytes", 9)));
    EXPECT_EQ(readFile(path), std::string("new\0bytes", 9));
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(ReadFileBytes(path), std::string("new\0bytes", 9));
    // The second argument is a size limit: 9 bytes against 4 gives no value rather than a cut
    // text.
    EXPECT_FALSE(ReadFileBytes(path, 4).has_value());
    EXPECT_FALSE(ReadFileBytes(tempRoot() + "/missing").has_value());
    EXPECT_FALSE(ReadFileBytes(tempRoot()).has_value());
}

TEST_F(FileIoTest, FailedWriteLeavesNoTraces) {
    std::string blocker = tempRoot() + "/dir";
    fs::create_directories(blocker + "/inside");
    EXPECT_FALSE(WriteFileAtomic(blocker, "x"));          // cannot replace a directory
    EXPECT_TRUE(fs::is_directory(blocker + "/inside"));
    EXPECT_FALSE(WriteFileAtomic(tempRoot() + "/no/such/f", "x"));
    int entries = 0;
    // Adds 1 for each entry except the fixture's own "drives" folder.
    for (const auto& e : fs::directory_iterator(tempRoot())) entries += e.path().filename() != "drives";
    EXPECT_EQ(entries, 1);  // only "dir": no temporary file left behind
}

}  // namespace
