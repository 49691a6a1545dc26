/*
 * Tests taking a switch off a command line argument and starting a program whose path and
 * arguments hold blanks. GetSwitch returns the switch character in upper case and leaves its value
 * in the same string; a result of '\0' leaves the argument as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "settings/strings/command_line.h"

namespace {

using namespace settings;

TEST(CommandLine, GetSwitch) {
    struct Case {
        const char* arg;
        char want;
        const char* rest;
    };
    // After "/" the tail may hold digits only, which keeps Linux paths whole: "/b40" is a switch,
    // "/B40x" is not. After "-" other text may follow, as in "-v12abc".
    const Case cases[] = {
        {"s", 'S', ""}, {"A", 'A', ""}, {"c", 'C', ""}, {"p", 'P', ""},
        {"x", '\0', "x"}, {"-", '\0', "-"}, {"/", '\0', "/"},
        {"/b40", 'B', "40"}, {"/S", 'S', ""}, {"-s", 'S', ""}, {"-T10", 'T', "10"},
        {"-v12abc", 'V', "12abc"}, {"--", '-', ""},
        {"/home/u/x.pgn", '\0', "/home/u/x.pgn"},  // a Linux path, not a switch
        {"/B40x", '\0', "/B40x"}, {"/1", '\0', "/1"},
        {"game.pgn", '\0', "game.pgn"}, {"C:\\GAMES\\X.PGN", '\0', "C:\\GAMES\\X.PGN"},
        {"", '\0', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        std::string arg = c.arg;
        EXPECT_EQ(GetSwitch(arg), c.want);
        EXPECT_EQ(arg, c.rest);
    }
    // The default limit cuts the 300 digits to 255; the explicit limit of 3 below leaves "abc" of
    // "abcdef".
    std::string longValue = "-T" + std::string(300, '9');
    EXPECT_EQ(GetSwitch(longValue), 'T');
    EXPECT_EQ(longValue.size(), 255u);
    std::string shortCap = "-Vabcdef";
    EXPECT_EQ(GetSwitch(shortCap, 3), 'V');
    EXPECT_EQ(shortCap, "abc");
}

TEST(CommandLine, RunProgramWithBlanksInThePath) {
    // mkdtemp overwrites the X characters in place, so it needs a writable string, which then
    // holds the folder's real name.
    std::string tmpl = (std::filesystem::temp_directory_path() / "vp-run-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    std::filesystem::path dir = std::filesystem::path(tmpl) / "dir with blanks";
    std::filesystem::create_directories(dir);
    std::filesystem::path program = dir / "write args";
    std::filesystem::copy_file(WRITE_ARGS_PATH, program);
    std::filesystem::path out = dir / "out.txt";
    RunProgram(program.string(), {out.string(), "0", "a b"});
    RunProgram((dir / "missing program").string(), {});  // ignored quietly
    // Started without waiting: give the program a bounded time to write its file.
    auto content = [&] {
        // The file is reopened on every call; while it does not exist yet, the text is simply
        // empty.
        std::ifstream in(out);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    // Waits about five seconds at most (500 times 10 ms). Comparing the full text keeps a
    // half-written file from ending the wait early.
    for (int i = 0; i < 500 && content() != "0\na b\n"; ++i) ::usleep(10000);
    EXPECT_EQ(content(), "0\na b\n");
    std::filesystem::remove_all(tmpl);
}

}  // namespace
